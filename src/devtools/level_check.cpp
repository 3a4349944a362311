/*
 * Loads level scenes one by one into worlds of their own and inspects the objects found after a
 * single tick. `check_levels` walks the level indices, skips placeholders and calls `check_level`
 * for the others; that function builds the world and hands it to the separate checks, which all
 * add to one `Problems` list. The coins of each level flow back to `check_levels`, which sums them
 * by zone and passes the totals to the coin curve. A level that cannot be loaded is reported and
 * its remaining checks are skipped, as they would only repeat the same failure.
 */
#include "devtools/level_check.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>

#include <filesystem>
#include <set>

#include "audio/sfx.hpp"
#include "bosses/boss_tower.hpp"
#include "bosses/eyeballs.hpp"
#include "bosses/nave_boss05.hpp"
#include "bosses/slime_boss.hpp"
#include "bosses/tank.hpp"
#include "bosses/yellow_shooter_boss.hpp"
#include "camera/cam_follow2.hpp"
#include "devtools/coin_curve.hpp"
#include "devtools/gap_check.hpp"
#include "flow/portal.hpp"
#include "flow/scene_plan.hpp"
#include "flow/ui_management.hpp"
#include "level_objects/coin.hpp"
#include "flow/upgrade_prices.hpp"
#include "platform/game_object.hpp"
#include "platform/physics/physics2d.hpp"
#include "platform/scene_files/scene_files.hpp"
#include "platform/state_dump.hpp"
#include "player/bullet.hpp"
#include "player/hpbar.hpp"
#include "player/move2.hpp"
#include "setup/game_setup.hpp"

namespace game {

namespace {
// Both ends are included: 44 - 9 + 1 = 36 levels, six zones of six.
constexpr int kFirstLevel = 9, kLastLevel = 44;

// The boss that closes each zone, by zone number.
const char* const kZoneBoss[] = {"", "tank", "eyeballs", "boss_tower", "slime_boss", "nave_boss05",
                                 "yellow_shooter_boss"};

template <class T>
int count_of(engine::World& world) {
    int n = 0;
    world.for_each<T>([&](T&) { ++n; });
    return n;
}

// The name of the boss behaviour carried by the scene, or "" (several: the first).
std::string boss_in(engine::World& world, bool& last_ok) {
    // Stays true for the other bosses and for none; a single yellow_shooter_boss without `last`
    // turns it false.
    last_ok = true;
    if (count_of<tank>(world)) return "tank";
    if (count_of<eyeballs>(world)) return "eyeballs";
    if (count_of<boss_tower>(world)) return "boss_tower";
    if (count_of<slime_boss>(world)) return "slime_boss";
    if (count_of<nave_boss05>(world)) return "nave_boss05";
    bool found = false;
    world.for_each<yellow_shooter_boss>([&](yellow_shooter_boss& b) {
        found = true;
        last_ok = last_ok && b.last;
    });
    return found ? "yellow_shooter_boss" : "";
}

// Every text in the objects' fields that names a template file.
void named_templates(const nlohmann::json& j, const std::filesystem::path& dir, std::set<std::string>& out) {
    // A text counts as a template name only if the directory holds a file called that plus .json;
    // anything else is taken as ordinary text. Texts with a slash are paths, not names. Arrays and
    // objects are searched to any depth through their values, not their keys, and the set keeps a
    // name used by many objects from being tried more than once.
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if (!s.empty() && s.find('/') == std::string::npos && std::filesystem::exists(dir / (s + ".json")))
            out.insert(s);
    } else if (j.is_array() || j.is_object()) {
        for (const auto& v : j) named_templates(v, dir, out);
    }
}
}  // namespace

