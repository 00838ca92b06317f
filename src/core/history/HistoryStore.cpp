#include "core/history/HistoryStore.h"

#include "platform/files/ProgramPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <limits>
#include <set>

namespace
{
// SQLite's primary result codes for a file that is not a sound database.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

// What is read out of a damaged file at most (years of a busy history, some
// 50 MB while it is held), and how many unreadable stretches are stepped
// over before the rest is given up.
constexpr std::size_t kMaxSalvagedRows = 500000;
constexpr int kMaxSalvageGaps = 64;

QString Native(const std::string& path)
{
    return QString::fromLocal8Bit(path.c_str());
}

bool Fail(std::string* error, const std::string& reason)
{
    if (error != nullptr)
        *error = reason;
    return false;
}

std::string Reason(const QSqlError& sqlError)
{
    return sqlError.text().toStdString();
}

// Whether the error says the file is damaged rather than busy or unwritable.
bool IsDamage(const QSqlError& sqlError)
{
    bool ok = false;
    const int code = sqlError.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == kSqliteCorrupt || code == kSqliteNotADatabase);
}

// Takes the write lock at once, so a busy file is waited for (up to the busy
// timeout) before anything is read; a deferred transaction that has read
// gets SQLITE_BUSY at once when it wants to write, whatever the timeout.
bool Begin(QSqlDatabase& db, std::string* error)
{
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return true;
    return Fail(error, Reason(query.lastError()));
}

bool Commit(QSqlDatabase& db, std::string* error)
{
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("COMMIT")))
        return true;
    Fail(error, Reason(query.lastError()));
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return false;
}

void Rollback(QSqlDatabase& db)
{
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
}

bool Taken(const std::string& path)
{
    const QFileInfo info(Native(path));
    return info.exists() || info.isSymLink();
}

bool IsPlainFile(const std::string& path)
{
    const QFileInfo info(Native(path));
    return info.isFile() && !info.isSymLink();
}

// The history tells when its user sat at the computer: nobody else reads it,
// whatever mode a copied or restored file came with. Never through a link.
void MakePrivate(const std::string& path)
{
    if (!IsPlainFile(path))
        return;
    const QString name = Native(path);
    const QFileDevice::Permissions mode = QFile::permissions(name);
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (mode & others)
        // A read-only file system keeps it as it is; it is read all the same.
        QFile::setPermissions(name, mode & (QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner));
}

// A file with its journal, journal first; a stale journal at the new name
// goes, so that SQLite never plays it into a file it does not belong to.
bool RenameWithJournal(const std::string& from, const std::string& to, std::string* error)
{
    const std::string fromJournal = from + "-journal";
    const std::string toJournal = to + "-journal";
    if (Taken(fromJournal))
    {
        if (std::rename(fromJournal.c_str(), toJournal.c_str()) != 0)
            return Fail(error, "could not keep its journal as " + toJournal);
    }
    else if (Taken(toJournal) && !QFile::remove(Native(toJournal)))
        return Fail(error, "could not remove the stale " + toJournal);
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return Fail(error, "could not keep it as " + to);
    return true;
}

// A regular file of at most `bound` bytes copied for its reader alone.
bool CopyBounded(const std::string& from, const QString& to, qint64 bound, std::string* error)
{
    if (!IsPlainFile(from) || QFileInfo(Native(from)).size() > bound)
        return Fail(error, from + " is not a regular file of a sane size");
    QFile in(Native(from));
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly))
        return Fail(error, in.errorString().toStdString());
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return Fail(error, out.errorString().toStdString());
    qint64 copied = 0;
    while (!in.atEnd())
    {
        const QByteArray block = in.read(64 * 1024);
        copied += block.size();
        if (block.isEmpty() || copied > bound || out.write(block) != block.size())
            return Fail(error, "could not copy " + from);
    }
    if (!out.flush())
        return Fail(error, out.errorString().toStdString());
    return true;
}

constexpr const char* kInsertRow =
    "INSERT INTO events (at, day, kind, seconds, continued, reason) VALUES (?, ?, ?, ?, ?, ?)";

