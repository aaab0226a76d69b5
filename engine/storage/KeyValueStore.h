#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace engine {

/// How Open found the file it was given.
enum class StoreOpenStatus {
    Opened,      // the file was healthy or new, and holds the store
    MovedAside,  // the file could not be used; it was moved aside and a new file holds the store
    InMemory,    // no file could be used; the values live until the program ends
    // The two below leave the file exactly as it was and keep the values of this run in
    // memory, starting empty: the file is healthy, so the program should not play on it.
    NoPermission,  // the file or its folder may not be written (or read) by this user
    Locked,        // another store, in this or another program, holds the file
};

struct StoreOpenReport {
    StoreOpenStatus status = StoreOpenStatus::Opened;
    std::filesystem::path movedTo;  // the damaged file's new name (MovedAside only)
    std::string reason;             // why the file was not used as it was; empty when Opened
};

/// The persistent key-value store the game's saved values live in: a 32-bit integer,
/// a float or a string under each string key, like a phone's preference store.
///
/// Every value is held in memory from Open on, so reads never touch the disk. Writes
/// change the memory at once and are kept as pending until CommitFrame writes all of
/// them as one SQLite transaction; a key changed several times in between is written
/// once, in multi-row statements prepared once. The file is in WAL mode with
/// synchronous=NORMAL: a killed process loses at most the changes since the last commit,
/// and a power cut at most the last commits, never the file. The checkpoints SQLite would
/// run inside a commit once the log is long run on a thread of their own
/// (WalCheckpointer). Save adds a durable checkpoint (pause, quit, the periodic flush).
///
/// Each key holds one kind. Setting a key with another kind replaces value and kind;
/// reading a key with a getter of another kind answers the getter's default, as if the
/// key were missing (HasKey still says it is there).
///
/// Main thread only (the checkpointer's thread has a connection of its own).
class KeyValueStore {
public:
    enum class Kind : int { Int = 1, Float = 2, String = 3 };  // stored in the file's kind column

    /// Opens or creates the store in `file`, creating its folder if missing. Never
    /// fails: a file that is damaged, foreign or unopenable is moved aside (see
    /// DamagedFile) and a new one started; when even that is impossible the store lives
    /// in memory. Both are logged as errors naming the file and the reason, and told by
    /// openReport(). A path that is a folder or another non-file is left untouched.
    ///
    /// A file that is healthy but may not be written, or that lies in a folder that may
    /// not be written, is never moved aside: the status is NoPermission. The store
    /// holds an advisory lock (flock) on "<file>.lock" for its whole life, so a second
    /// store on the same file, in any process, gets Locked and touches nothing; the
    /// kernel drops the lock with the process, so a killed run leaves none behind.
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file);

    /// A store with no file, for tests and tools.
    static std::unique_ptr<KeyValueStore> OpenInMemory();

    /// The values of a store file, read without writing a byte of it or taking its lock
    /// (a backup, a file to restore): a store with no file holding them. Nothing, with
    /// the reason in `error`, when the file is missing, damaged or not one of ours.
    static std::unique_ptr<KeyValueStore> ReadSnapshot(const std::filesystem::path& file, std::string& error);

    /// Commits and checkpoints what is pending.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;
    /// The kind a key holds, or nothing when it is missing.
    std::optional<Kind> KindOf(std::string_view key) const;
    std::size_t size() const;
    /// Every key, sorted.
    std::vector<std::string> Keys() const;

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    /// Empties the store; the file follows at the next commit, with the keys set after
    /// this call in the same transaction.
    void DeleteAll();
    /// Makes this store hold exactly the values of `other`, committed and made durable
    /// with Save; false when the save failed (the values stay pending, as for CommitFrame).
    bool ReplaceWith(const KeyValueStore& other);

    /// Writes every change since the last successful commit as one transaction. On
    /// failure (disk full, file locked by another program) nothing is written, the
    /// error is logged once until a commit succeeds again, the changes stay pending for
    /// the next call, and the answer is false.
    bool CommitFrame();
    /// CommitFrame, then a checkpoint that makes everything committed durable (the WAL
    /// is synced, copied into the file, synced and truncated; while a reader such as a
    /// backup holds an older snapshot, the WAL is synced and the rest waits for a later
    /// checkpoint). False when either fails.
    bool Save();

    /// Save for a running game (the periodic flush): CommitFrame, then the checkpoint
    /// runs beside the frame on the checkpointer's thread, leaving everything committed
    /// durable a moment later; Save itself where the store has no checkpointer. False
    /// when the commit failed.
    bool Flush();

    /// Rows the last CommitFrame wrote: one per key written or deleted, plus one for a
    /// DeleteAll. 0 when nothing was pending or the commit failed.
    std::size_t lastCommitWrites() const;
    /// Keys (and a DeleteAll) waiting for the next commit.
    std::size_t pendingWrites() const;

    /// The file asked for at Open; empty for OpenInMemory.
    const std::filesystem::path& path() const;
    /// False when values are not written to any file.
    bool isPersistent() const;
    const StoreOpenReport& openReport() const;
    /// The SQLite connection holding the file, for the online backup; null when the
    /// store has no database.
    sqlite3* database();

private:
    struct Impl;
    KeyValueStore();
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
