/*
 * Runs single SQL statements over one database connection and turns the library's results into
 * loose values and plain causes. Opening works out first whether the file can be written, falls
 * back to reading when it cannot, and publishes the handle once the schema has been read. A
 * statement then goes through prepare, bindAll and a step, and a select turns its result columns
 * into values. The locking calls take myLock and pass on to the _noLock forms, so a caller that
 * already holds the lock must use the latter.
 */
#include "game/playerdata/SQLite.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <type_traits>

namespace {

// Finalizes on every way out of a call, early returns included; sqlite3_close refuses a connection
// that still has unfinalized statements.
struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// An empty handle means failure. Text without a statement, such as a lone comment, prepares with
// SQLITE_OK but also gives an empty handle. The tail is not asked for, so only the first statement
// of the text is compiled.
Statement prepare(sqlite3* conn, const std::string& text) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(conn, text.data(), int(text.size()), &raw, nullptr);
    Statement s(raw);
    if (rc != SQLITE_OK) s.reset();
    return s;
}

// Parameters count from 1. More values than parameters fails with a range error; with fewer, the
// parameters left over stay NULL.
bool bindAll(sqlite3_stmt* s, const std::vector<SQLite::Value>& values) {
    int index = 1;
    for (const SQLite::Value& v : values) {
        const int rc = std::visit(
            [&](const auto& x) -> int {
                using T = std::decay_t<decltype(x)>;
                // The round trip is not symmetric: a monostate is stored as an empty text and read
                // back as an empty string, while a NULL column is read back as monostate.
                if constexpr (std::is_same_v<T, std::monostate>) {
                    return sqlite3_bind_text(s, index, "", 0, SQLITE_TRANSIENT);
                } else if constexpr (std::is_same_v<T, int32_t>) {
                    return sqlite3_bind_int(s, index, x);
                } else if constexpr (std::is_same_v<T, int64_t>) {
                    return sqlite3_bind_int64(s, index, x);
                } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                    return sqlite3_bind_double(s, index, double(x));
                } else if constexpr (std::is_same_v<T, std::string>) {
                    // The length is passed, so a zero byte inside the string does not end the
                    // text.
                    return sqlite3_bind_text(s, index, x.data(), int(x.size()), SQLITE_TRANSIENT);
                } else {
                    return sqlite3_bind_blob(s, index, x.data(), int(x.size()), SQLITE_TRANSIENT);
                }
            },
            v);
        if (rc != SQLITE_OK) return false;
        ++index;
    }
    return true;
}

// The stored type decides the alternative, not the type that was bound: an int32_t 7 comes back as
// int64_t 7, a float as a double.
SQLite::Value column(sqlite3_stmt* s, int i) {
    switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER: return int64_t(sqlite3_column_int64(s, i));
    case SQLITE_FLOAT: return sqlite3_column_double(s, i);
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
        // Asked after sqlite3_column_text, which may convert the value; the byte count then
        // belongs to the text just fetched.
        const int n = sqlite3_column_bytes(s, i);
        return std::string(text ? text : "", text ? std::size_t(n) : 0);
    }
    case SQLITE_BLOB: {
        // The library gives a null pointer for a blob of length zero, which becomes an empty
        // vector.
        const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(s, i));
        const int n = sqlite3_column_bytes(s, i);
        return bytes ? std::vector<uint8_t>(bytes, bytes + n) : std::vector<uint8_t>{};
    }
    default: return std::monostate{};
    }
}

// Creating a file in a folder takes both write and search permission on it.
bool folderTakesFiles(const std::string& folder) { return ::access(folder.c_str(), W_OK | X_OK) == 0; }

// "save.db" gives ".", "/save.db" gives "/", and "/data/save.db" gives "/data".
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// What the system said about a file it would not open, in the same terms as the library's causes.
std::string causeOfErrno(int error) {
    switch (error) {
    case ENOSPC: return "the disk is full";
    case EROFS: return "the disk is read-only";
    case EACCES:
    case EPERM: return "permission denied";
    default: return std::strerror(error);
    }
}

}  // namespace

SQLite::~SQLite() { close(); }

std::string SQLite::causeOf(int resultCode) {
    // An extended code keeps its primary code in the low byte: SQLITE_IOERR_READ is 266, and 266 &
    // 0xff is 10, SQLITE_IOERR. The default case passes the full code on, for the more exact text.
    switch (resultCode & 0xff) {
    case SQLITE_FULL: return "the disk is full";
    case SQLITE_READONLY: return "the database is read-only";
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "the database is locked by another program";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return "the database file is damaged";
    case SQLITE_IOERR: return "a disk read or write failed";
    case SQLITE_CANTOPEN: return "the file cannot be opened";
    case SQLITE_PERM:
    case SQLITE_AUTH: return "permission denied";
    case SQLITE_NOMEM: return "out of memory";
    case SQLITE_INTERRUPT: return "the statement was interrupted";
    default: return sqlite3_errstr(resultCode);
    }
}

std::string SQLite::lastFailure() const {
    sqlite3* conn = _conn.load();
    if (!conn) return "the database is not open";
    return causeOf(sqlite3_extended_errcode(conn)) + " (" + sqlite3_errmsg(conn) + ")";
}