// A row's place in the file: only a row still as it was written is taken
// for the one written there before.
constexpr const char* kRowWhere = " WHERE id = ? AND at = ? AND kind = ?";

// The six values of kInsertRow, in its order.
void BindRow(QSqlQuery& query, const HistoryRow& row)
{
    const QDateTime local = row.at.toLocalTime();
    query.addBindValue(local.toSecsSinceEpoch());
    query.addBindValue(local.date().toString(Qt::ISODate));
    query.addBindValue(QString::fromLatin1(HistoryKindName(row.kind)));
    query.addBindValue(row.seconds);
    query.addBindValue(row.continued ? 1 : 0);
    query.addBindValue(row.reason.empty() ? QVariant()
                                          : QVariant(QString::fromStdString(row.reason)));
}

void BindPlace(QSqlQuery& query, const HistoryRowInFile& written)
{
    query.addBindValue(written.id);
    query.addBindValue(written.row.at.toSecsSinceEpoch());
    query.addBindValue(QString::fromLatin1(HistoryKindName(written.row.kind)));
}

constexpr const char* kDaySums =
    "SELECT day,"
    " SUM(continued = 0 AND kind IN ('completed', 'closed_early', 'postponed')),"
    " SUM(continued = 0 AND kind = 'completed'),"
    " SUM(continued = 0 AND kind = 'closed_early'),"
    " SUM(continued = 0 AND kind = 'postponed'),"
    " SUM(continued = 0 AND kind = 'natural_break'),"
    " SUM(CASE WHEN kind = 'natural_break' THEN seconds ELSE 0 END),"
    " SUM(CASE WHEN kind = 'pause' THEN seconds ELSE 0 END),"
    " SUM(CASE WHEN kind = 'active' THEN seconds ELSE 0 END),"
    " SUM(continued = 0 AND kind IN ('eye_break', 'eye_break_closed_early')),"
    " SUM(continued = 0 AND kind = 'eye_break_closed_early')"
    " FROM events WHERE day >= ? AND day <= ? GROUP BY day ORDER BY day";
} // namespace

HistoryStore::HistoryStore(std::string path) : m_strPath(std::move(path))
{
    static std::atomic<int> s_next{0};
    m_connection = QStringLiteral("kindrest-history-%1").arg(++s_next);
}

HistoryStore::~HistoryStore()
{
    Close();
}

std::string HistoryStore::FilePath()
{
    return GetDataDirectory() + kFileName;
}

std::string HistoryStore::BackupPath(const std::string& path, int number)
{
    return path + ".bak" + (number == 0 ? std::string() : "." + std::to_string(number));
}

void HistoryStore::CloseConnection()
{
    m_bOpen = false;
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

void HistoryStore::Close()
{
    CloseConnection();
    m_pSnapshot.reset();
}

bool HistoryStore::Connect(const std::string& file, bool readOnly, std::string* error)
{
    CloseConnection();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!db.isValid())
        return Fail(error, "the SQLite driver of Qt is not installed");
    db.setDatabaseName(Native(file));
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
    if (readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (!db.open())
        return Fail(error, Reason(db.lastError()));
    m_bOpen = true;
    return true;
}

HistoryStore::Check HistoryStore::CheckFile(std::string* error)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next())
    {
        Fail(error, Reason(query.lastError()));
        return IsDamage(query.lastError()) ? Check::Damaged : Check::Failed;
    }
    if (query.value(0).toString() != QLatin1String("ok"))
    {
        Fail(error, "the file's own check says: " + query.value(0).toString().toStdString());
        return Check::Damaged;
    }
    return Check::Good;
}

