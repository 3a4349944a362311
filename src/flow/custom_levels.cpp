/*
 * Finds the player's maps, opens them as scenes and keeps a custom level from writing progress.
 * open() records scene index and name in a list on a persistent object of the world; name_of()
 * looks an index up there, and playing() asks it about the active scene of the current world. The
 * wrapper from without_progress() calls playing() again for writes of progress keys, so entering
 * or leaving a custom level switches the filter without touching the store.
 */
#include "flow/custom_levels.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <system_error>

#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"

namespace game::custom_levels {

namespace {

namespace fs = std::filesystem;

// The maps opened as custom levels in one world, by scene index: kept on a
// persistent object of that world, so that they go with it.
struct custom_level_list : engine::Behaviour {
    std::map<int, std::string> levels;
};
constexpr const char* kListObject = "custom_levels_opened";

// Null until the first open() in this world; callers take that as "no custom levels".
custom_level_list* opened(const engine::World& world) {
    engine::GameObject* o = world.find_any(kListObject).get();
    return o ? o->get<custom_level_list>() : nullptr;
}

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

class ProgressGuard : public engine::ProgressStore {
public:
    explicit ProgressGuard(std::unique_ptr<engine::ProgressStore> inner) : inner_(std::move(inner)) {}

    // Reads are not filtered: a custom level sees the real progress, and after a dropped write the
    // old value is still what comes back.
    int get_int(std::string_view key) const override { return inner_->get_int(key); }
    float get_float(std::string_view key) const override { return inner_->get_float(key); }
    std::string get_string(std::string_view key) const override { return inner_->get_string(key); }
    void set_int(std::string_view key, int value) override {
        if (kept(key)) inner_->set_int(key, value);
    }
    void set_float(std::string_view key, float value) override {
        if (kept(key)) inner_->set_float(key, value);
    }
    void set_string(std::string_view key, std::string_view value) override {
        if (kept(key)) inner_->set_string(key, value);
    }
    bool has_key(std::string_view key) const override { return inner_->has_key(key); }
    bool backup() override { return inner_->backup(); }
    void begin_group() override { inner_->begin_group(); }
    void end_group() override { inner_->end_group(); }

private:
    // The key is tested first, so playing() is asked only for progress keys. During a custom level
    // "money" is dropped while "mute" is written; in any other scene both are written.
    static bool kept(std::string_view key) { return !is_progress_key(key) || !playing(); }
    std::unique_ptr<engine::ProgressStore> inner_;
};

}  // namespace

std::string folder() {
    std::string data_home = env("XDG_DATA_HOME");
    if (data_home.empty() || data_home.front() != '/') {  // a relative one is invalid under the XDG rules
        const std::string home = env("HOME");
        // Without HOME the folder ends up relative to the working directory.
        data_home = (home.empty() ? std::string(".") : home) + "/.local/share";
    }
    return data_home + "/skyrunner/levels";
}

std::vector<std::string> list() {
    std::vector<std::string> out;
    std::error_code ec;
    // The error_code overloads keep a missing folder from throwing: `ec` is set, the loop body
    // never runs and the list comes back empty.
    for (fs::directory_iterator it(folder(), ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".tmj" && it->is_regular_file(ec)) out.push_back(it->path().string());
    // Directory iteration has no defined order. The paths share one folder, so sorting them whole
    // sorts by file name.
    std::sort(out.begin(), out.end());
    return out;
}

int open(engine::World& world, const std::string& path) {
    // A file called just ".tmj" has no extension for std::filesystem and is refused too. Recorded
    // names are therefore never empty, which playing() relies on to tell a custom level from other
    // scenes.
    if (fs::path(path).extension() != ".tmj") return -1;
    const int index = world.scene_index(path);
    if (index < 0) return -1;
    custom_level_list* list = opened(world);
    if (!list) {
        engine::GameObject& o = world.create(kListObject);
        o.make_persistent();
        list = &o.add<custom_level_list>();
    }
    // Opening a map again under the same index only rewrites its entry. A path ending in
    // "cave.tmj" is stored as "cave".
    list->levels[index] = fs::path(path).stem().string();
    return index;
}

std::string name_of(const engine::World& world, int scene) {
    const custom_level_list* list = opened(world);
    // Without a list this iterator is a mere placeholder; the return tests `list` first and so
    // never compares or reads it.
    auto it = list ? list->levels.find(scene) : std::map<int, std::string>::const_iterator();
    return list && it != list->levels.end() ? it->second : std::string();
}

bool playing() {
    const engine::World* w = engine::World::current();
    return w && !name_of(*w, w->active_scene()).empty();
}

bool is_progress_key(std::string_view key) {
    // Has to come before the "_level" search: a map named "my_level" records
    // "best_time.custom.my_level", which would otherwise count as progress and be lost.
    if (key.rfind("best_time.", 0) == 0) return false;  // the one thing a custom level keeps
    if (key == "zones_unlocked" || key == "money") return true;
    if (key.rfind("complete", 0) == 0) return true;
    // The level keys the exits and bosses write: "zone01_level2" (and "_level991" where no zone was picked).
    return key.find("_level") != std::string_view::npos;
}

std::unique_ptr<engine::ProgressStore> without_progress(std::unique_ptr<engine::ProgressStore> inner) {
    return std::make_unique<ProgressGuard>(std::move(inner));
}

}  // namespace game::custom_levels
