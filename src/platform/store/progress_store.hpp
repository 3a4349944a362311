#pragma once
// The progress store: a lasting map from text keys to int, float or string values.
//
// A missing key reads as 0, 0.0f or "" by the type asked for; a key stored with
// another type also reads as missing. Every write is committed before it returns,
// except inside a group (`StoreGroup`), whose writes are committed together at its end.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class ProgressStore {
public:
    virtual ~ProgressStore() = default;

    virtual int get_int(std::string_view key) const = 0;
    virtual float get_float(std::string_view key) const = 0;
    virtual std::string get_string(std::string_view key) const = 0;
    virtual void set_int(std::string_view key, int value) = 0;
    virtual void set_float(std::string_view key, float value) = 0;
    virtual void set_string(std::string_view key, std::string_view value) = 0;
    virtual bool has_key(std::string_view key) const = 0;

    /// @brief Takes a copy of the saved progress to fall back on if the file is ever damaged.
    /// The game calls it after each level exit and each purchase. Returns true if a copy was
    /// taken; a store with nothing lasting to copy does nothing.
    virtual bool backup() { return false; }

    /// @brief Writes between begin_group() and the matching end_group() commit together:
    /// all of them or none. Reads inside the group see each write at once. Groups nest;
    /// only the outermost end_group() commits. Use `StoreGroup` rather than calling these.
    virtual void begin_group() {}
    virtual void end_group() {}
};

/// @brief Holds one group of writes open for its lifetime (a level exit, a purchase).
class StoreGroup {
public:
    explicit StoreGroup(ProgressStore& store) : store_(store) { store_.begin_group(); }
    ~StoreGroup() { store_.end_group(); }
    StoreGroup(const StoreGroup&) = delete;
    StoreGroup& operator=(const StoreGroup&) = delete;

private:
    ProgressStore& store_;
};

/// @brief A store that lives only in memory (tests, and the fallback when no file can be used).
std::unique_ptr<ProgressStore> make_memory_store();

/// @brief Opens (or creates) the SQLite store at `path`.
///
/// `backup()` keeps two copies beside it, `<path>.bak1` (the newer) and `<path>.bak2`.
/// A file that cannot be read, fails its integrity check or belongs to something else
/// is moved aside (with its -wal and -shm files) under a new name, never deleted; a
/// message naming the file and the problem goes to stderr and the newest backup that
/// passes its check takes its place, else a fresh store. A missing file, or a 0-byte
/// one, with a backup beside it is restored too. A sound file that cannot be written
/// (read-only file, folder or mount), or one another running game holds (`<path>.lock`),
/// is left as it is and the game goes on with a memory store holding its progress, as
/// it does when no file can be written at all. Never returns null.
std::unique_ptr<ProgressStore> open_sqlite_store(const std::string& path);

/// @brief The store's path: `--store` wins, then $GAME_STORE, then
/// $XDG_DATA_HOME (or ~/.local/share) + "/skyrunner/progress.db".
std::string default_store_path();

}  // namespace engine