// A file that says it holds our schema but whose `events` could not take a
// row would fail every event: it is no history of ours.
HistoryStore::Check HistoryStore::CheckTable(std::string* error)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(
            QStringLiteral("SELECT type FROM sqlite_master WHERE name = 'events' COLLATE NOCASE")))
    {
        Fail(error, Reason(query.lastError()));
        return IsDamage(query.lastError()) ? Check::Damaged : Check::Failed;
    }
    if (!query.next() || query.value(0).toString() != QLatin1String("table"))
    {
        Fail(error, "the file has no events table");
        return Check::Damaged;
    }
    if (!query.exec(QStringLiteral("PRAGMA table_info(events)")))
    {
        Fail(error, Reason(query.lastError()));
        return IsDamage(query.lastError()) ? Check::Damaged : Check::Failed;
    }
    std::set<QString> missing = {QStringLiteral("id"),      QStringLiteral("at"),
                                 QStringLiteral("day"),     QStringLiteral("kind"),
                                 QStringLiteral("seconds"), QStringLiteral("continued"),
                                 QStringLiteral("reason")};
    bool idIsKey = false;
    bool extraNeedsValue = false;
    // Columns: cid, name, type, notnull, dflt_value, pk.
    while (query.next())
    {
        const QString name = query.value(1).toString().toLower();
        if (name == QLatin1String("id"))
            idIsKey = query.value(5).toInt() == 1 &&
                      query.value(2).toString().compare(QLatin1String("INTEGER"),
                                                        Qt::CaseInsensitive) == 0;
        else if (missing.count(name) == 0 && query.value(3).toInt() != 0 && query.value(4).isNull())
            extraNeedsValue = true;
        missing.erase(name);
    }
    if (!missing.empty() || !idIsKey || extraNeedsValue)
    {
        Fail(error, "the events table is not of the form this Kindrest writes");
        return Check::Damaged;
    }
    return Check::Good;
}

// One row read out of a damaged file, as it was stored.
struct HistoryStore::SavedRow
{
    qint64 at = 0;
    QString day;
    QString kind;
    qint64 seconds = 0;
    qint64 continued = 0;
    QVariant reason;
};

HistoryStore::Check HistoryStore::Prepare(const QDateTime& now, const std::vector<SavedRow>& saved,
                                          std::string* error)
{
    const Check check = CheckFile(error);
    if (check != Check::Good)
        return check;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    const auto failed = [&]
    {
        Fail(error, Reason(query.lastError()));
        const bool damaged = IsDamage(query.lastError());
        query.finish();
        Rollback(db);
        return damaged ? Check::Damaged : Check::Failed;
    };
    // Every change is on disk before its transaction counts as done.
    if (!query.exec(QStringLiteral("PRAGMA synchronous = FULL")))
        return failed();
    if (!Begin(db, error))
        return Check::Failed;
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return failed();
    const int version = query.value(0).toInt();
    if (version > kSchemaVersion)
    {
        Rollback(db);
        Fail(error, "written by a newer Kindrest (schema " + std::to_string(version) + ")");
        return Check::Failed;
    }
    if (version == 0)
    {
        // A file with tables but no version of ours is somebody else's.
        if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) || !query.next())
            return failed();
        if (query.value(0).toInt() != 0)
        {
            Rollback(db);
            Fail(error, "the file holds tables of another program");
            return Check::Damaged;
        }
        for (const char* statement :
             {"CREATE TABLE events ("
              " id INTEGER PRIMARY KEY,"
              " at INTEGER NOT NULL," // seconds since 1970, UTC
              " day TEXT NOT NULL,"   // the local date it counts for, YYYY-MM-DD
              " kind TEXT NOT NULL,"
              " seconds INTEGER NOT NULL DEFAULT 0,"
              " continued INTEGER NOT NULL DEFAULT 0,"
              " reason TEXT)",
              "CREATE INDEX events_day ON events (day)", "CREATE INDEX events_at ON events (at)"})
            if (!query.exec(QString::fromLatin1(statement)))
                return failed();
        if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion)))
            return failed();
    }
    else
    {
        const Check table = CheckTable(error);
        if (table != Check::Good)
        {
            query.finish();
            Rollback(db);
            return table;
        }
    }
    if (!saved.empty())
    {
        query.prepare(QString::fromLatin1(kInsertRow));
        for (const SavedRow& row : saved)
        {
            query.addBindValue(row.at);
            query.addBindValue(row.day);
            query.addBindValue(row.kind);
            query.addBindValue(row.seconds);
            query.addBindValue(row.continued);
            query.addBindValue(row.reason);
            if (!query.exec())
                return failed();
        }
    }
    // Old by a clock that may be far ahead: a run with the date years on
    // must not take the history with it. Old rows are counted back from the
    // newest row when it is earlier than now, so nothing after it goes.
    if (!query.exec(QStringLiteral("SELECT MAX(at) FROM events")) || !query.next())
        return failed();
    qint64 newest = now.toSecsSinceEpoch();
    if (!query.value(0).isNull())
        newest = std::min(newest, query.value(0).toLongLong());
    query.finish();
    query.prepare(QStringLiteral("DELETE FROM events WHERE at < ?"));
    query.addBindValue(
        QDateTime::fromSecsSinceEpoch(newest).addDays(-kKeepDays).toSecsSinceEpoch());
    if (!query.exec())
        return failed();
    if (!Commit(db, error))
        return Check::Failed;
    return Check::Good;
}

