#pragma once
// The one connection to the local database file. Every use of the connection handle happens
// under myLock; the handle itself is atomic so that another thread may interrupt a running
// statement without the lock. Result codes, column types and destructor kinds are the library's own
// (SQLITE_OK, SQLITE_ROW, SQLITE_DONE, ..., SQLITE_TRANSIENT); every text and blob is bound as
// SQLITE_TRANSIENT, so the library copies the value.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

class SQLite {
public:
    // One loose value of the value-list interface; monostate is "no value" (binds as an empty text).
    using Value = std::variant<std::monostate, int32_t, int64_t, float, double, std::string, std::vector<uint8_t>>;
    using Row = std::vector<Value>;

    SQLite() = default;
    ~SQLite();
    SQLite(const SQLite&) = delete;
    SQLite& operator=(const SQLite&) = delete;

    std::atomic<sqlite3*> _conn{nullptr};
    const std::vector<Value> noBinds{};
    std::mutex myLock;

    bool isOpen() const { return _conn.load() != nullptr; }
    // true when already open. A file that does not exist yet is created readable and writable by
    // its owner only. A file that is not a database counts as not opened. On failure the reason
    // (path and the library's message) is in lastOpenError.
    bool open(const std::string& path);
    void close();
    // Makes the statement that runs now on the connection stop at its next step (any thread).
    void interrupt();
    const std::string& lastOpenError() const { return lastOpenError_; }
    // True when the file was opened read-only because its folder cannot be written: what it
    // stores is read, and every write fails.
    bool readOnly() const { return readOnly_; }
    // What a result code means in the player's terms: "the disk is full", "the database is
    // read-only", "the database is locked by another program", "the database file is damaged"...
    static std::string causeOf(int resultCode);
    // The cause and the library's own message of the connection's last failure ("the disk is
    // full (database or disk is full)"); call under myLock, right after the failure.
    std::string lastFailure() const;
    // Whether a folder can take new files (the database's journal goes beside it). Tests replace it:
    // a test running as root cannot make a folder that it cannot write.
    static inline bool (*folderWritable)(const std::string& folder) = nullptr;

    // ---- value-list interface: the values bind at parameters 1, 2, ... by their kind ----
    bool executeNonSelect(const std::string& statement, const std::vector<Value>& values);
    bool executeNonSelect(const std::string& statement) { return executeNonSelect(statement, noBinds); }
    bool executeNonSelect_noLock(const std::string& statement, const std::vector<Value>& values);
    // Each result row becomes a row of loose values: INTEGER int64, FLOAT double, TEXT text, BLOB
    // bytes, NULL no value. At most 1,000,001 rows. On a failed step `rows` is emptied.
    bool executeSelect(const std::string& statement, const std::vector<Value>& values, std::vector<Row>& rows);
    bool executeSelect_noLock(const std::string& statement, const std::vector<Value>& values,
                              std::vector<Row>& rows);

    static constexpr int maxSelectRows = 1000001;

private:
    std::string lastOpenError_;  // written by open, read once the open has finished
    bool readOnly_ = false;      // written by open, like lastOpenError_
};
