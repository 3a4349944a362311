/*
 * Turns the argument list into an Options value, or into an error text and no value. Each argument
 * is tried first as a switch, then as an option that takes a value; two tables map names to
 * Options members, and the numeric options have their own branches in set_value. A repeated value
 * option overwrites the earlier one, so the last wins. The check that compares options with each
 * other runs after the loop.
 */
#include "setup/options.hpp"

#include <charconv>
#include <filesystem>
#include <system_error>
#include <utility>

namespace game {

namespace {
// Both names lead to one file (or would, once it is made).
bool same_file(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // equivalent sees through links and different spellings but needs files that exist; an output
    // not yet written falls through to the comparison of paths.
    if (fs::equivalent(a, b, ec) && !ec) return true;
    // Makes both paths absolute and folds out the dots, so 'run.txt' and './logs/../run.txt'
    // compare equal even when neither exists.
    const fs::path pa = fs::absolute(a, ec).lexically_normal(), pb = fs::absolute(b, ec).lexically_normal();
    return !ec && pa == pb;
}

// Accepts s only if the number uses up the whole text and lies from lo to hi, both included;
// otherwise out keeps its old value. '12x', ' 12', '+12' and an empty text all fail, as from_chars
// skips no spaces and takes no plus sign.
template <class T>
bool parse_whole(const std::string& s, T& out, T lo, T hi) {
    T v{};
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}
// '2340x1080' splits at the first x into 2340 and 1080. The width is stored before the height is
// read, so '2340x10' returns false with w already set; parse_options then drops the whole Options.
bool parse_screen(const std::string& s, int& w, int& h) {
    const std::size_t x = s.find('x');
    if (x == std::string::npos) return false;
    return parse_whole<int>(s.substr(0, x), w, 64, 8192) && parse_whole<int>(s.substr(x + 1), h, 64, 8192);
}
}  // namespace

const char* usage() {
    return "usage: game [options]\n"
           "  --help              show this help and exit\n"
           "  --version           print the version and exit\n"
           "  --headless          run without a window, audio device or network\n"
           "  --scene NAME|INDEX  start in this scene (default: the main menu, index 0)\n"
           "  --level FILE.tmj    play a level made in Tiled as a custom level (docs/levels.md)\n"
           "  --ticks N           run N ticks of 1/60 s, then exit\n"
           "  --store PATH        progress store file (':memory:' keeps nothing)\n"
           "  --input FILE        scripted input (see docs/input-format.md)\n"
           "  --record FILE       write the keys and touches played to FILE, in that format\n"
           "  --replay FILE       play a recorded FILE back (the same as --input)\n"
           "  --check-levels      check that every level loads and can be finished, refuse gaps\n"
           "                      the hero can cling in, print the coin curve; exit 0 or 1\n"
           "  --difficulty        with --check-levels: play each level (or --scene) as a player\n"
           "                      would, up to ten attempts, and print attempts and deaths\n"
           "  --grant-upgrades    start with the six shop upgrades bought (attack 3, hits of 15)\n"
           "  --upgrades N        start with the N cheapest shop upgrades bought (0 to 6); 'affordable':\n"
           "                      as many as the coins of every level before the scene buy\n"
           "  --soak TICKS        play every level and menu headless for TICKS ticks with seeded\n"
           "                      random input; check for leaks and memory growth; exit 0 or 1\n"
           "                      (a memory store unless --store is given)\n"
           "  --dump-state FILE   write every live object as JSON after the run\n"
           "  --screenshot FILE   write the last frame as PNG after the run\n"
           "  --screen WxH        the screen's size in pixels, e.g. 2340x1080: headless runs and\n"
           "                      screenshots are drawn at it (default 1280x720), a window opens\n"
           "                      at it; the picture fills any shape from 4:3 to 2.4:1\n"
           "  --seed N            seed of the random source (default 1)\n"
           "  --reload-at TICK    reload the scene being played at that tick (a restart)\n"
           "  --autoplay          let the built-in player play; exits 0 once the level is won,\n"
           "                      3 if --ticks run out first\n";
}

namespace {
// The options that only switch something on.
const std::pair<const char*, bool Options::*> kSwitches[] = {
    {"--help", &Options::help},           {"-h", &Options::help},
    {"--version", &Options::version},     {"--headless", &Options::headless},
    {"--autoplay", &Options::autoplay},   {"--check-levels", &Options::check_levels},
    {"--difficulty", &Options::difficulty}, {"--grant-upgrades", &Options::grant_upgrades},
};
// The options followed by a name or a path.
const std::pair<const char*, std::string Options::*> kTexts[] = {
    {"--scene", &Options::scene},   {"--level", &Options::level},           {"--store", &Options::store},
    {"--input", &Options::input},   {"--replay", &Options::input},          {"--record", &Options::record},
    {"--dump-state", &Options::dump_state}, {"--screenshot", &Options::screenshot},
};

// T is deduced from out, lo and hi together, so the limits must have exactly the type of out:
// hence 0L and 1L for the long fields.
template <class T>
bool whole_value(const std::string& flag, const std::string& v, T& out, T lo, T hi, std::string& error) {
    if (parse_whole<T>(v, out, lo, hi)) return true;
    error = flag + " wants a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + ", got '" +
            v + "'";
    return false;
}

// The return inside the loop assigns rather than compares: it sets the matched field and yields
// true.
bool set_switch(const std::string& a, Options& o) {
    for (const auto& [name, field] : kSwitches)
        if (a == name) return o.*field = true;
    return false;
}

bool takes_value(const std::string& a) {
    for (const auto& [name, field] : kTexts)
        if (a == name) return true;
    // These names are handled one by one in set_value; a name added here without a branch there
    // would be parsed as the seed.
    for (const char* name : {"--ticks", "--upgrades", "--screen", "--soak", "--reload-at", "--seed"})
        if (a == name) return true;
    return false;
}

// Option a with its value v into o; false, with the error, for a bad value.
bool set_value(const std::string& a, const std::string& v, Options& o, std::string& error) {
    for (const auto& [name, field] : kTexts)
        if (a == name) {
            o.*field = v;
            // Worked out anew for each --store, so a real path after ':memory:' turns the memory
            // store off again.
            if (a == "--store") o.memory_store = v == ":memory:";
            return true;
        }
    constexpr long kMaxTicks = 100'000'000;
    if (a == "--ticks") return whole_value(a, v, o.ticks, 0L, kMaxTicks, error);
    if (a == "--upgrades") {
        if (v == "affordable") {
            // The marker is -1, which cannot be typed as a number: '--upgrades -1' lies below the
            // range given to parse_whole and is refused.
            o.upgrades = Options::kAffordableUpgrades;
            return true;
        }
        if (parse_whole<int>(v, o.upgrades, 0, 6)) return true;
        error = "--upgrades wants a whole number from 0 to 6 or 'affordable', got '" + v + "'";
        return false;
    }
    if (a == "--soak") return whole_value(a, v, o.soak_ticks, 1L, kMaxTicks, error);
    if (a == "--reload-at") return whole_value(a, v, o.reload_at, 0L, kMaxTicks, error);
    if (a == "--screen") {
        if (parse_screen(v, o.screen_w, o.screen_h)) return true;
        error = "--screen wants WIDTHxHEIGHT, each from 64 to 8192 pixels, got '" + v + "'";
        return false;
    }
    // Of the names takes_value accepts, --seed alone gets this far. The type is unsigned, so
    // from_chars refuses '-1' instead of wrapping it to the largest seed.
    if (parse_whole<std::uint64_t>(v, o.seed, 0, UINT64_MAX)) return true;  // --seed
    error = "--seed wants a whole number, got '" + v + "'";
    return false;
}

// A file the game writes at the end must not be the script it plays.
bool overwrites_script(const Options& o, std::string& error) {
    for (const auto& [flag, path] : {std::pair{"--record", &o.record}, {"--dump-state", &o.dump_state},
                                     {"--screenshot", &o.screenshot}}) {
        // --replay fills input as well, so a replayed file is covered by the same test.
        if (o.input.empty() || path->empty() || !same_file(*path, o.input)) continue;
        error = std::string(flag) + " " + *path + " would overwrite the --input script " + o.input;
        return true;
    }
    return false;
}
}  // namespace

std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A switch does not end the parse: '--help --bogus' still fails on '--bogus'.
        if (set_switch(a, o)) continue;
        if (!takes_value(a)) {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
        // "--store --headless" lacks the path; it must not make a file named "--headless".
        if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0) {
            // An empty value or one that starts with two dashes ends here; '-5' has a single dash,
            // so it reaches set_value and gets the range error there.
            error = a + " needs a value";
            return std::nullopt;
        }
        // The ++i consumes the value, so the loop does not read it as an option next.
        if (!set_value(a, args[++i], o, error)) return std::nullopt;
    }
    // Waits for the end of the loop because --input may stand after the option that names the
    // output.
    if (overwrites_script(o, error)) return std::nullopt;
    return o;
}

}  // namespace game
