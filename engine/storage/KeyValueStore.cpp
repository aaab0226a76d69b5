#include "engine/storage/KeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <limits>
#include <system_error>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "engine/log/Log.h"
#include "engine/storage/DamagedFile.h"
#include "engine/storage/WalCheckpointer.h"

namespace engine {

namespace {

// Another instance of the program may hold the file briefly while it closes.
constexpr int kOpenBusyTimeoutMs = 2000;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

// Alternatives in the order of Kind (index + 1).
using Value = std::variant<std::int32_t, float, std::string>;
static_assert(
    std::is_same_v<std::variant_alternative_t<static_cast<int>(KeyValueStore::Kind::Int) - 1, Value>, std::int32_t>);
static_assert(
    std::is_same_v<std::variant_alternative_t<static_cast<int>(KeyValueStore::Kind::Float) - 1, Value>, float>);
static_assert(
    std::is_same_v<std::variant_alternative_t<static_cast<int>(KeyValueStore::Kind::String) - 1, Value>, std::string>);
// A key's value and whether it changed since the last commit.
struct Slot {
    Value value;
    bool dirty = false;
};
using ValueMap = std::unordered_map<std::string, Slot, StringHash, std::equal_to<>>;
using KeySet = std::unordered_set<std::string, StringHash, std::equal_to<>>;

// Changed keys go out in statements of up to 64 rows (1, 2, 4 … 64: a pending count
// splits into its binary digits), each prepared once, when first needed.
constexpr int kUpsertSizes = 7;
constexpr std::size_t kLargestUpsert = std::size_t{1} << (kUpsertSizes - 1);

std::string UpsertSql(std::size_t rows) {
    std::string sql = "INSERT OR REPLACE INTO kv (key, kind, value) VALUES (?, ?, ?)";
    for (std::size_t i = 1; i < rows; ++i) sql += ", (?, ?, ?)";
    return sql;
}

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
using DbPtr = std::unique_ptr<sqlite3, DbCloser>;
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Why a file could not be used.
struct OpenFailure {
    std::string reason;
    bool moveAside = false;   // the file itself is the problem, so a new file in its place can work
    bool permission = false;  // the system refused access: the file may well be healthy
};

// Damaged, foreign or unopenable files are moved aside. A file that may not be written,
// a full disk, a lock held by another process or a lack of memory is no fault of the file.
bool FileIsTheProblem(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_CANTOPEN:
        case SQLITE_AUTH:
        case SQLITE_IOERR:
        case SQLITE_FORMAT: return true;
        default: return false;
    }
}

OpenFailure Failure(sqlite3* db, int rc, std::string_view doing) {
    std::string message = std::string(doing) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    // "unable to open database file" alone does not say whether it was permissions or a missing folder.
    int primary = rc & 0xff;
    bool fromTheSystem = primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR || primary == SQLITE_READONLY;
    int err = db && fromTheSystem ? sqlite3_system_errno(db) : 0;
    if (err) message += std::string(" (") + std::strerror(err) + ")";
    const bool denied = err == EACCES || err == EPERM || err == EROFS || primary == SQLITE_READONLY ||
                        primary == SQLITE_PERM;
    return {std::move(message), FileIsTheProblem(rc) && !denied, denied};
}

bool Denied(int err) { return err == EACCES || err == EPERM || err == EROFS; }

// What stops this user from writing the file or the folder SQLite keeps its journal
// in; nothing when both may be written. Asked before SQLite opens the file, so that a
// healthy file is never mistaken for a damaged one.
std::optional<OpenFailure> CheckAccess(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    if (access(folder.c_str(), W_OK | X_OK) != 0 && Denied(errno))
        return OpenFailure{"its folder " + folder.string() + " may not be written (" + std::strerror(errno) + ")",
                           false, true};
    if (access(file.c_str(), F_OK) != 0) return std::nullopt;  // a new file
    if (access(file.c_str(), R_OK) != 0 && Denied(errno))
        return OpenFailure{std::string("the file may not be read (") + std::strerror(errno) + ")", false, true};
    if (access(file.c_str(), W_OK) != 0 && Denied(errno))
        return OpenFailure{std::string("the file is read-only (") + std::strerror(errno) + ")", false, true};
    return std::nullopt;
}

// An advisory lock on "<file>.lock" held while the store lives. flock belongs to the
// open file, so a second store in the same process is refused as well as one in
// another process, and the kernel releases it when the holder dies.
struct FileLock {
    int fd = -1;
    FileLock() = default;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() {
        if (fd >= 0) close(fd);
    }
};

std::filesystem::path LockPath(const std::filesystem::path& file) {
    std::filesystem::path lock = file;
    lock += ".lock";
    return lock;
}

// Takes the lock into `lock`, or says why it cannot; `busy` tells another holder.
std::optional<OpenFailure> TakeLock(const std::filesystem::path& file, FileLock& lock, bool& busy) {
    busy = false;
    const std::filesystem::path path = LockPath(file);
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 && Denied(errno)) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);  // a lock file made read-only
    if (fd < 0)
        return OpenFailure{"cannot open its lock file " + path.string() + " (" + std::strerror(errno) + ")", false,
                           Denied(errno)};
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        close(fd);
        busy = err == EWOULDBLOCK;
        if (busy) return OpenFailure{"another copy of the game is using it (it holds " + path.string() + ")"};
        return OpenFailure{"cannot lock " + path.string() + " (" + std::strerror(err) + ")"};
    }
    lock.fd = fd;
    return std::nullopt;
}

