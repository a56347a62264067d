/*
 * Keeps the preferences in a sorted in-memory map and uses SQLite only to fill that map once and
 * to write changes back. Opening builds an Impl, checks and reads the database through Load, and
 * only then wraps it in a store. Getters and setters work on the map under one mutex, while
 * setters and deletions also record what differs from disk. Save hands that record to Commit,
 * which replays it in one transaction, and drops it only after success. A damaged file is renamed
 * aside with its companions and replaced by an empty store.
 */
#include "engine/prefs/PreferenceStore.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/prefs/SqliteDatabase.h"

#include <sqlite3.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <utility>
#include <variant>

namespace Engine {
namespace {

// Stored in the `kind` column; the numbers are on disk, never renumber them.
enum class Kind : int { String = 0, Int = 1, Float = 2 };

using Value = std::variant<std::string, int, float>;

// `value` may be NULL because Write stores a NaN float that way. There is no IF NOT EXISTS, since
// Load runs this only after finding the table absent.
constexpr const char* kCreateTable =
    "CREATE TABLE preferences ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " value"  // no affinity: text, integer and real values are kept as bound
    ") WITHOUT ROWID";

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &tm);
    return buffer;
}

// SQLite's integrity report can run to many lines; the log gets the start of it on one.
std::string OneLine(std::string_view text) {
    std::string line;
    // The input is cut before the copy, so the result holds at most 303 characters: 300 from the
    // text and three dots.
    for (char c : text.substr(0, 300)) line += c == '\n' ? ';' : c;
    if (text.size() > 300) line += "...";
    return line;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    // Appends to the file name itself, where `/=` would start a new path component: "prefs.sqlite"
    // becomes "prefs.sqlite-wal".
    result += std::string(suffix);
    return result;
}

// "<path>.damaged-<time>", numbered when one from the same second is already there.
std::filesystem::path AsideName(const std::filesystem::path& path) {
    const std::string base = ".damaged-" + UtcStamp();
    std::filesystem::path candidate = WithSuffix(path, base);
    std::error_code ec;
    auto taken = [&ec](const std::filesystem::path& p) {
        return std::filesystem::exists(p, ec) || std::filesystem::exists(WithSuffix(p, "-wal"), ec);
    };
    // Tries the bare name, then "-2", "-3" and so on. A leftover "-wal" also makes a name taken,
    // so that MoveAside does not put a companion over an older one.
    for (int n = 2; taken(candidate); ++n) candidate = WithSuffix(path, base + "-" + std::to_string(n));
    return candidate;
}

// The database file and its companions move together so the copy stays readable by SQLite tools.
void MoveAside(const std::filesystem::path& path, const std::filesystem::path& aside) {
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec)
        throw Error(fmt::format("PreferenceStore: damaged database \"{}\" could not be moved to \"{}\": {}",
                                path.string(), aside.string(), ec.message()));
    // A "-wal" left under the old name would lie beside the new database that Open creates there.
    // Either companion may be absent, which is no error. If one cannot be moved, the main file has
    // already been renamed when this throws.
    for (const char* companion : {"-wal", "-shm"}) {
        const auto from = WithSuffix(path, companion);
        if (!std::filesystem::exists(from, ec)) continue;
        std::filesystem::rename(from, WithSuffix(aside, companion), ec);
        if (ec)
            throw Error(fmt::format("PreferenceStore: \"{}\" could not be moved to \"{}\": {}", from.string(),
                                    WithSuffix(aside, companion).string(), ec.message()));
    }
}

}  // namespace

// The loaded state behind a store. Find, Put and Commit take no lock themselves: the public
// methods hold `mutex` around them. Load runs without it because no store exists yet to share the
// Impl.
struct PreferenceStore::Impl {
    // Declared before the prepared statements, so they are destroyed first and the connection
    // outlives them.
    SqliteDatabase db;
    std::filesystem::path path;  // empty in memory
    bool writable = true;

    mutable std::mutex mutex;
    // The transparent comparator allows lookup by string_view without building a string, and the
    // ordering is what KeysWithPrefix walks.
    std::map<std::string, Value, std::less<>> values;
    // Keys changed since the last successful save; whether each is written or deleted follows `values`.
    std::set<std::string, std::less<>> changed;
    // Commit empties the table first and then applies `changed`. DeleteAll, SetInt("a", 1) and
    // Save thus give one full delete and one insert.
    bool clearAll = false;  // DeleteAll since the last successful save

