#pragma once
// Reading the game's JSON data files with limits a hostile file cannot get past,
// and syntax errors reported as file:line:column.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

constexpr std::size_t kMaxDataFileBytes = 8 * 1024 * 1024;
constexpr int kMaxDataNesting = 64;  ///< arrays and objects inside each other

struct TextPosition {
    int line = 1;    ///< 1-based
    int column = 1;  ///< 1-based, in bytes
};

/// @brief The line and column of the byte at `offset` (clamped to the text).
TextPosition text_position(std::string_view text, std::size_t offset);

/// @brief Parses JSON text. On failure returns false and sets `error` to
/// "<display>:<line>:<column>: <problem>".
bool parse_json_text(std::string_view text, const std::string& display, nlohmann::json& out, std::string& error);

enum class ReadStatus { ok, missing, refused };

/// @brief Reads and parses a data file (`display` names it in messages). A
/// missing file is reported as such and leaves `error` empty.
ReadStatus read_json_file(const std::string& path, const std::string& display, nlohmann::json& out,
                          std::string& error);

}  // namespace engine
