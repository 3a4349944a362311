#include "devtools/soak.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "devtools/soak_driver.hpp"
#include "devtools/soak_ledger.hpp"
#include "flow/scene_plan.hpp"
#include "platform/ads/ad_frame_hook.hpp"
#include "platform/ads/ad_screen.hpp"
#include "platform/game_object.hpp"
#include "setup/world_setup.hpp"

namespace game {

namespace {
namespace plan = scene_plan;

constexpr int kCoins = 40000;  // enough for every upgrade, so purchases go through now and then
constexpr long kAdPatience = 60 * 60;  // steps a full-screen ad may hold the game before the run gives up

// AddressSanitizer holds freed memory in quarantine on purpose, so resident
// memory grows with every free there: the growth check means nothing in such a build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHeapQuarantined = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kHeapQuarantined = true;
#else
constexpr bool kHeapQuarantined = false;
#endif
#else
constexpr bool kHeapQuarantined = false;
#endif

double mib(std::size_t bytes) { return double(bytes) / (1024.0 * 1024.0); }

// The names of the persistent roots: what travels with the player.
std::vector<std::string> carried(const engine::World& world) {
    std::vector<std::string> names;
    for (engine::Obj h : world.objects())
        if (engine::GameObject* o = h.get(); o && !o->parent() && o->persistent()) names.push_back(o->name);
    return names;
}

// A full-screen ad is closed (or skipped) as soon as its button shows.
void close_ad() {
    engine::ads::AdScreen& s = engine::ads::screen();
    if (s.button_shown()) s.press_button();
}

// What one soak run keeps as it goes, and what it measured.
struct SoakRun {
    SoakRun(engine::World& w, std::uint64_t seed) : world(w), driver(w, seed) {}
    engine::World& world;
    SoakDriver driver;
    SoakLedger ledger;
    std::int64_t loaded_at = -1;  // the tick count a scene load took effect at, until it is counted
    long ticks = 0;
    long total = 0;
    long planned = 0;             // where the memory is to be taken, at the earliest
    long checkpoint = 0;          // where the memory was taken
    bool trace = false;           // every load with the resident memory
    std::vector<std::size_t> tenths;  // resident memory after each tenth of the run
    std::size_t rss_checkpoint = 0, rss_end = 0;
    bool rss_taken = false;
    long ad_steps = 0, ad_held = 0;
};

// Tells the driver and the ledger about every load, through an object that is
// persistent, so that it is part of every count alike.
void watch_loads(SoakRun& run) {
    engine::World& world = run.world;
    engine::GameObject& probe = world.create("soak_probe");
    probe.make_persistent();
    world.on_scene_loaded(probe.handle(), [&run, &world](int index) {
        run.loaded_at = world.tick_count();
        if (!world.load_error().empty())
            run.ledger.load_refused(world.active_scene_name(), run.ticks + 1, world.load_error());
        run.driver.scene_loaded(index);
    });
}

void plan_run(SoakRun& run, long total) {
    run.total = total;
    run.planned = SoakLedger::rss_checkpoint(total);
    // The tour of every level ends well before the checkpoint (menus and deaths take time too).
    run.driver.set_tour(std::max(30L, run.planned * 2 / 5 / (plan::kLastLevel - plan::kFirstLevel + 1)));
    run.checkpoint = total;
    const char* trace_env = std::getenv("GAME_SOAK_TRACE");
    run.trace = trace_env && *trace_env && *trace_env != '0';
}

// The tick after the one the load took effect in (the load runs at the start
// of a tick, before the tick count moves on) counts what the load left alive.
void count_load(SoakRun& run) {
    engine::World& world = run.world;
    if (run.loaded_at < 0 || world.tick_count() != run.loaded_at + 2) return;
    run.ledger.scene_loaded(world.active_scene_name(), carried(world), run.ticks, world.live_counts());
    if (run.trace)
        std::fprintf(stderr, "soak: tick %ld, %s, %.2f MiB\n", run.ticks, world.active_scene_name().c_str(),
                     mib(SoakLedger::resident_bytes()));
    run.loaded_at = -1;
}

void measure_memory(SoakRun& run) {
    // Not before the tour has loaded every scene's assets (a run too short for
    // the tour to end by a fifth of it), and never later than ten minutes.
    if (!run.rss_taken && run.ticks >= run.planned &&
        (run.driver.toured() || run.ticks >= SoakLedger::kTenMinutes)) {
        run.rss_checkpoint = SoakLedger::resident_bytes();
        run.rss_taken = true;
        run.checkpoint = run.ticks;
    }
    if (run.ticks * 10 / run.total != (run.ticks - 1) * 10 / run.total)
        run.tenths.push_back(SoakLedger::resident_bytes());
}

void play(SoakRun& run) {
    while (run.ticks < run.total) {
        // A full-screen ad holds the game: its time passes, no tick runs.
        if (engine::ads::pass_ad_time(engine::World::kTick)) {
            ++run.ad_steps;
            if (++run.ad_held > kAdPatience) break;
            close_ad();
            continue;
        }
        run.ad_held = 0;
        run.driver.before_tick();
        run.world.tick();
        ++run.ticks;
        count_load(run);
        measure_memory(run);
    }
    run.rss_end = SoakLedger::resident_bytes();
    if (!run.rss_taken) run.rss_checkpoint = run.rss_end;  // the tour took the whole run
}

void report_counts(const SoakRun& run, std::uint64_t seed, std::ostream& out) {
    const SoakStats& s = run.driver.stats();
    const SoakLedger& ledger = run.ledger;
    char line[640];
    std::snprintf(line, sizeof line,
                  "soak: %ld ticks (%.1f min of game time), seed %llu\n"
                  "  scene loads %ld (%zu scenes, %zu baselines), level visits %ld, laps %ld, levels finished %ld\n"
                  "  deaths %ld, restarts %ld, pauses %ld, autoplay stretches %ld\n"
                  "  menu loads %ld, shop visits %ld, buy attempts %ld, fallbacks %ld, stalls %ld, ad steps %ld\n"
                  "  most timers of persistent objects at a load %zu (at most %zu)\n",
                  run.ticks, double(run.ticks) / 3600.0, (unsigned long long)seed, ledger.loads(),
                  ledger.scenes_seen(), ledger.baselines(), s.level_visits, s.laps, s.levels_finished, s.deaths,
                  s.restarts, s.pauses, s.autoplay_stretches, s.menu_loads, s.shop_visits, s.buy_attempts,
                  s.fallbacks, s.stalls, run.ad_steps, ledger.most_persistent_timers(),
                  SoakLedger::kMaxPersistentTimers);
    out << line;
}

void report_memory(const SoakRun& run, double wall, bool clean, std::ostream& out) {
    char line[640];
    out << "  resident memory by tenths of the run (MiB):";
    for (std::size_t b : run.tenths) {
        std::snprintf(line, sizeof line, " %.1f", mib(b));
        out << line;
    }
    std::snprintf(line, sizeof line,
                  "\n  resident memory at %.1f min %.1f MiB, at the end %.1f MiB (%+.1f %%, at most +%.0f %%)%s\n"
                  "%s"
                  "  wall time %.1f s\n"
                  "soak: %s\n",
                  double(run.checkpoint) / 3600.0, mib(run.rss_checkpoint), mib(run.rss_end),
                  run.rss_checkpoint ? 100.0 * (double(run.rss_end) / double(run.rss_checkpoint) - 1) : 0.0,
                  100.0 * (SoakLedger::kRssGrowth - 1),
                  run.checkpoint == SoakLedger::kTenMinutes ? ""
                  : run.checkpoint == run.planned           ? " (a short run: checked against a fifth of it, not 10 min)"
                                                            : " (a short run: checked against the end of the tour)",
                  kHeapQuarantined ? "  (memory growth not checked: AddressSanitizer keeps freed memory in quarantine)\n"
                                   : "",
                  wall, clean ? "clean" : "FAILED");
    out << line;
}

// The summary; true when the run is clean.
bool report(const SoakRun& run, std::uint64_t seed, double wall, std::ostream& out) {
    const bool rss_ok = kHeapQuarantined || SoakLedger::rss_ok(run.rss_checkpoint, run.rss_end);
    const bool ad_stuck = run.ad_held > kAdPatience;
    const bool clean = run.ledger.failures().empty() && rss_ok && !ad_stuck;
    report_counts(run, seed, out);
    if (ad_stuck) out << "  a full-screen ad held the game for a minute and did not close: stopped\n";
    out << "  baseline mismatches and refused loads " << run.ledger.failures().size() << "\n";
    for (const std::string& m : run.ledger.failures()) out << "    " << m << "\n";
    report_memory(run, wall, clean, out);
    return clean;
}
}  // namespace

int run_soak(const Options& options, std::ostream& out) {
    const auto started = std::chrono::steady_clock::now();
    Options o = options;
    o.headless = true;
    if (o.store.empty()) o.memory_store = true;
    GameWorld game = assemble_world(o);
    if (game.start < 0) {
        std::fprintf(stderr, "game: --scene '%s' is not in the scene list\n", o.scene.c_str());
        return 2;
    }
    engine::World& world = *game.world;
    if (world.store().get_int("money") < kCoins) world.store().set_int("money", kCoins);

    SoakRun run(world, o.seed);
    watch_loads(run);
    start_world(world, o, game.start);
    plan_run(run, o.soak_ticks);
    play(run);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report(run, o.seed, wall, out) ? 0 : 1;
}

}  // namespace game
