#include "core/history/HistoryStore.h"

#include "core/support/ProgramPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>
#include <cstdio>

namespace
{
// SQLite's primary result codes for a file that is not a sound database.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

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
    " SUM(CASE WHEN kind = 'active' THEN seconds ELSE 0 END)"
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

void HistoryStore::Close()
{
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_bOpen = false;
}

bool HistoryStore::Connect(bool readOnly, std::string* error)
{
    Close();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!db.isValid())
        return Fail(error, "the SQLite driver of Qt is not installed");
    db.setDatabaseName(Native(m_strPath));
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

HistoryStore::Check HistoryStore::Prepare(const QDateTime& now, std::string* error)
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
    query.prepare(QStringLiteral("DELETE FROM events WHERE at < ?"));
    query.addBindValue(now.addDays(-kKeepDays).toSecsSinceEpoch());
    if (!query.exec())
        return failed();
    if (!Commit(db, error))
        return Check::Failed;
    return Check::Good;
}

bool HistoryStore::MoveAside(std::string* error)
{
    Close();
    const std::string backup = m_strPath + ".bak";
    // The journal of the damaged file goes with it, so that SQLite never
    // plays it back into the new one.
    const std::string journal = m_strPath + "-journal";
    if ((QFileInfo(Native(journal)).exists() || QFileInfo(Native(journal)).isSymLink()) &&
        std::rename(journal.c_str(), (backup + "-journal").c_str()) != 0)
        return Fail(error, "could not keep its journal as " + backup + "-journal");
    if (std::rename(m_strPath.c_str(), backup.c_str()) != 0)
        return Fail(error, "could not keep it as " + backup);
    return true;
}

HistoryStore::OpenStatus HistoryStore::Open(const QDateTime& now, std::string* error)
{
    bool movedAside = false;
    std::string damage;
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
        }
        if (!Connect(false, error))
            return OpenStatus::Failed;
        const Check check = Prepare(now, &damage);
        if (check == Check::Good)
        {
            if (!movedAside)
                return OpenStatus::Ready;
            Fail(error, damage); // why the old one was kept
            return OpenStatus::DamagedKeptAsBackup;
        }
        if (check == Check::Failed || movedAside)
        {
            Close();
            Fail(error, damage);
            return OpenStatus::Failed;
        }
        if (!MoveAside(error))
            return OpenStatus::Failed;
        movedAside = true;
    }
    return OpenStatus::Failed;
}

bool HistoryStore::OpenReadOnly(std::string* error)
{
    const QFileInfo info(Native(m_strPath));
    if (!info.exists())
        return Fail(error, "no history yet");
    if (info.isSymLink() || !info.isFile() || info.size() > kMaxBytes)
        return Fail(error, "not a regular file of a sane size");
    if (!Connect(true, error))
        return false;
    int version = -1;
    std::string reason;
    {
        // Gone before the connection closes, which would otherwise warn.
        QSqlQuery query(QSqlDatabase::database(m_connection, false));
        if (query.exec(QStringLiteral("PRAGMA user_version")) && query.next())
            version = query.value(0).toInt();
        else
            reason = Reason(query.lastError());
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
    if (!Connect(false, error))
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
            for (int k = 0; k <= static_cast<int>(HistoryKind::Active); ++k)
                if (kind == QLatin1String(HistoryKindName(static_cast<HistoryKind>(k))))
                    row.kind = static_cast<HistoryKind>(k);
            row.seconds = query.value(2).toLongLong();
            row.continued = query.value(3).toInt() != 0;
            row.reason = query.value(4).toString().toStdString();
            rows.push_back(row);
        },
        error);
}