    // Both stay empty until the first Commit, so a store that is never saved never prepares them.
    std::optional<SqliteStatement> upsert;
    std::optional<SqliteStatement> erase;

    // The pointer leads into the map, so it may be used only while the caller still holds the
    // mutex.
    const Value* Find(std::string_view key) const {
        auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    }

    // Equality of variants includes the type, so replacing int 1 with float 1.0 counts as a
    // change. The comparison is with the value in memory, not the one on disk: going from a saved
    // 1 to 2 and back to 1 leaves the key marked.
    void Put(std::string_view key, Value value) {
        auto it = values.find(key);
        if (it == values.end()) {
            it = values.emplace(std::string(key), std::move(value)).first;
        } else {
            // Profiles rewrite whole arrays on every change; rows that keep their value cost a save nothing.
            if (it->second == value) return;
            it->second = std::move(value);
        }
        changed.insert(it->first);
    }

    std::string Where() const { return path.empty() ? std::string(":memory:") : path.string(); }

    // Reads every row, then prepares the file for writing. Nothing is written before the file has
    // passed its checks, so a damaged one is set aside exactly as it was found. Throws SqliteError;
    // damage shows as IsDamage().
    void Load() {
        // A damaged file's -wal must survive our failed look at it.
        db.SetCheckpointOnClose(false);
        writable = !db.IsReadOnly();
        bool hasTable = false;
        {
            // The braces end each query before the journal mode is switched below, which SQLite
            // refuses while a read is still open.
            SqliteStatement exists(db, "SELECT 1 FROM sqlite_master WHERE type='table' AND name='preferences'");
            hasTable = exists.Step();
        }
        {
            // A healthy database answers with a single row "ok"; otherwise the first row describes
            // a problem and goes into the error.
            SqliteStatement check(db, "PRAGMA quick_check");
            if (!check.Step()) throw SqliteError(SQLITE_CORRUPT, "integrity check gave no answer");
            if (check.ColumnText(0) != "ok")
                throw SqliteError(SQLITE_CORRUPT, "integrity check: " + OneLine(check.ColumnText(0)));
        }
        if (hasTable) LoadRows();

        if (writable) {
            db.Exec("PRAGMA journal_mode=WAL");
            if (!hasTable) db.Exec(kCreateTable);
        } else {
            if (!hasTable)
                throw SqliteError(SQLITE_READONLY, "the database is read-only and has no preference table");
            Log::Warning("PreferenceStore: \"{}\" can only be read; saves will fail", Where());
        }
        // A committed save must survive a power cut, not only a crash of the game.
        db.Exec("PRAGMA synchronous=FULL");
        // Reached only when everything above succeeded. A throw on the way leaves the checkpoint
        // off for the closing of the connection.
        db.SetCheckpointOnClose(true);
    }

    void LoadRows() {
        std::optional<SqliteStatement> selectOrNone;
        try {
            selectOrNone.emplace(db, "SELECT key, kind, value FROM preferences");
        } catch (const SqliteError& e) {
            // A table of that name without our columns: some other program's file.
            if ((e.code() & 0xff) == SQLITE_ERROR) throw SqliteError(e.code(), e.what(), true);
            // Other failures, such as corruption or I/O errors, keep their own code so that Open
            // can tell them apart.
            throw;
        }
        auto& select = *selectOrNone;
        std::size_t skipped = 0;
        while (select.Step()) {
            std::string key(select.ColumnText(0));
            const int type = select.ColumnType(2);
            std::optional<Value> value;
            // A number outside Kind matches no case and leaves `value` empty, just like a type
            // that does not fit its kind.
            switch (static_cast<Kind>(select.ColumnInt64(1))) {
                case Kind::String:
                    if (type == SQLITE_TEXT) value = std::string(select.ColumnText(2));
                    break;
                case Kind::Int:
                    if (type == SQLITE_INTEGER) {
                        const auto v = select.ColumnInt64(2);
                        // SQLite integers have 64 bits. A stored 3000000000 exceeds the int range,
                        // so the row is skipped, not wrapped to a negative number.
                        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                            value = static_cast<int>(v);
                    }
                    break;
                case Kind::Float:
                    // SQLite turns NaN into NULL on the way in.
                    if (type == SQLITE_FLOAT || type == SQLITE_INTEGER)
                        value = static_cast<float>(select.ColumnDouble(2));
                    else if (type == SQLITE_NULL)
                        value = std::numeric_limits<float>::quiet_NaN();
                    break;
            }
            // Goes straight into the map and not through Put, so freshly loaded rows do not count
            // as unsaved changes.
            if (value)
                values.emplace(std::move(key), std::move(*value));
            else
                ++skipped;
        }
        // Loading leaves the skipped rows in the table. Setting such a key and saving overwrites
        // its row.
        if (skipped > 0)
            Log::Warning("PreferenceStore: {} unreadable entries in \"{}\" were ignored (their keys read as missing)",
                         skipped, Where());
    }

