#pragma once
// Helpers for the store reliability tests: a throw-away folder, raw file bytes, and a
// look at a store file through a connection of its own, as another program would have.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <variant>

namespace test {

namespace fs = std::filesystem;

class TempDir {
public:
    explicit TempDir(const char* prefix = "reliability") {
        std::string pattern = (fs::path(testing::TempDir()) / (std::string(prefix) + "_XXXXXX")).string();
        const char* made = mkdtemp(pattern.data());
        EXPECT_NE(made, nullptr) << "mkdtemp failed for " << pattern;
        path_ = made ? made : pattern;
    }
    ~TempDir() {
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

inline std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void write_bytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// @brief A stored value as the store keeps it: int, float or string.
using StoredValue = std::variant<int, float, std::string>;
using StoredRows = std::map<std::string, StoredValue>;

/// @brief What a second connection sees: PRAGMA integrity_check's verdict ("ok" when sound)
/// and, if it is sound, every row of the progress table.
struct FileLook {
    std::string integrity;
    StoredRows rows;
};

/// `keep_wal` closes without checkpointing, so a -wal left by a crash stays for the next opener.
inline FileLook look_at(const fs::path& path, int open_flags = SQLITE_OPEN_READWRITE, bool keep_wal = false) {
    FileLook look;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, open_flags, nullptr) != SQLITE_OK) {
        look.integrity = std::string("cannot open: ") + sqlite3_errmsg(db);
        sqlite3_close(db);
        return look;
    }
    if (keep_wal) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_stmt* stmt = nullptr;
    auto text = [&](int column) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return t ? std::string(t, size_t(sqlite3_column_bytes(stmt, column))) : std::string();
    };
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) look.integrity += (look.integrity.empty() ? "" : " ") + text(0);
    } else {
        look.integrity = sqlite3_errmsg(db);
    }
    sqlite3_finalize(stmt);
    if (look.integrity == "ok" &&
        sqlite3_prepare_v2(db, "SELECT key, kind, value FROM progress", -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const std::string key = text(0);
            switch (sqlite3_column_int(stmt, 1)) {
                case 0: look.rows[key] = sqlite3_column_int(stmt, 2); break;
                case 1: look.rows[key] = float(sqlite3_column_double(stmt, 2)); break;
                default: look.rows[key] = text(2); break;
            }
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return look;
}

inline std::string describe(const StoredValue& v) {
    if (const int* i = std::get_if<int>(&v)) return "int " + std::to_string(*i);
    if (const float* f = std::get_if<float>(&v)) return "float " + std::to_string(*f);
    return "string '" + std::get<std::string>(v) + "'";
}

}  // namespace test