// The rows of a damaged file that still read, in the order they were
// written. A page that does not read is stepped over: the rows after it are
// found by seeking past it, the first key that reads again searched for.
std::vector<HistoryStore::SavedRow> HistoryStore::Salvage()
{
    std::vector<SavedRow> rows;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery read(db);
    QSqlQuery seek(db);
    read.setForwardOnly(true);
    seek.setForwardOnly(true);
    if (!read.prepare(QStringLiteral("SELECT id, at, day, kind, seconds, continued, reason"
                                     " FROM events WHERE id >= ? ORDER BY id")) ||
        !seek.prepare(QStringLiteral("SELECT id FROM events WHERE id >= ? ORDER BY id LIMIT 1")))
        return rows;
    // Whether the rows from `key` on can be reached.
    const auto reaches = [&seek](qint64 key)
    {
        seek.addBindValue(key);
        const bool ok = seek.exec() && (seek.next() || !seek.lastError().isValid());
        seek.finish();
        return ok;
    };
    constexpr qint64 kLast = std::numeric_limits<qint64>::max();
    qint64 from = std::numeric_limits<qint64>::min();
    QSet<QString> texts;
    for (int gaps = 0; rows.size() < kMaxSalvagedRows; ++gaps)
    {
        read.addBindValue(from);
        bool whole = read.exec();
        bool end = false;
        while (whole && !end && rows.size() < kMaxSalvagedRows && read.next())
        {
            const qint64 id = read.value(0).toLongLong();
            if (id < from)
                continue;
            end = id == kLast;
            from = end ? kLast : id + 1;
            const QString day = read.value(2).toString();
            if (!QDate::fromString(day, Qt::ISODate).isValid())
                continue; // no row of ours
            // The few days and kinds shared, not one copy a row.
            const QString kind = read.value(3).toString();
            rows.push_back({read.value(1).toLongLong(), *texts.insert(day), *texts.insert(kind),
                            read.value(4).toLongLong(), read.value(5).toLongLong(), read.value(6)});
        }
        whole = whole && !read.lastError().isValid();
        read.finish();
        if (whole || end || gaps == kMaxSalvageGaps)
            break;
        // Steps growing twice as long until the rows can be reached again...
        qint64 bad = from;
        qint64 good = from;
        for (qint64 step = 1; good == from; step = step > kLast / 2 ? kLast : step * 2)
        {
            const qint64 key = from > kLast - step ? kLast : from + step;
            if (reaches(key))
                good = key;
            else if (key == kLast)
                return rows;
            else
                bad = key;
        }
        // ...then back to the first key past the bad page.
        while (good - bad > 1)
        {
            const qint64 middle = bad + (good - bad) / 2;
            if (reaches(middle))
                good = middle;
            else
                bad = middle;
        }
        from = good;
    }
    return rows;
}