std::string ColumnText(sqlite3_stmt* st, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(st, column))) : std::string();
}

// Runs a statement to its end; answers SQLITE_OK or the error.
int Run(sqlite3_stmt* st) {
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

std::optional<OpenFailure> Prepare(sqlite3* db, const char* sql, StatementPtr& out) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    out.reset(st);
    if (rc != SQLITE_OK) return Failure(db, rc, "cannot read");
    return std::nullopt;
}

std::optional<OpenFailure> CheckIntegrity(sqlite3* db) {
    StatementPtr st;
    // Preparing reads the schema: a file that is no database fails here.
    if (auto f = Prepare(db, "PRAGMA quick_check(1)", st)) return f;
    int rc = sqlite3_step(st.get());
    if (rc == SQLITE_ROW) {
        std::string verdict = ColumnText(st.get(), 0);
        if (verdict != "ok") {
            std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // one log line
            return OpenFailure{"the integrity check failed: " + verdict, true};
        }
        return std::nullopt;
    }
    if (rc == SQLITE_DONE) return OpenFailure{"the integrity check gave no answer", true};
    return Failure(db, rc, "cannot read");
}

// A new file has no tables; ours has the kv table with its three columns. Anything else
// belongs to another program or version and is not written into.
std::optional<OpenFailure> CheckSchema(sqlite3* db) {
    StatementPtr st;
    if (auto f = Prepare(
            db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'", st))
        return f;
    bool hasKv = false;
    std::string others;
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        std::string name = ColumnText(st.get(), 0);
        if (name == "kv") hasKv = true;
        else others += (others.empty() ? "" : ", ") + name;
    }
    if (rc != SQLITE_DONE) return Failure(db, rc, "cannot read the schema");
    if (!hasKv) {
        if (others.empty()) return std::nullopt;
        return OpenFailure{"it is a database of another kind (tables: " + others + ")", true};
    }

    if (auto f = Prepare(db, "PRAGMA table_info(kv)", st)) return f;
    std::string columns;
    bool keyIsPrimary = false;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        std::string name = ColumnText(st.get(), 1);
        columns += (columns.empty() ? "" : ", ") + name;
        if (name == "key" && sqlite3_column_int(st.get(), 5) == 1) keyIsPrimary = true;
    }
    if (rc != SQLITE_DONE) return Failure(db, rc, "cannot read the schema");
    if (columns != "key, kind, value" || !keyIsPrimary)
        return OpenFailure{"its table kv has the wrong shape (columns: " + columns + ")", true};
    return std::nullopt;
}

