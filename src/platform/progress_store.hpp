#pragma once
// The progress store: a lasting map from text keys to int, float or string values.
//
// A missing key reads as 0, 0.0f or "" by the type asked for; a key stored with
// another type also reads as missing. Every write is committed before it returns.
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
};

/// @brief A store that lives only in memory (tests, and the fallback when no file can be used).
std::unique_ptr<ProgressStore> make_memory_store();

/// @brief Opens (or creates) the SQLite store at `path`.
///
/// A file that cannot be opened or fails its integrity check is moved aside (with its
/// -wal and -shm files) under a new name, never deleted; a message naming the file and
/// the problem goes to stderr and a fresh store is created in its place. If even that
/// fails, the game goes on with a memory store. Never returns null.
std::unique_ptr<ProgressStore> open_sqlite_store(const std::string& path);

/// @brief The store's path: `--store` wins, then $GAME_STORE, then
/// $XDG_DATA_HOME (or ~/.local/share) + "/skyrunner/progress.db".
std::string default_store_path();

}  // namespace engine