    // Runs inside Commit's transaction and needs `upsert` prepared. The kind is chosen by the held
    // type and not by the variant's index, so reordering Value would not alter what is on disk.
    void Write(const std::string& key, const Value& value) {
        auto& st = *upsert;
        st.Reset();
        st.BindText(1, key);
        if (const auto* s = std::get_if<std::string>(&value)) {
            st.BindInt64(2, static_cast<int>(Kind::String));
            st.BindText(3, *s);
        } else if (const auto* i = std::get_if<int>(&value)) {
            st.BindInt64(2, static_cast<int>(Kind::Int));
            st.BindInt64(3, *i);
        } else {
            const float f = std::get<float>(value);
            st.BindInt64(2, static_cast<int>(Kind::Float));
            if (std::isnan(f))
                st.BindNull(3);
            else
                st.BindDouble(3, f);
        }
        st.Run();
    }

    void Commit() {
        // Both are prepared again if either is missing, which also covers an earlier attempt where
        // the second one failed.
        if (!upsert || !erase) {
            upsert.reset();
            erase.reset();
            upsert.emplace(db,
                           "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)"
                           " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
            erase.emplace(db, "DELETE FROM preferences WHERE key = ?1");
        }
        // IMMEDIATE takes the write lock at once, so a competing writer shows up here, before any
        // row is touched. A failure here needs no rollback and therefore lies outside the try.
        db.Exec("BEGIN IMMEDIATE");
        try {
            if (clearAll) db.Exec("DELETE FROM preferences");
            for (const auto& key : changed) {
                auto it = values.find(key);
                if (it != values.end()) {
                    // A changed key that is still in the map is written; one that is gone is
                    // deleted, unless the full delete above has already removed its row.
                    Write(key, it->second);
                } else if (!clearAll) {
                    erase->Reset();
                    erase->BindText(1, key);
                    erase->Run();
                }
            }
            db.Exec("COMMIT");
        } catch (...) {
            upsert->Reset();
            erase->Reset();
            // SQLite ends the transaction by itself after some errors, such as a full disk, and a
            // ROLLBACK would then fail. The no-throw form lets the original exception continue.
            if (!db.InAutocommit()) db.ExecNoThrow("ROLLBACK");
            throw;
        }
    }
};

PreferenceStore::PreferenceStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here because Impl is incomplete in the header. It does not save, so changes made since
// the last Save are lost.
PreferenceStore::~PreferenceStore() = default;

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
    auto impl = std::make_unique<Impl>();
    try {
        impl->db.Open(":memory:");
        impl->Load();
    } catch (const SqliteError& e) {
        throw Error(std::string("PreferenceStore: cannot create an in-memory store: ") + e.what());
    }
    return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(impl)));
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& path) {
    // An empty path is the mark of an in-memory store, so it cannot name a file.
    if (path.empty()) throw Error("PreferenceStore: empty database path");
    std::error_code ec;
    // A bare file name has no parent, and there is no folder to create.
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec)
            throw Error(fmt::format("PreferenceStore: cannot create the folder \"{}\": {}",
                                    path.parent_path().string(), ec.message()));
    }

    auto attempt = [&path](bool immutable) {
        // Each attempt starts with a new Impl, so rows read before a failure do not leak into the
        // next one. When Load throws, this one is destroyed during unwinding, before the file is
        // moved.
        auto impl = std::make_unique<Impl>();
        impl->path = path;
        if (immutable)
            impl->db.OpenImmutable(path.string());
        else
            impl->db.Open(path.string());
        impl->Load();
        return impl;
    };

    std::unique_ptr<Impl> impl;
    try {
        impl = attempt(false);
    } catch (const SqliteError& e) {
        if (!e.IsDamage()) {
            // A file we may read but not write, in a folder where SQLite cannot make its companion
            // files, still gives its values; saves then fail and say so.
            const int primary = e.code() & 0xff;
            // The low byte is the primary code: SQLITE_READONLY_DIRECTORY is 1544, and 1544 & 0xff
            // gives 8, SQLITE_READONLY.
            const bool mayRead = primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN;
            if (mayRead && std::filesystem::is_regular_file(path, ec)) {
                try {
                    // If this fails too, `impl` stays null and the error thrown below reports the
                    // first failure.
                    impl = attempt(true);
                } catch (const SqliteError&) {
                }
            }
            if (impl) return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(impl)));
            throw Error(fmt::format("PreferenceStore: cannot open \"{}\": {}", path.string(), e.what()));
        }
        const auto aside = AsideName(path);
        MoveAside(path, aside);
        Log::Error("PreferenceStore: \"{}\" is damaged or not a preference database ({}); it was moved to \"{}\" "
                   "and an empty store starts in its place",
                   path.string(), e.what(), aside.string());
        try {
            // Tried once only; a second failure ends in an Error, not another move.
            impl = attempt(false);
        } catch (const SqliteError& again) {
            throw Error(fmt::format("PreferenceStore: cannot create \"{}\": {}", path.string(), again.what()));
        }
    }
    return std::unique_ptr<PreferenceStore>(new PreferenceStore(std::move(impl)));
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(impl_->mutex);
    const auto* v = impl_->Find(key);
    const auto* s = v ? std::get_if<std::string>(v) : nullptr;
    // The string is copied while the lock is held, so a later Set or Delete cannot affect the
    // caller's result.
    return s ? *s : std::string(defaultValue);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(impl_->mutex);
    const auto* v = impl_->Find(key);
    const auto* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(impl_->mutex);
    const auto* v = impl_->Find(key);
    const auto* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : defaultValue;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(impl_->mutex);
    impl_->Put(key, std::string(value));
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    std::lock_guard lock(impl_->mutex);
    impl_->Put(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(impl_->mutex);
    impl_->Put(key, value);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(impl_->mutex);
    return impl_->Find(key) != nullptr;
}

