/*
 * Wraps an SQLite connection and its prepared statements so that failed result codes become
 * SqliteError exceptions and handles are released by destructors. Both ways of opening meet in
 * OpenWith, and errors from opened connections are worded by Fail, which statements reach through
 * the database reference they keep. A database object must therefore outlive its statements. The
 * usual cycle for a statement is bind, Step or Run, read columns, then Reset before it is used
 * again.
 */
#include "engine/prefs/SqliteDatabase.h"

#include <sqlite3.h>

namespace Engine {

SqliteError::SqliteError(int code, const std::string& message, bool damage)
    : std::runtime_error(message), code_(code), damage_(damage) {}

bool SqliteError::IsDamage() const {
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xff gives 11, SQLITE_CORRUPT.
    const int primary = code_ & 0xff;
    return damage_ || primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

SqliteDatabase::~SqliteDatabase() {
    // Outstanding statements belong to the store and are finalized before this runs.
    if (db_) sqlite3_close_v2(db_);
}

namespace {

// Characters with a meaning in a URI are escaped; everything else passes as it is.
std::string FileUri(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        // Escaping '?' keeps a path from starting the query part that OpenImmutable appends. A
        // space (0x20) becomes "%20".
        if (c == '?' || c == '#' || c == '%' || c < 0x21 || c == 0x7f) {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri;
}

}  // namespace

void SqliteDatabase::Open(const std::string& path) {
    OpenWith(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE);
}

void SqliteDatabase::OpenImmutable(const std::string& path) {
    OpenWith(FileUri(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_EXRESCODE);
}

void SqliteDatabase::OpenWith(const std::string& name, int flags) {
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    const int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it must be closed. The
        // message is copied first because its memory belongs to that handle.
        std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw SqliteError(rc, message);
    }
    sqlite3_extended_result_codes(db_, 1);
    // Wait up to two seconds for another connection's lock before reporting SQLITE_BUSY.
    sqlite3_busy_timeout(db_, 2000);
}

// sqlite3_errmsg describes the latest call on the connection, so call this right after the
// failure, before any other SQLite call.
void SqliteDatabase::Fail(int code, std::string_view what) const {
    throw SqliteError(code, std::string(what) + ": " + sqlite3_errmsg(db_) + " (" + sqlite3_errstr(code) + ")");
}

void SqliteDatabase::Exec(const char* sql) {
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Fail(rc, sql);
}

bool SqliteDatabase::ExecNoThrow(const char* sql) noexcept {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteDatabase::IsReadOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

void SqliteDatabase::SetCheckpointOnClose(bool enabled) {
    // The SQLite option is the negative one (no checkpoint on close), hence the inverted value.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

bool SqliteDatabase::InAutocommit() const { return sqlite3_get_autocommit(db_) != 0; }

SqliteStatement::SqliteStatement(const SqliteDatabase& db, const char* sql) : db_(db) {
    const int rc = sqlite3_prepare_v2(db.handle(), sql, -1, &stmt_, nullptr);
    // If this throws, the destructor does not run, but nothing leaks: a failed prepare leaves
    // stmt_ null.
    if (rc != SQLITE_OK) db.Fail(rc, sql);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

void SqliteStatement::Check(int rc, std::string_view what) const {
    if (rc != SQLITE_OK) db_.Fail(rc, what);
}

bool SqliteStatement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    db_.Fail(rc, sqlite3_sql(stmt_));
}

void SqliteStatement::Run() {
    while (Step()) {
    }
}

void SqliteStatement::Reset() noexcept {
    // sqlite3_reset keeps the bound values, so they are cleared separately; a parameter not bound
    // again then reads as NULL. Its return code only repeats the error of the last step.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

// Parameter indexes start at 1, while column indexes start at 0.
void SqliteStatement::BindText(int index, std::string_view text) {
    // SQLITE_TRANSIENT: the caller's buffer need not outlive the bind.
    Check(sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8), "bind");
}

void SqliteStatement::BindInt64(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(stmt_, index, value), "bind");
}

void SqliteStatement::BindDouble(int index, double value) { Check(sqlite3_bind_double(stmt_, index, value), "bind"); }

void SqliteStatement::BindNull(int index) { Check(sqlite3_bind_null(stmt_, index), "bind"); }

int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(stmt_, column); }

// The view points into SQLite's memory and ends with the next Step or Reset, so copy text that
// must last. SQL NULL gives an empty view; to tell it from empty text, ask ColumnType before this
// call, as a conversion can change the reported type.
std::string_view SqliteStatement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // Taken after the text call, so that the size is that of the converted UTF-8 text.
    const int size = sqlite3_column_bytes(stmt_, column);
    return text ? std::string_view(text, static_cast<std::size_t>(size)) : std::string_view();
}

std::int64_t SqliteStatement::ColumnInt64(int column) const { return sqlite3_column_int64(stmt_, column); }

double SqliteStatement::ColumnDouble(int column) const { return sqlite3_column_double(stmt_, column); }

}  // namespace Engine
