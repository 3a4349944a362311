// The progress store and the settings file in the browser: the game reads an
// in-memory copy, and each commit goes to IndexedDB (pre.js) as records.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/settings/settings.hpp"
#include "platform/web/browser_loop.hpp"
#include "platform/web/store_records.hpp"
#include "platform/web/synced_store.hpp"

namespace engine::web {
namespace {

SyncedStore* live_store = nullptr;  // the game's store, for what other tabs commit

EM_JS(void, commit_records, (const char* json), { Module["saves"].commit(JSON.parse(UTF8ToString(json))); });
EM_JS(int, loaded_length, (), { return lengthBytesUTF8(JSON.stringify(Module["saves"].loaded)) + 1; });
EM_JS(void, loaded_copy, (char* out, int size), {
    stringToUTF8(JSON.stringify(Module["saves"].loaded), out, size);
    Module["saves"].loaded = [];
    Module["saves"].live = true;
});
EM_JS(int, legacy_file, (), { return Module["saves"].legacy ? 1 : 0; });
EM_JS(void, save_settings_file, (), { Module["saves"].saveSettings(); });

void apply_records(SyncedStore& store, const nlohmann::json& records) {
    std::vector<std::string> problems;
    for (const StoreWrite& w : from_records(records, problems)) store.apply_remote(w);
    for (const std::string& p : problems) std::fprintf(stderr, "saves (IndexedDB): %s\n", p.c_str());
}

std::string loaded_records() {
    std::string text(std::size_t(loaded_length()), '\0');
    loaded_copy(text.data(), int(text.size()));
    text.resize(text.find('\0'));
    return text;
}

// An earlier build's SQLite file: its rows carried over as one commit. The
// file itself stays in IDBFS's database, untouched.
void carry_over_legacy(SyncedStore& store, const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "saves: cannot read the earlier progress file %s: %s\n", path.c_str(),
                     db ? sqlite3_errmsg(db) : "cannot open");
        sqlite3_close(db);
        return;
    }
    sqlite3_stmt* rows = nullptr;
    int carried = 0;
    StoreGroup group(store);
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM progress", -1, &rows, nullptr) == SQLITE_OK) {
        while (sqlite3_step(rows) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
            if (!key) continue;
            switch (sqlite3_column_int(rows, 1)) {  // the file's kinds: 0 int, 1 float, 2 string
                case 0: store.set_int(key, sqlite3_column_int(rows, 2)); break;
                case 1: store.set_float(key, float(sqlite3_column_double(rows, 2))); break;
                case 2: {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, 2));
                    store.set_string(key, text ? text : "");
                    break;
                }
                default: continue;
            }
            ++carried;
        }
    } else {
        std::fprintf(stderr, "saves: the earlier progress file %s has no progress table: %s\n", path.c_str(),
                     sqlite3_errmsg(db));
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    std::printf("saves: carried %d keys over from the earlier progress file\n", carried);  // news, not an error
}

}  // namespace

std::unique_ptr<ProgressStore> keep_in_browser(std::unique_ptr<ProgressStore> opened) {
    opened.reset();  // only an earlier build's file is read, below
    const char* env = std::getenv("GAME_STORE");  // pre.js put it there
    const std::string path = env ? env : "";
    auto store = std::make_unique<SyncedStore>(make_memory_store(), std::function<void()>());
    store->set_commit([](const std::vector<StoreWrite>& writes) { commit_records(to_records(writes).dump().c_str()); });
    apply_records(*store, nlohmann::json::parse(loaded_records(), nullptr, false));
    if (legacy_file() && !path.empty()) carry_over_legacy(*store, path);
    live_store = store.get();
    return store;
}

void save_settings() { save_settings_file(); }

}  // namespace engine::web

extern "C" {

/// Another tab committed these records (a JSON array).
EMSCRIPTEN_KEEPALIVE void web_saves_heard(const char* records) {
    if (!engine::web::live_store || !records) return;
    engine::web::apply_records(*engine::web::live_store, nlohmann::json::parse(records, nullptr, false));
}

/// Another tab changed the settings: pre.js has written the file; read it again.
EMSCRIPTEN_KEEPALIVE void web_settings_heard() {
    const std::string path = engine::settings::current_path();
    if (path.empty()) return;
    engine::settings::use(engine::settings::load(path), path);  // a new revision: the game applies it
}

}  // extern "C"

#endif  // __EMSCRIPTEN__