namespace {
// Problems found in one scene, each told with the scene's name.
struct Problems {
    std::string who;
    std::vector<std::string> list;
    void operator()(const std::string& what) { list.push_back(who + ": " + what); }
};

// The hero, the interface objects, the camera, the markers and the sound player.
void check_required_objects(engine::World& world, Problems& problem) {
    // May be null from here on; the camera check below compares against it as well.
    engine::GameObject* hero = world.find("player").get();
    if (!hero)
        problem("no object named 'player'");
    else if (hero->tag != "Player")
        problem("'player' is tagged '" + hero->tag + "', not 'Player'");
    else if (!hero->get<move2>() || !hero->get<bullet>() || !hero->get<hpbar>())
        problem("'player' lacks move2, bullet or hpbar");
    engine::GameObject* ui = world.find("ui_gerenciador").get();
    if (!ui || !ui->get<ui_management>()) problem("no 'ui_gerenciador' with ui_management");
    for (const char* panel : {"panel_complete", "panel_fail", "panel_pause", "lifebar", "coins_txt"})
        if (!world.find_any(panel)) problem(std::string("no interface object '") + panel + "'");
    engine::GameObject* camera = world.find_tag("MainCamera").get();
    // With no hero, a camera without a target compares equal to null, so the missing hero is not
    // reported a second time.
    if (!camera)
        problem("no object tagged 'MainCamera'");
    else if (auto* follow = camera->get<cam_follow2>(); !follow || follow->target.get() != hero)
        problem("the camera does not follow 'player' (cam_follow2)");
    for (const char* tag : {"destroy", "destroyl", "life0", "floor"})
        if (!world.find_tag(tag)) problem(std::string("no object tagged '") + tag + "'");
    // Shots go once past a clean-up marker and below it: a marker lower than the
    // level's highest object lets a shot fired up there fly on for ever.
    float top = -1e9f;
    // The markers themselves are left out, or they would raise the very height they are measured
    // against. Positions count, not extents.
    for (engine::Obj o : world.objects())
        if (o->tag != "destroy" && o->tag != "destroyl") top = std::max(top, o->position().y);
    // The marker must stand more than 20 above the top: with the highest object at 12, a marker at
    // 32 is still refused. A missing marker was already reported above and is passed over.
    for (const char* tag : {"destroy", "destroyl"})
        if (engine::GameObject* m = world.find_tag(tag).get(); m && m->position().y <= top + 20)
            problem(std::string("the '") + tag + "' marker stands at y " + std::to_string(m->position().y) +
                    ", not far above the level (its top object is at " + std::to_string(top) + ")");
    engine::GameObject* sound = world.find("sfx").get();
    if (!sound || !sound->get<sfx>()) problem("no 'sfx' with the sound player");
}

// A way to finish: the exit in levels 1 to 5, the zone's boss in level 6.
void check_way_to_finish(engine::World& world, int zone, int level, Problems& problem) {
    bool last_ok = true;
    const std::string boss = boss_in(world, last_ok);
    const int exits = count_of<portal>(world);
    // Level 6 must hold the boss of its own zone, and a portal there does not replace it. In the
    // other levels a portal or any boss will do.
    if (level == 6) {
        // `check_level` takes any index, so the zone is tested before it is used to index
        // `kZoneBoss`, whose entry 0 is only a filler.
        if (zone >= 1 && zone <= 6 && boss != kZoneBoss[zone])
            problem(std::string("the zone's boss '") + kZoneBoss[zone] + "' is missing" +
                    (boss.empty() ? "" : " (found '" + boss + "')"));
        if (!last_ok) problem("yellow_shooter_boss closes the game but its 'last' is not set");
    } else if (exits == 0 && boss.empty()) {
        problem("no way to finish: neither a portal nor a boss");
    }
}

void check_gaps(engine::World& world, Problems& problem) {
    for (const ClingGap& g : cling_gaps(world)) {
        // snprintf cuts a message too long for the buffer instead of writing past it.
        char where[160];
        std::snprintf(where, sizeof where,
                      "a %.1f-unit gap at x %.1f to %.1f over a pit, where the hero clings to the far wall: "
                      "make it at least %.0f wide, fill it or bridge it",
                      double(g.right - g.left), double(g.left), double(g.right), double(kMinPitWidth));
        problem(where);
    }
}

// Every template the objects name loads.
void check_templates(engine::World& world, const engine::SceneFiles& source, Problems& problem) {
    const std::filesystem::path dir = std::filesystem::path(source.asset_dir()) / "templates";
    std::set<std::string> templates;
    // Works on the dumped state of the loaded world, so it covers the fields of the objects as
    // they are after the first tick.
    named_templates(engine::dump_state(world), dir, templates);
    // The load is tried first; only when it fails is the source asked for the reason.
    for (const std::string& t : templates)
        if (!world.find_template(t)) problem("template '" + t + "' does not load: " + source.template_error(t));
}
}  // namespace

