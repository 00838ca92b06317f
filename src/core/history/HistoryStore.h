#pragma once

#include "core/history/HistoryEvent.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QSqlQuery;
class QTemporaryDir;

// The break history, "History.sqlite" in the data folder: one table of
// events in an SQLite file that any SQLite tool can open. Nothing is opened
// or loaded until the first use. Every write is one short transaction, so a
// crash or a full disk loses at most the rows being written.
class HistoryStore final
{
public:
    static constexpr const char* kFileName = "History.sqlite";
    static constexpr int kSchemaVersion = 1;
    // Rows older than this go when the file is opened for writing, counted
    // back from the clock or from the newest row, whichever is earlier.
    static constexpr int kKeepDays = 400;
    // Files set aside kept at most: History.sqlite.bak the newest, then
    // History.sqlite.bak.1 and on, older.
    static constexpr int kMaxBackups = 5;
    // A file this large is no history of ours.
    static constexpr qint64 kMaxBytes = 256LL * 1024 * 1024;
    // How long a write waits for another program's transaction to end.
    static constexpr int kBusyTimeoutMs = 500;

    enum class OpenStatus
    {
        Ready,
        // Damaged or not ours: kept as History.sqlite.bak, a new one begun
        // with the rows that could still be read from it.
        DamagedKeptAsBackup,
        Failed,
    };

    explicit HistoryStore(std::string path = FilePath());
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    static std::string FilePath();
    // Where the file at `path` is kept when set aside: 0 the newest.
    static std::string BackupPath(const std::string& path, int number);
    const std::string& Path() const { return m_strPath; }

    // For writing: makes the file and its table when missing, for its user
    // alone; a damaged one is moved aside first. Old rows go (kKeepDays).
    OpenStatus Open(const QDateTime& now, std::string* error = nullptr);
    // For reading only, as `kindrest history` does beside a running copy;
    // never creates, changes or moves the file. One left with the journal
    // of a killed writer is read from a private copy rolled back.
    bool OpenReadOnly(std::string* error = nullptr);
    // For writing again in the same run, after Open() and Close(): the file
    // Open() checked is taken as it is, without its full check and pruning,
    // if it still is a regular file of a sane size with our schema; false
    // otherwise (Open() then does the rest).
    bool OpenAgain(std::string* error = nullptr);
    bool IsOpen() const { return m_bOpen; }
    void Close();

    // All rows in one transaction, or none.
    bool Add(const std::vector<HistoryRow>& rows, std::string* error = nullptr);
    // All spans in one transaction, or none; on success each span's inFile
    // says where its rows are now. A row of inFile that is no longer there as
    // written (the history was emptied meanwhile) is written anew, never
    // over another.
    bool Write(std::vector<HistoryWrite>& spans, std::string* error = nullptr);
    bool Clear(std::string* error = nullptr);
    // The sums of the days from..to that have rows, in date order.
    bool ReadDays(const QDate& from, const QDate& to, std::vector<HistoryDay>& days,
                  std::string* error = nullptr);
    // Every row of those days, oldest first (for the tests and tools).
    bool ReadRows(const QDate& from, const QDate& to, std::vector<HistoryRow>& rows,
                  std::string* error = nullptr);

private:
    enum class Check
    {
        Good,
        Damaged,
        Failed,
    };
    struct SavedRow;
    bool Connect(const std::string& file, bool readOnly, std::string* error);
    void CloseConnection();
    Check CheckFile(std::string* error);
    Check CheckTable(std::string* error);
    Check Prepare(const QDateTime& now, const std::vector<SavedRow>& saved, std::string* error);
    std::vector<SavedRow> Salvage();
    bool MoveAside(std::string* error);
    void RemoveUnbegun();
    bool OpenSnapshot(std::string* error);
    // Runs a query over the days from..to (its two parameters), row by row.
    bool ReadEachRow(const char* sql, const QDate& from, const QDate& to,
                     const std::function<void(const QSqlQuery&)>& take, std::string* error);

    std::string m_strPath;
    QString m_connection;
    bool m_bOpen = false;
    // The private copy read instead of a file with a journal to roll back.
    std::unique_ptr<QTemporaryDir> m_pSnapshot;
};