std::optional<OpenFailure> UseWal(sqlite3* db) {
    StatementPtr st;
    if (auto f = Prepare(db, "PRAGMA journal_mode=WAL", st)) return f;
    int rc = sqlite3_step(st.get());
    if (rc != SQLITE_ROW) return Failure(db, rc, "cannot switch to write-ahead logging");
    std::string mode = ColumnText(st.get(), 0);
    if (mode != "wal")
        return OpenFailure{"cannot switch to write-ahead logging: the journal mode stays " + mode, false};
    return std::nullopt;
}

// SQLite would start its recovery on any file it opens, rebuilding the -shm index; a
// file that is plainly no database is turned away before SQLite touches it or its companions.
std::optional<OpenFailure> CheckHeader(const std::filesystem::path& file) {
    static constexpr char kHeader[] = "SQLite format 3";  // 16 bytes with the terminator
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;  // SQLite names the reason when it tries
    char head[sizeof kHeader] = {};
    in.read(head, sizeof head);
    std::streamsize got = in.gcount();
    if (got == 0) return std::nullopt;  // an empty file is an empty database
    if (got < static_cast<std::streamsize>(sizeof head) || std::memcmp(head, kHeader, sizeof head) != 0)
        return OpenFailure{"file is not a database (it does not begin with the SQLite header)", true};
    return std::nullopt;
}

std::optional<OpenFailure> Exec(sqlite3* db, const char* sql, std::string_view doing) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Failure(db, rc, doing);
    return std::nullopt;
}

}  // namespace

struct KeyValueStore::Impl {
    // Declared first, so it is released last: after the final save and the close.
    FileLock lock;
    // Declared before the statements so they are finalized before the connection closes.
    DbPtr db;
    StatementPtr remove, removeAll, begin, commit, rollback;
    std::array<StatementPtr, kUpsertSizes> upserts;  // [i] writes 2^i rows
    // Folds the WAL into the file beside the frame; destroyed before the connection.
    std::unique_ptr<WalCheckpointer> checkpointer;

    ValueMap values;
    // Entries of `values` changed since the last commit (their Slot says dirty); the
    // map's entries keep their address until erased, and DeleteKey takes them out first.
    std::vector<ValueMap::value_type*> dirty;
    KeySet deleted;             // keys removed since the last commit, not set again since
    bool clearPending = false;  // DeleteAll since the last commit
    bool commitFailing = false;
    std::size_t lastCommitWrites = 0;

    std::filesystem::path path;
    bool persistent = false;
    StoreOpenReport report;

    void Close() {
        if (checkpointer) {
            sqlite3_wal_hook(db.get(), nullptr, nullptr);
            checkpointer.reset();
        }
        for (auto& st : upserts) st.reset();
        remove.reset();
        removeAll.reset();
        begin.reset();
        commit.reset();
        rollback.reset();
        db.reset();
        values.clear();
        dirty.clear();
        deleted.clear();
    }

    std::optional<OpenFailure> Connect(const std::string& file, bool inMemory);
    std::optional<OpenFailure> LoadValues();
    void Set(std::string_view key, Value value);
    bool WritePending(std::size_t& writes);
    bool WriteRows(ValueMap::value_type* const* rows, std::size_t count);
    void ClearPending();
    std::size_t pendingCount() const { return dirty.size() + deleted.size() + (clearPending ? 1 : 0); }
    // Makes every commit so far durable while the log cannot be folded in.
    bool SyncWal();
};

