#pragma once
// Reading and writing the game's own files safely: every read has a size cap, every
// write goes to a fresh file beside the target and is renamed over it, and every
// problem comes back as one line naming the file.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::files {

enum class ReadStatus { ok, missing, refused };

/// @brief Reads all of `path` if it is at most `cap` bytes. Never reads more than `cap` + 1
/// bytes, so /dev/zero or a huge file is refused, not loaded. Nothing at `path` is
/// `missing` (error empty); a folder, a link loop, a file too large or unreadable is
/// `refused` with "<path>: <why>".
ReadStatus read_bounded(const std::string& path, std::size_t cap, std::string& text, std::string& error);

/// @brief "2 MB", "64 KB" or "100 bytes": a cap as messages show it.
std::string size_text(std::size_t bytes);

/// @brief Writes `bytes` as the file `path`: into a new file made beside it (never an
/// existing file, never through a link), synced, then renamed over `path`. A folder or
/// another non-regular file at `path` is refused; so is a name with a NUL byte. A crash
/// leaves `path` as it was or whole. "" or "<path>: <why>".
std::string write_replacing(const std::string& path, std::string_view bytes);

/// @brief Makes a new file beside `path` (mkstemp in the same folder), renames it to
/// `path` and hands back its descriptor, open for writing: for a file written as it goes
/// (a recording). -1 with `error` set on a problem.
int create_replacing(const std::string& path, std::string& error);

}  // namespace engine::files