std::vector<std::string> PreferenceStore::KeysWithPrefix(std::string_view prefix) const {
    std::lock_guard lock(impl_->mutex);
    std::vector<std::string> keys;
    // Keys sharing a prefix are neighbours in the map. With "a", "b.1", "b.2", "c" and prefix
    // "b.", the walk starts at "b.1" and stops at "c". An empty prefix gives every key.
    for (auto it = impl_->values.lower_bound(prefix); it != impl_->values.end() && it->first.starts_with(prefix); ++it)
        keys.push_back(it->first);
    return keys;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return;
    // The key is recorded before the erase, which destroys the string `it->first` refers to.
    impl_->changed.insert(it->first);
    impl_->values.erase(it);
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(impl_->mutex);
    impl_->values.clear();
    // The earlier marks are covered by the full delete. The flag is set even when the map was
    // already empty.
    impl_->changed.clear();
    impl_->clearAll = true;
}

bool PreferenceStore::Save() {
    // Held through the whole commit, so no setter can add a change that the clearing below would
    // drop unsaved. Readers wait for the disk meanwhile.
    std::lock_guard lock(impl_->mutex);
    // With nothing to write this succeeds without touching the database, even on a read-only one.
    if (impl_->changed.empty() && !impl_->clearAll) return true;
    try {
        impl_->Commit();
    } catch (const SqliteError& e) {
        Log::Error("PreferenceStore: saving to \"{}\" failed: {}; {} changes are kept in memory, unsaved",
                   impl_->Where(), e.what(), impl_->changed.size() + (impl_->clearAll ? 1 : 0));
        return false;
    }
    impl_->changed.clear();
    impl_->clearAll = false;
    return true;
}

std::size_t PreferenceStore::keyCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->values.size();
}

bool PreferenceStore::hasUnsavedChanges() const {
    std::lock_guard lock(impl_->mutex);
    return !impl_->changed.empty() || impl_->clearAll;
}

// Needs no lock, as the path is set before the store is constructed and not changed afterwards;
// the same goes for `writable`.
const std::filesystem::path& PreferenceStore::path() const { return impl_->path; }

bool PreferenceStore::isInMemory() const { return impl_->path.empty(); }

bool PreferenceStore::isWritable() const { return impl_->writable; }

}  // namespace Engine