std::optional<OpenFailure> KeyValueStore::Impl::Connect(const std::string& file, bool inMemory) {
    Close();
    sqlite3* raw = nullptr;
    // One thread uses the connection, so SQLite's own locking is not needed.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOMUTEX;
    if (inMemory) flags |= SQLITE_OPEN_MEMORY;
    int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    db.reset(raw);  // a handle comes back even on failure and must be closed
    if (rc != SQLITE_OK) return Failure(raw, rc, "cannot open");

    // Until the file passes its checks, closing must not fold a WAL into it: a rejected
    // file is moved aside exactly as it was found.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(raw, kOpenBusyTimeoutMs);
    if (sqlite3_db_readonly(raw, "main") == 1) return OpenFailure{"the file is write-protected", false, true};

    if (auto f = CheckIntegrity(raw)) return f;
    if (auto f = CheckSchema(raw)) return f;
    if (!inMemory) {
        if (auto f = UseWal(raw)) return f;
        if (auto f = Exec(raw, "PRAGMA synchronous=NORMAL", "cannot set synchronous mode")) return f;
    }
    if (auto f = Exec(raw, kCreateTable, "cannot create the table")) return f;
    // Taking the write lock once proves the file and its WAL can be written.
    if (auto f = Exec(raw, "BEGIN IMMEDIATE; COMMIT", "cannot write")) return f;
    if (auto f = LoadValues()) return f;

    if (auto f = Prepare(raw, "DELETE FROM kv WHERE key = ?1", remove)) return f;
    if (auto f = Prepare(raw, "DELETE FROM kv", removeAll)) return f;
    if (auto f = Prepare(raw, "BEGIN IMMEDIATE", begin)) return f;
    if (auto f = Prepare(raw, "COMMIT", commit)) return f;
    if (auto f = Prepare(raw, "ROLLBACK", rollback)) return f;

    // The frame must not stall on a lock; a failed commit is retried next frame.
    sqlite3_busy_timeout(raw, 0);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // Without a checkpointer (its connection would not open) SQLite checkpoints inside commits.
    if (!inMemory && (checkpointer = WalCheckpointer::Start(file))) checkpointer->Watch(raw);
    return std::nullopt;
}

std::optional<OpenFailure> KeyValueStore::Impl::LoadValues() {
    StatementPtr st;
    if (auto f = Prepare(db.get(), "SELECT key, kind, value FROM kv", st)) return f;
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        std::string key = ColumnText(st.get(), 0);
        int kind = sqlite3_column_int(st.get(), 1);
        int type = sqlite3_column_type(st.get(), 2);
        std::optional<Value> value;
        if (kind == static_cast<int>(Kind::Int) && type == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(st.get(), 2);
            if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
                value = static_cast<std::int32_t>(v);
        } else if (kind == static_cast<int>(Kind::Float) && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            double d = sqlite3_column_double(st.get(), 2);
            if (!std::isfinite(d) || std::fabs(d) <= std::numeric_limits<float>::max()) value = static_cast<float>(d);
        } else if (kind == static_cast<int>(Kind::Float) && type == SQLITE_NULL) {
            value = std::numeric_limits<float>::quiet_NaN();  // SQLite keeps NaN as NULL
        } else if (kind == static_cast<int>(Kind::String) && type == SQLITE_TEXT) {
            value = ColumnText(st.get(), 2);
        }
        if (!value) {
            // One bad row does not cost the others; it stays in the file until overwritten.
            Log::Warning("KeyValueStore: " + path.string() + ": ignoring key \"" + key + "\": kind " +
                         std::to_string(kind) + " with a value that does not fit it");
            continue;
        }
        values.emplace(std::move(key), Slot{std::move(*value)});
    }
    if (rc != SQLITE_DONE) return Failure(db.get(), rc, "cannot read the values");
    return std::nullopt;
}

void KeyValueStore::Impl::Set(std::string_view key, Value value) {
    auto it = values.find(key);
    if (it == values.end()) {
        it = values.emplace(std::string(key), Slot{std::move(value)}).first;
        if (!deleted.empty()) deleted.erase(it->first);  // the write replaces the delete
    } else {
        if (it->second.value == value) return;
        it->second.value = std::move(value);
        if (it->second.dirty) return;
    }
    it->second.dirty = true;
    dirty.push_back(&*it);
}

