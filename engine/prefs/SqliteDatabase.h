#pragma once
// Thin RAII layer over the SQLite C API, private to the preference store.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message, bool damage = false);
    int code() const { return code_; }
    // The file is not a database of ours or is corrupt (as opposed to I/O, locking or permission trouble).
    bool IsDamage() const;

private:
    int code_;
    bool damage_;
};

class SqliteDatabase {
public:
    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Opens read-write, creating the file; a file that only allows reading opens read-only.
    void Open(const std::string& path);
    // Opens for reading only, promising SQLite nobody changes the file meanwhile: the way to read a
    // WAL database in a folder where its companion files cannot be created.
    void OpenImmutable(const std::string& path);
    void Exec(const char* sql);
    bool ExecNoThrow(const char* sql) noexcept;
    bool IsReadOnly() const;
    // Closing normally checkpoints and removes the -wal file; off while the file is still unproven.
    void SetCheckpointOnClose(bool enabled);
    bool InAutocommit() const;
    [[noreturn]] void Fail(int code, std::string_view what) const;

    sqlite3* handle() const { return db_; }

private:
    void OpenWith(const std::string& name, int flags);
    sqlite3* db_ = nullptr;
};

class SqliteStatement {
public:
    SqliteStatement(const SqliteDatabase& db, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // True while a row is available.
    bool Step();
    // Steps a statement that returns no rows.
    void Run();
    void Reset() noexcept;

    void BindText(int index, std::string_view text);
    void BindInt64(int index, std::int64_t value);
    void BindDouble(int index, double value);
    void BindNull(int index);

    int ColumnType(int column) const;
    std::string_view ColumnText(int column) const;
    std::int64_t ColumnInt64(int column) const;
    double ColumnDouble(int column) const;

private:
    void Check(int rc, std::string_view what) const;
    const SqliteDatabase& db_;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace Engine