bool SQLite::open(const std::string& path) {
    // An open connection is kept whatever path is given; close first to change files.
    if (isOpen()) return true;
    lastOpenError_.clear();
    readOnly_ = false;
    // A folder that cannot be written cannot hold the journal: a database already there is opened
    // read-only, so that what it stores is shown and nothing in it is touched.
    const bool writableFolder = (folderWritable ? folderWritable : folderTakesFiles)(folderOf(path));
    // Taken before the file is created below, since afterwards it would be true for a new file as
    // well.
    const bool exists = ::access(path.c_str(), F_OK) == 0;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (!writableFolder && exists) {
        flags = SQLITE_OPEN_READONLY;
        readOnly_ = true;
    } else {
        // Create the file ourselves so that it is private from the start; the library then finds an
        // empty file, which it takes for a new database, and gives its journal the same mode.
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) {
            // Saved at once, because the access call below may overwrite errno.
            const int error = errno;
            // a file that is there and can be read, but not written
            if (exists && (error == EACCES || error == EROFS || error == EPERM) && ::access(path.c_str(), R_OK) == 0) {
                flags = SQLITE_OPEN_READONLY;
                readOnly_ = true;
            } else {
                lastOpenError_ = "cannot open '" + path + "': " + causeOfErrno(error) + " (" + std::strerror(error) + ")";
                return false;
            }
        } else {
            ::close(fd);
        }
    }
    sqlite3* conn = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &conn, flags, nullptr);
    // A failed open usually still hands out a handle, which holds the message and must be closed.
    // It is null when memory ran out; the code rc is used then, and closing null does nothing.
    if (rc != SQLITE_OK) {
        lastOpenError_ = "cannot open '" + path + "': " + causeOf(conn ? sqlite3_extended_errcode(conn) : rc) + " (" +
                         (conn ? sqlite3_errmsg(conn) : sqlite3_errstr(rc)) + ")";
        sqlite3_close(conn);
        readOnly_ = false;
        return false;
    }
    // The library reads the file lazily: read the schema now, so that a file that is not a
    // database (or cannot be read) fails here and not at the first statement.
    const int check = sqlite3_exec(conn, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
    if (check != SQLITE_OK) {
        lastOpenError_ = "cannot read '" + path + "': " + causeOf(sqlite3_extended_errcode(conn)) + " (" +
                         sqlite3_errmsg(conn) + ")";
        sqlite3_close(conn);
        readOnly_ = false;
        return false;
    }
    // Published last, so isOpen and other threads do not see a handle whose file has not passed
    // the schema read.
    _conn.store(conn);
    return true;
}

void SQLite::close() {
    // The exchange takes the handle away in one step, so a second close, such as the destructor's,
    // finds null and does nothing.
    sqlite3* conn = _conn.exchange(nullptr);
    if (conn) sqlite3_close(conn);
}

// Takes no lock, because the statement to be stopped runs while its caller holds myLock; waiting
// for it would defeat the call.
void SQLite::interrupt() {
    if (sqlite3* conn = _conn.load()) sqlite3_interrupt(conn);
}

bool SQLite::executeNonSelect(const std::string& statement, const std::vector<Value>& values) {
    // The mutex is not recursive: calling this while holding myLock would deadlock.
    std::lock_guard lock(myLock);
    return executeNonSelect_noLock(statement, values);
}

bool SQLite::executeNonSelect_noLock(const std::string& statement, const std::vector<Value>& values) {
    sqlite3* conn = _conn.load();
    if (!conn) return false;
    Statement s = prepare(conn, statement);
    if (!s) return false;
    if (!bindAll(s.get(), values)) return false;
    const int rc = sqlite3_step(s.get());
    if (!values.empty()) sqlite3_clear_bindings(s.get());
    // One step has to finish the statement. One that yields a row stops at SQLITE_ROW and is
    // reported as false, so queries belong in executeSelect.
    return rc == SQLITE_DONE;
}

bool SQLite::executeSelect(const std::string& statement, const std::vector<Value>& values, std::vector<Row>& rows) {
    std::lock_guard lock(myLock);
    return executeSelect_noLock(statement, values, rows);
}

// Rows are appended to what the caller passes in. A failure to prepare or bind leaves them alone,
// but a failed step empties the vector, earlier contents included.
bool SQLite::executeSelect_noLock(const std::string& statement, const std::vector<Value>& values,
                                  std::vector<Row>& rows) {
    sqlite3* conn = _conn.load();
    if (!conn) return false;
    Statement s = prepare(conn, statement);
    if (!s) return false;
    if (!bindAll(s.get(), values)) return false;
    bool ok = true;
    // At the limit the loop simply ends and the result is still true.
    for (int n = 0; n < maxSelectRows; ++n) {
        const int rc = sqlite3_step(s.get());
        if (rc == SQLITE_DONE || rc == SQLITE_OK) break;
        if (rc != SQLITE_ROW) {
            ok = false;
            rows.clear();
            break;
        }
        const int columns = sqlite3_column_count(s.get());
        Row row;
        row.reserve(std::size_t(columns));
        for (int i = 0; i < columns; ++i) row.push_back(column(s.get(), i));
        rows.push_back(std::move(row));
    }
    if (!values.empty()) sqlite3_clear_bindings(s.get());
    return ok;
}
