/*
 * Turns the command line into an Options value in one pass, left to right, or into an error text
 * and no value. parse_options() compares each argument with the known names; an option that takes
 * a value fetches it through a local helper that also moves the index on, and numbers then go
 * through parse_whole(). The first problem ends the parse with error filled in, so a caller never
 * sees half-read options. When an option is repeated, the later value replaces the earlier one.
 */
#include "app/options.hpp"

#include <charconv>

namespace game {

namespace {
// Accepts the text only if all of it is one number within lo to hi, both included, and leaves out
// untouched otherwise. "12x" fails because from_chars stops at the x, short of the end; an empty
// string or a number too big for T fails through r.ec. A leading plus sign is refused too, and so
// is a minus sign when T is unsigned.
template <class T>
bool parse_whole(const std::string& s, T& out, T lo, T hi) {
    T v{};
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}
}  // namespace

// The text is separate from the parser below, so a new or changed option has to be edited in both
// places.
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
           "  --check-levels      check that every level loads and can be finished; exit 0 or 1\n"
           "  --grant-upgrades    start with the six shop upgrades bought (attack 3, hits of 15)\n"
           "  --soak TICKS        play every level and menu headless for TICKS ticks with seeded\n"
           "                      random input; check for leaks and memory growth; exit 0 or 1\n"
           "                      (a memory store unless --store is given)\n"
           "  --dump-state FILE   write every live object as JSON after the run\n"
           "  --screenshot FILE   write the last frame as PNG after the run\n"
           "  --seed N            seed of the random source (default 1)\n"
           "  --reload-at TICK    reload the scene being played at that tick (a restart)\n"
           "  --autoplay          let the built-in player play; exits 0 once the level is won,\n"
           "                      3 if --ticks run out first\n";
}

std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the current one and steps i onto it, so the loop does not read
        // it again as an option. With "--ticks 600 --headless", i goes from 0 to 1 here and the
        // loop's own ++i then reaches "--headless". The reference a still names the option
        // afterwards, which the error texts rely on.
        auto value = [&](std::string& out) {
            // "--store --headless" lacks the path; it must not make a file named "--headless".
            if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        // Parsing goes on after this, so a bad argument further along still makes the whole parse
        // fail.
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--level") {
            if (!value(o.level)) return std::nullopt;
        } else if (a == "--ticks") {
            if (!value(v)) return std::nullopt;
            // Zero is a real limit: a headless run then plays no tick, while a negative count
            // makes play_headless() use its own default of 600. A single dash gets past value(),
            // so "-5" is turned down here by the range.
            if (!parse_whole<long>(v, o.ticks, 0, 100'000'000)) {
                error = "--ticks wants a whole number from 0 to 100000000, got '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--store") {
            if (!value(o.store)) return std::nullopt;
            // Set afresh for each --store, so a file path given after ":memory:" clears the flag
            // again.
            o.memory_store = o.store == ":memory:";
        } else if (a == "--input" || a == "--replay") {
            if (!value(o.input)) return std::nullopt;
        } else if (a == "--record") {
            if (!value(o.record)) return std::nullopt;
        } else if (a == "--check-levels") {
            o.check_levels = true;
        } else if (a == "--grant-upgrades") {
            o.grant_upgrades = true;
        } else if (a == "--dump-state") {
            if (!value(o.dump_state)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--soak") {
            if (!value(v)) return std::nullopt;
            // Starts at 1, unlike --ticks, so a soak that was asked for has at least one tick to
            // run.
            if (!parse_whole<long>(v, o.soak_ticks, 1, 100'000'000)) {
                error = "--soak wants a whole number from 1 to 100000000, got '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--reload-at") {
            if (!value(v)) return std::nullopt;
            if (!parse_whole<long>(v, o.reload_at, 0, 100'000'000)) {
                error = "--reload-at wants a whole number from 0 to 100000000, got '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            // The bounds span the whole type, so only from_chars can refuse a seed:
            // 18446744073709551615 passes and one more overflows.
            if (!parse_whole<std::uint64_t>(v, o.seed, 0, UINT64_MAX)) {
                error = "--seed wants a whole number, got '" + v + "'";
                return std::nullopt;
            }
        } else {
            // Stray words without dashes end up here too, as there are no positional arguments.
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace game