bool HistoryStore::MoveAside(std::string* error)
{
    Close();
    int free = 0;
    while (free < kMaxBackups && Taken(BackupPath(m_strPath, free)))
        ++free;
    if (free == kMaxBackups)
    {
        // All kept: the one with the least in it goes, of two alike the
        // older, so that the history set aside first is not lost to files
        // damaged after it. A folder is never removed.
        int least = -1;
        qint64 leastSize = 0;
        for (int number = 0; number < kMaxBackups; ++number)
        {
            const QFileInfo info(Native(BackupPath(m_strPath, number)));
            if (!info.isSymLink() && !info.isFile())
                continue;
            const qint64 size = info.isSymLink() ? 0 : info.size();
            if (least < 0 || size <= leastSize)
            {
                least = number;
                leastSize = size;
            }
        }
        const std::string victim = BackupPath(m_strPath, std::max(least, 0));
        if (least < 0 || !QFile::remove(Native(victim)) ||
            (Taken(victim + "-journal") && !QFile::remove(Native(victim + "-journal"))))
            return Fail(error, "could not make room for another backup beside " + victim);
        free = least;
    }
    // The newest is always .bak: each older one moves one number up.
    for (int number = free; number > 0; --number)
        if (!RenameWithJournal(BackupPath(m_strPath, number - 1), BackupPath(m_strPath, number),
                               error))
            return false;
    // The journal of the damaged file goes with it, so that SQLite never
    // plays it back into the new one.
    if (!RenameWithJournal(m_strPath, BackupPath(m_strPath, 0), error))
        return false;
    MakePrivate(BackupPath(m_strPath, 0));
    return true;
}

// A file that could not even begin holds nothing: it goes, and the next
// event tries again, rather than an empty file that stays.
void HistoryStore::RemoveUnbegun()
{
    Close();
    if (IsPlainFile(m_strPath))
        QFile::remove(Native(m_strPath));
    if (IsPlainFile(m_strPath + "-journal"))
        QFile::remove(Native(m_strPath + "-journal"));
}

HistoryStore::OpenStatus HistoryStore::Open(const QDateTime& now, std::string* error)
{
    Close();
    bool movedAside = false;
    std::string damage;
    std::vector<SavedRow> saved;
    const QFileInfo info(Native(m_strPath));
    // Only a regular file of a sane size is ours to open; anything else
    // (a link, a folder, a device) is moved aside, never followed.
    if (info.isSymLink() || (info.exists() && (!info.isFile() || info.size() > kMaxBytes)))
    {
        damage = info.isSymLink() || !info.isFile() ? "not a regular file" : "too large";
        if (!MoveAside(error))
            return OpenStatus::Failed;
        movedAside = true;
    }
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        bool unbegun = false; // made here
        if (!QFileInfo::exists(Native(m_strPath)))
        {
            // Made here, never through a link planted in its place, and for
            // its user's eyes only: it tells when they sat at the computer.
            QFile file(Native(m_strPath));
            if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                           QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            {
                Fail(error, file.errorString().toStdString());
                return OpenStatus::Failed;
            }
            file.close();
            unbegun = true;
        }
        else
            MakePrivate(m_strPath);
        if (!Connect(m_strPath, false, error))
        {
            if (unbegun)
                RemoveUnbegun();
            return OpenStatus::Failed;
        }
        const Check check = Prepare(now, saved, &damage);
        if (check == Check::Good)
        {
            if (!movedAside)
                return OpenStatus::Ready;
            if (!saved.empty())
                damage += "; " + std::to_string(saved.size()) + " of its rows carried over";
            Fail(error, damage); // why the old one was kept
            return OpenStatus::DamagedKeptAsBackup;
        }
        if (check == Check::Failed || movedAside)
        {
            if (unbegun)
                RemoveUnbegun();
            Close();
            Fail(error, damage);
            return OpenStatus::Failed;
        }
        saved = Salvage();
        if (!MoveAside(error))
            return OpenStatus::Failed;
        movedAside = true;
    }
    return OpenStatus::Failed;
}

// A copy of the file and its journal in a folder of the reader's own, opened
// for writing so that SQLite rolls the copy back to what was committed.
bool HistoryStore::OpenSnapshot(std::string* error)
{
    Close();
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid())
        return Fail(error, folder->errorString().toStdString());
    const QString copy = folder->filePath(QString::fromLatin1(kFileName));
    if (!CopyBounded(m_strPath, copy, kMaxBytes, error) ||
        !CopyBounded(m_strPath + "-journal", copy + QStringLiteral("-journal"), 2 * kMaxBytes,
                     error))
        return false;
    m_pSnapshot = std::move(folder);
    return Connect(copy.toLocal8Bit().toStdString(), false, error);
}

