#include "app/soak.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/soak_driver.hpp"
#include "app/soak_ledger.hpp"
#include "app/world_setup.hpp"
#include "flow/scene_plan.hpp"
#include "platform/ads/ad_frame_hook.hpp"
#include "platform/ads/ad_screen.hpp"
#include "platform/game_object.hpp"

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

    // Tells the driver and the ledger about every load; persistent, so it is
    // part of every count alike.
    engine::GameObject& probe = world.create("soak_probe");
    probe.make_persistent();
    SoakDriver driver(world, o.seed);
    SoakLedger ledger;
    std::int64_t loaded_at = -1;
    long ticks = 0;
    world.on_scene_loaded(probe.handle(), [&](int index) {
        loaded_at = world.tick_count();
        if (!world.load_error().empty()) ledger.load_refused(world.active_scene_name(), ticks + 1, world.load_error());
        driver.scene_loaded(index);
    });
    start_world(world, o, game.start);

    const long total = o.soak_ticks;
    const long planned = SoakLedger::rss_checkpoint(total);
    // The tour of every level ends well before the checkpoint (menus and deaths take time too).
    driver.set_tour(std::max(30L, planned * 2 / 5 / (plan::kLastLevel - plan::kFirstLevel + 1)));
    long checkpoint = total;  // where the memory was taken, once it was
    const char* trace_env = std::getenv("GAME_SOAK_TRACE");
    const bool trace = trace_env && *trace_env && *trace_env != '0';  // every load with the resident memory
    std::vector<std::size_t> tenths;  // resident memory after each tenth of the run
    std::size_t rss_checkpoint = 0;
    bool rss_taken = false;
    long ad_steps = 0, ad_held = 0;
    while (ticks < total) {
        // A full-screen ad holds the game: its time passes, no tick runs.
        if (engine::ads::pass_ad_time(engine::World::kTick)) {
            ++ad_steps;
            if (++ad_held > kAdPatience) break;
            close_ad();
            continue;
        }
        ad_held = 0;
        driver.before_tick();
        world.tick();
        ++ticks;
        // The tick after the one the load took effect in (the load runs at the
        // start of a tick, before the tick count moves on).
        if (loaded_at >= 0 && world.tick_count() == loaded_at + 2) {
            ledger.scene_loaded(world.active_scene_name(), carried(world), ticks, world.live_counts());
            if (trace)
                std::fprintf(stderr, "soak: tick %ld, %s, %.2f MiB\n", ticks, world.active_scene_name().c_str(),
                             mib(SoakLedger::resident_bytes()));
            loaded_at = -1;
        }
        // Not before the tour has loaded every scene's assets (a run too short for
        // the tour to end by a fifth of it), and never later than ten minutes.
        if (!rss_taken && ticks >= planned && (driver.toured() || ticks >= SoakLedger::kTenMinutes)) {
            rss_checkpoint = SoakLedger::resident_bytes();
            rss_taken = true;
            checkpoint = ticks;
        }
        if (ticks * 10 / total != (ticks - 1) * 10 / total) tenths.push_back(SoakLedger::resident_bytes());
    }
    const std::size_t rss_end = SoakLedger::resident_bytes();
    if (!rss_taken) rss_checkpoint = rss_end;  // the tour took the whole run
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    const SoakStats& s = driver.stats();
    const bool rss_ok = kHeapQuarantined || SoakLedger::rss_ok(rss_checkpoint, rss_end);
    const bool ad_stuck = ad_held > kAdPatience;
    const bool clean = ledger.failures().empty() && rss_ok && !ad_stuck;
    char line[640];
    std::snprintf(line, sizeof line,
                  "soak: %ld ticks (%.1f min of game time), seed %llu\n"
                  "  scene loads %ld (%zu scenes, %zu baselines), level visits %ld, laps %ld, levels finished %ld\n"
                  "  deaths %ld, restarts %ld, pauses %ld, autoplay stretches %ld\n"
                  "  menu loads %ld, shop visits %ld, buy attempts %ld, fallbacks %ld, stalls %ld, ad steps %ld\n"
                  "  most timers of persistent objects at a load %zu (at most %zu)\n",
                  ticks, double(ticks) / 3600.0, (unsigned long long)o.seed, ledger.loads(), ledger.scenes_seen(),
                  ledger.baselines(), s.level_visits, s.laps, s.levels_finished, s.deaths, s.restarts, s.pauses,
                  s.autoplay_stretches, s.menu_loads, s.shop_visits, s.buy_attempts, s.fallbacks, s.stalls, ad_steps,
                  ledger.most_persistent_timers(), SoakLedger::kMaxPersistentTimers);
    out << line;
    if (ad_stuck) out << "  a full-screen ad held the game for a minute and did not close: stopped\n";
    out << "  baseline mismatches and refused loads " << ledger.failures().size() << "\n";
    for (const std::string& m : ledger.failures()) out << "    " << m << "\n";
    out << "  resident memory by tenths of the run (MiB):";
    for (std::size_t b : tenths) {
        std::snprintf(line, sizeof line, " %.1f", mib(b));
        out << line;
    }
    std::snprintf(line, sizeof line,
                  "\n  resident memory at %.1f min %.1f MiB, at the end %.1f MiB (%+.1f %%, at most +%.0f %%)%s\n"
                  "%s"
                  "  wall time %.1f s\n"
                  "soak: %s\n",
                  double(checkpoint) / 3600.0, mib(rss_checkpoint), mib(rss_end),
                  rss_checkpoint ? 100.0 * (double(rss_end) / double(rss_checkpoint) - 1) : 0.0,
                  100.0 * (SoakLedger::kRssGrowth - 1),
                  checkpoint == SoakLedger::kTenMinutes ? ""
                  : checkpoint == planned           ? " (a short run: checked against a fifth of it, not 10 min)"
                                                    : " (a short run: checked against the end of the tour)",
                  kHeapQuarantined ? "  (memory growth not checked: AddressSanitizer keeps freed memory in quarantine)\n"
                                   : "",
                  wall, clean ? "clean" : "FAILED");
    out << line;
    return clean ? 0 : 1;
}

}  // namespace game