// The in-memory store keeps a player's saved progress out of the check and leaves it unchanged.
// `coins` is written only once the level has loaded; an early return leaves it as the caller set
// it.
std::vector<std::string> check_level(int index, const std::string& asset_dir, int* coins) {
    register_all_types();
    engine::World world(engine::make_memory_store(), 1);
    world.set_physics(std::make_unique<engine::Physics2D>(world));
    auto source = std::make_unique<engine::SceneFiles>(asset_dir);
    const std::string list_error = source->load_list();
    source->attach(world);
    const auto& names = world.scene_names();
    // An index outside the list, a negative one included, since the cast makes it huge, gives an
    // empty name, and problems are then told as "scene 50" or the like.
    const std::string name = std::size_t(index) < names.size() ? names[std::size_t(index)] : "";
    Problems problem{name.empty() ? "scene " + std::to_string(index) : name, {}};
    if (!list_error.empty()) {
        problem(list_error);
        return problem.list;
    }
    // Level N of zone Z stands at 6 x Z + N + 2.
    const int zone = (index - 3) / 6, level = index - 6 * zone - 2;
    // Index 20 gives zone (20 - 3) / 6 = 2 and level 20 - 12 - 2 = 6, so "zone02_level6" is
    // expected.
    const std::string expected = "zone0" + std::to_string(zone) + "_level" + std::to_string(level);
    // A wrong name does not stop the check; zone and level go on being taken from the index.
    if (name != expected) problem("the scene list names '" + name + "' here, not '" + expected + "'");

    world.load_scene(index);
    // The load takes effect in the tick, so its error can be read only afterwards.
    world.tick();
    if (!world.load_error().empty()) {
        problem("does not load: " + world.load_error());
        return problem.list;
    }
    check_required_objects(world, problem);
    check_way_to_finish(world, zone, level, problem);
    if (coins) *coins = count_of<coin>(world);
    check_gaps(world, problem);
    check_templates(world, *source, problem);
    return problem.list;
}

namespace {
// A level not made yet still holds the title-only placeholder scene; it is
// listed as such, not checked (its finish proof is not registered either).
bool is_placeholder(int index) {
    // An index past the list or a scene file that cannot be read is no placeholder, so
    // `check_level` gets to report it.
    const auto& names = scene_plan::scene_names();
    if (std::size_t(index) >= names.size()) return false;
    std::ifstream f(std::filesystem::path(GAME_ASSET_DIR) / "scenes" / (names[std::size_t(index)] + ".json"));
    std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return text.find("Placeholder until this screen is authored.") != std::string::npos;
}
}  // namespace

int check_levels(std::ostream& out) {
    int failed = 0, total = 0, placeholders = 0;
    std::array<int, 6> zone_coins{};
    int coins_so_far = 0;
    for (int i = kFirstLevel; i <= kLastLevel; ++i) {
        ++total;
        // A placeholder counts neither as good nor as failed, and adds no coins to its zone.
        if (is_placeholder(i)) {
            ++placeholders;
            out << scene_plan::scene_names()[std::size_t(i)] << ": not built yet (placeholder scene)\n";
            continue;
        }
        // Set to 0 because a level that fails to load leaves it untouched.
        int coins = 0;
        const auto problems = check_level(i, GAME_ASSET_DIR, &coins);
        for (const auto& p : problems) out << p << '\n';
        // Counts levels, not problems: a level with three problems adds one.
        if (!problems.empty()) ++failed;
        // Zones count from 0 here: index 20 gives (20 - 9) / 6 = 1, the second zone's slot.
        zone_coins[std::size_t((i - kFirstLevel) / scene_plan::kLevelsPerZone)] += coins;
        // True for the last level of a zone. It must run before the coins of this level are added
        // below, as the boss is met with what the earlier levels paid.
        if ((i - kFirstLevel) % scene_plan::kLevelsPerZone == scene_plan::kLevelsPerZone - 1)
            out << "boss upgrades: " << scene_plan::scene_names()[std::size_t(i)] << " is proven with the "
                << upgrades::affordable(coins_so_far) << " cheapest, which the " << coins_so_far
                << " coins before it buy\n";
        coins_so_far += coins;
    }
    // Runs on the totals even when levels have failed, so the curve is reported in the same run.
    const auto short_of_coins = coin_curve::check(zone_coins, out);
    for (const auto& p : short_of_coins) out << p << '\n';
    out << "check-levels: " << total << " levels, " << (total - failed - placeholders) << " good, " << failed
        << " with problems, " << placeholders << " not built yet\n";
    // Placeholders alone do not count as failures, but a coin curve that falls short does, even if
    // every level is good.
    return failed == 0 && short_of_coins.empty() ? 0 : 1;
}

}  // namespace game