bool HistoryStore::OpenReadOnly(std::string* error)
{
    Close();
    const QFileInfo info(Native(m_strPath));
    if (!info.exists())
        return Fail(error, "no history yet");
    if (info.isSymLink() || !info.isFile() || info.size() > kMaxBytes)
        return Fail(error, "not a regular file of a sane size");
    if (!Connect(m_strPath, true, error))
        return false;
    int version = -1;
    std::string reason;
    for (int attempt = 0; attempt < 2 && version < 0; ++attempt)
    {
        {
            // Gone before the connection closes, which would otherwise warn.
            QSqlQuery query(QSqlDatabase::database(m_connection, false));
            if (query.exec(QStringLiteral("PRAGMA user_version")) && query.next())
                version = query.value(0).toInt();
            else
                reason = Reason(query.lastError());
        }
        // A killed writer's journal: the file itself holds half a
        // transaction, which a reader may not roll back in place.
        std::string why;
        if (version < 0 && attempt == 0 &&
            (!IsPlainFile(m_strPath + "-journal") || !OpenSnapshot(&why)))
        {
            if (!why.empty())
                reason += " (a copy rolled back failed too: " + why + ")";
            break;
        }
    }
    if (version < 0)
    {
        Close();
        return Fail(error, reason);
    }
    if (version == 0 || version > kSchemaVersion)
    {
        Close();
        return Fail(error, version == 0 ? "not a break history"
                                        : "written by a newer Kindrest (schema " +
                                              std::to_string(version) + ")");
    }
    return true;
}

bool HistoryStore::OpenAgain(std::string* error)
{
    const QFileInfo info(Native(m_strPath));
    if (info.isSymLink() || !info.isFile() || info.size() > kMaxBytes)
        return Fail(error, "no longer the file it was");
    if (!Connect(m_strPath, false, error))
        return false;
    int version = -1;
    std::string reason;
    {
        QSqlQuery query(QSqlDatabase::database(m_connection, false));
        // As Open() has it: every change on disk before it counts as done.
        if (query.exec(QStringLiteral("PRAGMA synchronous = FULL")) &&
            query.exec(QStringLiteral("PRAGMA user_version")) && query.next())
            version = query.value(0).toInt();
        else
            reason = Reason(query.lastError());
    }
    if (version != kSchemaVersion)
    {
        Close();
        return Fail(error, version < 0 ? reason : "no longer the file it was");
    }
    return true;
}

bool HistoryStore::Add(const std::vector<HistoryRow>& rows, std::string* error)
{
    if (!m_bOpen)
        return Fail(error, "the history is not open");
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!Begin(db, error))
        return false;
    QSqlQuery query(db);
    query.prepare(QString::fromLatin1(kInsertRow));
    for (const HistoryRow& row : rows)
    {
        BindRow(query, row);
        if (!query.exec())
        {
            const std::string reason = Reason(query.lastError());
            query.finish();
            Rollback(db);
            return Fail(error, reason);
        }
    }
    return Commit(db, error);
}

bool HistoryStore::Write(std::vector<HistoryWrite>& spans, std::string* error)
{
    if (!m_bOpen)
        return Fail(error, "the history is not open");
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!Begin(db, error))
        return false;
    QSqlQuery insert(db);
    QSqlQuery update(db);
    QSqlQuery drop(db);
    insert.prepare(QString::fromLatin1(kInsertRow));
    update.prepare(QStringLiteral("UPDATE events SET at = ?, day = ?, kind = ?, seconds = ?,"
                                  " continued = ?, reason = ?") +
                   QLatin1String(kRowWhere));
    drop.prepare(QStringLiteral("DELETE FROM events") + QLatin1String(kRowWhere));
    const auto failed = [&](const QSqlQuery& query)
    {
        const std::string reason = Reason(query.lastError());
        insert.finish();
        update.finish();
        drop.finish();
        Rollback(db);
        return Fail(error, reason);
    };
    // Given to the spans once all is committed.
    std::vector<std::vector<HistoryRowInFile>> placed(spans.size());
    for (std::size_t s = 0; s < spans.size(); ++s)
    {
        const HistoryWrite& span = spans[s];
        for (std::size_t r = 0; r < span.rows.size(); ++r)
        {
            const HistoryRow& row = span.rows[r];
            qint64 id = 0;
            if (r < span.inFile.size())
            {
                BindRow(update, row);
                BindPlace(update, span.inFile[r]);
                if (!update.exec())
                    return failed(update);
                if (update.numRowsAffected() == 1)
                    id = span.inFile[r].id;
            }
            if (id == 0)
            {
                BindRow(insert, row);
                if (!insert.exec())
                    return failed(insert);
                id = insert.lastInsertId().toLongLong();
            }
            placed[s].push_back({id, row});
        }
        for (std::size_t r = span.rows.size(); r < span.inFile.size(); ++r)
        {
            BindPlace(drop, span.inFile[r]);
            if (!drop.exec())
                return failed(drop);
        }
    }
    insert.finish();
    update.finish();
    drop.finish();
    if (!Commit(db, error))
        return false;
    for (std::size_t s = 0; s < spans.size(); ++s)
        spans[s].inFile = std::move(placed[s]);
    return true;
}

