#include "platform/scene_files/json_file.hpp"

#include <cctype>

#include "platform/files/bounded_files.hpp"

namespace engine {

using nlohmann::json;

namespace {
std::string at(const std::string& display, std::string_view text, std::size_t offset) {
    TextPosition p = text_position(text, offset);
    return display + ":" + std::to_string(p.line) + ":" + std::to_string(p.column) + ": ";
}

// Checked before parsing, so depth never reaches code that recurses over the tree.
bool check_nesting(std::string_view text, const std::string& display, std::string& error) {
    int depth = 0;
    bool in_string = false, escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (in_string) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '{' || c == '[') {
            if (++depth > kMaxDataNesting) {
                error = at(display, text, i) + "nested deeper than " + std::to_string(kMaxDataNesting) + " levels";
                return false;
            }
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return true;
}

// nlohmann's message without its "[json.exception...] parse error at line L, column C: " prefix.
std::string problem_of(const json::parse_error& e) {
    std::string what = e.what();
    auto p = what.find("parse error");
    if (p != std::string::npos) {
        auto colon = what.find(": ", p);
        if (colon != std::string::npos) return what.substr(colon + 2);
    }
    return what;
}
}  // namespace

TextPosition text_position(std::string_view text, std::size_t offset) {
    TextPosition p;
    if (offset > text.size()) offset = text.size();
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++p.line;
            p.column = 1;
        } else {
            ++p.column;
        }
    }
    return p;
}

bool parse_json_text(std::string_view text, const std::string& display, json& out, std::string& error) {
    if (text.size() > kMaxDataFileBytes) {
        error = display + ": larger than " + std::to_string(kMaxDataFileBytes / (1024 * 1024)) + " MB";
        return false;
    }
    if (!check_nesting(text, display, error)) return false;
    try {
        out = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        // e.byte counts the characters read, so the culprit is the one before it;
        // a token cut short by a line end is reported where the token stands.
        std::size_t i = e.byte > 0 ? e.byte - 1 : 0;
        if (i >= text.size()) i = text.empty() ? 0 : text.size() - 1;
        while (i > 0 && std::isspace(static_cast<unsigned char>(text[i]))) --i;
        error = at(display, text, text.empty() ? 0 : i) + problem_of(e);
        return false;
    } catch (const json::exception& e) {
        // A number beyond double's range (out_of_range 406) carries no position.
        std::string what = e.what();
        const auto bracket = what.find("] ");
        error = display + ": " + (bracket == std::string::npos ? what : what.substr(bracket + 2));
        return false;
    }
    return true;
}

ReadStatus read_json_file(const std::string& path, const std::string& display, json& out, std::string& error) {
    std::string text;
    switch (files::read_bounded(path, kMaxDataFileBytes, text, error)) {
        case files::ReadStatus::ok: break;
        case files::ReadStatus::missing: return ReadStatus::missing;
        case files::ReadStatus::refused:
            // Named as the caller names the file, with the reason read_bounded gave.
            if (error.compare(0, path.size(), path) == 0) error = display + error.substr(path.size());
            return ReadStatus::refused;
    }
    return parse_json_text(text, display, out, error) ? ReadStatus::ok : ReadStatus::refused;
}

}  // namespace engine