bool KeyValueStore::Impl::WriteRows(ValueMap::value_type* const* rows, std::size_t count) {
    std::size_t size = 0;
    while ((std::size_t{2} << size) <= count) ++size;  // count holds 2^size rows, the largest power in it
    StatementPtr& st = upserts[size];
    if (!st && Prepare(db.get(), UpsertSql(std::size_t{1} << size).c_str(), st)) return false;
    sqlite3_stmt* raw = st.get();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& key = rows[i]->first;
        const Value& v = rows[i]->second.value;
        const int at = static_cast<int>(3 * i);
        sqlite3_bind_text64(raw, at + 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_int(raw, at + 2, static_cast<int>(v.index()) + 1);
        if (const auto* n = std::get_if<std::int32_t>(&v)) {
            sqlite3_bind_int(raw, at + 3, *n);
        } else if (const auto* f = std::get_if<float>(&v)) {
            if (std::isnan(*f)) sqlite3_bind_null(raw, at + 3);
            else sqlite3_bind_double(raw, at + 3, *f);
        } else {
            const auto& text = std::get<std::string>(v);
            sqlite3_bind_text64(raw, at + 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
    }
    return Run(raw) == SQLITE_OK;
}

bool KeyValueStore::Impl::WritePending(std::size_t& writes) {
    if (Run(begin.get()) != SQLITE_OK) return false;
    if (clearPending) {
        if (Run(removeAll.get()) != SQLITE_OK) return false;
        ++writes;
    }
    for (const std::string& key : deleted) {
        sqlite3_bind_text64(remove.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (Run(remove.get()) != SQLITE_OK) return false;
        ++writes;
    }
    // One statement per binary digit of the count: 50 rows go as 32 + 16 + 2.
    for (std::size_t done = 0; done < dirty.size();) {
        std::size_t rows = kLargestUpsert;
        while (rows > dirty.size() - done) rows /= 2;
        if (!WriteRows(dirty.data() + done, rows)) return false;
        done += rows;
        writes += rows;
    }
    return Run(commit.get()) == SQLITE_OK;
}

void KeyValueStore::Impl::ClearPending() {
    for (auto* entry : dirty) entry->second.dirty = false;
    dirty.clear();
    deleted.clear();
    clearPending = false;
}

bool KeyValueStore::Impl::SyncWal() {
    sqlite3_file* wal = nullptr;
    if (sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &wal) != SQLITE_OK || !wal ||
        !wal->pMethods)
        return false;
    return wal->pMethods->xSync(wal, SQLITE_SYNC_NORMAL) == SQLITE_OK;
}

KeyValueStore::KeyValueStore() : impl_(std::make_unique<Impl>()) {}

KeyValueStore::~KeyValueStore() {
    if (!impl_->db) return;
    Save();
    impl_->Close();  // the checkpointer goes first, so the writer's close folds the log in
}

namespace {

void LogFallback(const std::filesystem::path& file, const std::string& reason) {
    Log::Error("KeyValueStore: cannot use " + file.string() + ": " + reason +
               "; the values of this run are kept in memory only");
}

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::OpenInMemory() {
    std::unique_ptr<KeyValueStore> store(new KeyValueStore());
    Impl& s = *store->impl_;
    if (auto f = s.Connect(":memory:", true)) {
        // Without SQLite the values still live in the map; commits only count.
        Log::Error("KeyValueStore: cannot start an in-memory database: " + f->reason);
        s.Close();
    }
    return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::ReadSnapshot(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = file.string() + " is not a file";
        return nullptr;
    }
    std::unique_ptr<KeyValueStore> store(new KeyValueStore());
    Impl& s = *store->impl_;
    s.path = file;
    if (auto f = CheckHeader(file)) {
        error = file.string() + ": " + f->reason;
        return nullptr;
    }
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    s.db.reset(raw);
    std::optional<OpenFailure> failure;
    if (rc != SQLITE_OK) failure = Failure(raw, rc, "cannot open");
    if (!failure) failure = CheckIntegrity(raw);
    if (!failure) failure = CheckSchema(raw);
    if (!failure) failure = s.LoadValues();
    if (failure) {
        error = file.string() + ": " + failure->reason;
        return nullptr;
    }
    s.db.reset();  // the values stay; the file is not kept open
    return store;
}

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::filesystem::path& file) {
    auto fallback = [&file](const std::string& reason, std::filesystem::path movedTo = {}) {
        LogFallback(file, reason);
        auto store = OpenInMemory();
        store->impl_->path = file;
        store->impl_->report = {StoreOpenStatus::InMemory, std::move(movedTo), reason};
        return store;
    };
    // The file is left exactly as it is: it is healthy, only not ours to use now.
    auto untouched = [&file](StoreOpenStatus status, const std::string& reason) {
        Log::Error("KeyValueStore: cannot use " + file.string() + ": " + reason +
                   "; the file is left as it is and the values of this run are kept in memory only");
        auto store = OpenInMemory();
        store->impl_->path = file;
        store->impl_->report = {status, {}, reason};
        return store;
    };
    if (file.empty()) return fallback("no file was named");

    std::error_code ec;
    std::filesystem::path parent = file.parent_path();
    if (!parent.empty() && !std::filesystem::is_directory(parent, ec)) {
        std::filesystem::create_directories(parent, ec);
        if (ec) return fallback("cannot create its folder: " + ec.message());
    }
    auto type = std::filesystem::status(file, ec).type();
    if (type == std::filesystem::file_type::directory) return fallback("it is a folder, not a file");
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular &&
        type != std::filesystem::file_type::unknown)
        return fallback("it is not a regular file");

    if (auto denied = CheckAccess(file)) return untouched(StoreOpenStatus::NoPermission, denied->reason);

    std::unique_ptr<KeyValueStore> store(new KeyValueStore());
    Impl& s = *store->impl_;
    bool busy = false;
    if (auto f = TakeLock(file, s.lock, busy)) {
        if (busy) return untouched(StoreOpenStatus::Locked, f->reason);
        if (f->permission) return untouched(StoreOpenStatus::NoPermission, f->reason);
        return fallback(f->reason);
    }
    s.path = file;
    s.persistent = true;
    std::optional<OpenFailure> failure = CheckHeader(file);
    if (!failure) failure = s.Connect(file.string(), false);
    if (!failure) return store;
    s.Close();
    if (failure->permission) return untouched(StoreOpenStatus::NoPermission, failure->reason);

    if (!failure->moveAside || !std::filesystem::exists(file, ec)) return fallback(failure->reason);
    DamagedFile::MoveResult moved = DamagedFile::MoveAside(file, std::time(nullptr));
    if (!moved.moved) return fallback(failure->reason + "; it could not be moved aside: " + moved.error);
    Log::Error("KeyValueStore: cannot use " + file.string() + ": " + failure->reason + "; moved it aside to " +
               moved.movedTo.string() + " and started a new store");

    if (auto again = s.Connect(file.string(), false)) {
        s.Close();
        return fallback(failure->reason + "; a new file failed too: " + again->reason, moved.movedTo);
    }
    s.report = {StoreOpenStatus::MovedAside, moved.movedTo, failure->reason};
    return store;
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return defaultValue;
    const auto* v = std::get_if<std::int32_t>(&it->second.value);
    return v ? *v : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return defaultValue;
    const auto* v = std::get_if<float>(&it->second.value);
    return v ? *v : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return std::string(defaultValue);
    const auto* v = std::get_if<std::string>(&it->second.value);
    return v ? *v : std::string(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const { return impl_->values.contains(key); }

std::optional<KeyValueStore::Kind> KeyValueStore::KindOf(std::string_view key) const {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return std::nullopt;
    return static_cast<Kind>(it->second.value.index() + 1);
}

std::size_t KeyValueStore::size() const { return impl_->values.size(); }

std::vector<std::string> KeyValueStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(impl_->values.size());
    for (const auto& [key, value] : impl_->values) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

void KeyValueStore::SetInt(std::string_view key, std::int32_t value) { impl_->Set(key, value); }
void KeyValueStore::SetFloat(std::string_view key, float value) { impl_->Set(key, value); }
void KeyValueStore::SetString(std::string_view key, std::string_view value) { impl_->Set(key, std::string(value)); }

void KeyValueStore::DeleteKey(std::string_view key) {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return;  // not in memory means not in the file once pending work is done
    if (it->second.dirty) std::erase(impl_->dirty, &*it);  // rare: a key changed and removed in one frame
    auto node = impl_->values.extract(it);
    impl_->deleted.insert(std::move(node.key()));
}

void KeyValueStore::DeleteAll() {
    impl_->values.clear();
    impl_->dirty.clear();
    impl_->deleted.clear();
    impl_->clearPending = true;
}

bool KeyValueStore::ReplaceWith(const KeyValueStore& other) {
    DeleteAll();
    for (const auto& [key, slot] : other.impl_->values) impl_->Set(key, slot.value);
    return Save();
}

bool KeyValueStore::CommitFrame() {
    Impl& s = *impl_;
    s.lastCommitWrites = 0;
    if (!s.clearPending && s.dirty.empty() && s.deleted.empty()) return true;

    std::size_t writes = 0;
    if (s.db) {
        if (!s.WritePending(writes)) {
            std::string message = sqlite3_errmsg(s.db.get());
            if (!sqlite3_get_autocommit(s.db.get())) Run(s.rollback.get());
            if (!s.commitFailing)
                Log::Error("KeyValueStore: cannot write " + s.path.string() + ": " + message +
                           "; the changes stay pending and are tried again at the next commit");
            s.commitFailing = true;
            return false;
        }
    } else {
        writes = s.pendingCount();
    }
    if (s.commitFailing) Log::Info("KeyValueStore: writing " + s.path.string() + " works again");
    s.commitFailing = false;
    s.ClearPending();
    s.lastCommitWrites = writes;
    return true;
}

bool KeyValueStore::Save() {
    bool committed = CommitFrame();
    Impl& s = *impl_;
    if (!s.db || !s.persistent) return committed;
    std::unique_lock<std::mutex> hold;
    if (s.checkpointer) hold = s.checkpointer->Hold();  // one checkpoint at a time
    int rc = sqlite3_wal_checkpoint_v2(s.db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    // A reader still on an older snapshot (a backup being copied) keeps the newest pages
    // in the log: synced there they are as durable, and a later checkpoint folds them in.
    if (rc == SQLITE_BUSY && s.SyncWal()) return committed;
    if (rc != SQLITE_OK) {
        Log::Error("KeyValueStore: cannot checkpoint " + s.path.string() + ": " + sqlite3_errmsg(s.db.get()));
        return false;
    }
    return committed;
}

bool KeyValueStore::Flush() {
    Impl& s = *impl_;
    if (!s.checkpointer) return Save();
    const bool committed = CommitFrame();
    s.checkpointer->RequestDurable();
    return committed;
}

std::size_t KeyValueStore::lastCommitWrites() const { return impl_->lastCommitWrites; }
std::size_t KeyValueStore::pendingWrites() const { return impl_->pendingCount(); }
const std::filesystem::path& KeyValueStore::path() const { return impl_->path; }
bool KeyValueStore::isPersistent() const { return impl_->persistent && impl_->db != nullptr; }
const StoreOpenReport& KeyValueStore::openReport() const { return impl_->report; }
sqlite3* KeyValueStore::database() { return impl_->db.get(); }

}  // namespace engine