bool HistoryStore::Clear(std::string* error)
{
    if (!m_bOpen)
        return Fail(error, "the history is not open");
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(QStringLiteral("DELETE FROM events")))
        return Fail(error, Reason(query.lastError()));
    // Deleted rows stay readable in the file's free pages until it is rebuilt.
    if (!query.exec(QStringLiteral("VACUUM")))
        return Fail(error, Reason(query.lastError()));
    return true;
}

bool HistoryStore::ReadEachRow(const char* sql, const QDate& from, const QDate& to,
                               const std::function<void(const QSqlQuery&)>& take,
                               std::string* error)
{
    if (!m_bOpen)
        return Fail(error, "the history is not open");
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(QString::fromLatin1(sql));
    query.addBindValue(from.toString(Qt::ISODate));
    query.addBindValue(to.toString(Qt::ISODate));
    if (!query.exec())
        return Fail(error, Reason(query.lastError()));
    while (query.next())
        take(query);
    if (query.lastError().isValid())
        return Fail(error, Reason(query.lastError()));
    return true;
}

bool HistoryStore::ReadDays(const QDate& from, const QDate& to, std::vector<HistoryDay>& days,
                            std::string* error)
{
    days.clear();
    return ReadEachRow(
        kDaySums, from, to,
        [&days](const QSqlQuery& query)
        {
            HistoryDay day;
            day.date = QDate::fromString(query.value(0).toString(), Qt::ISODate);
            day.reminders = query.value(1).toLongLong();
            day.completed = query.value(2).toLongLong();
            day.closedEarly = query.value(3).toLongLong();
            day.postponed = query.value(4).toLongLong();
            day.naturalBreaks = query.value(5).toLongLong();
            day.naturalBreakSeconds = query.value(6).toLongLong();
            day.pausedSeconds = query.value(7).toLongLong();
            day.activeSeconds = query.value(8).toLongLong();
            day.eyeBreaks = query.value(9).toLongLong();
            day.eyeBreaksClosedEarly = query.value(10).toLongLong();
            if (day.date.isValid())
                days.push_back(day);
        },
        error);
}

bool HistoryStore::ReadRows(const QDate& from, const QDate& to, std::vector<HistoryRow>& rows,
                            std::string* error)
{
    rows.clear();
    return ReadEachRow(
        "SELECT at, kind, seconds, continued, reason FROM events"
        " WHERE day >= ? AND day <= ? ORDER BY at, id",
        from, to,
        [&rows](const QSqlQuery& query)
        {
            HistoryRow row;
            row.at = QDateTime::fromSecsSinceEpoch(query.value(0).toLongLong());
            const QString kind = query.value(1).toString();
            for (int k = 0; k <= static_cast<int>(kLastHistoryKind); ++k)
                if (kind == QLatin1String(HistoryKindName(static_cast<HistoryKind>(k))))
                    row.kind = static_cast<HistoryKind>(k);
            row.seconds = query.value(2).toLongLong();
            row.continued = query.value(3).toInt() != 0;
            row.reason = query.value(4).toString().toStdString();
            rows.push_back(row);
        },
        error);
}
