#pragma once
// The soak run's bookkeeping: what the world held right after each scene load,
// compared with the first load of the same scene, and the resident memory at a
// checkpoint and at the end.
//
// A baseline belongs to a scene together with the persistent objects the
// player carried into it: the game keeps some of them only part of the way (the
// level interface goes on into the main menu and the zone select until a level
// select removes it), so the main menu reached from a level rightly holds one
// object more than at launch. Timers of persistent objects are not compared:
// how many are pending depends on what was done just before the load (a banner
// asked for at every pause removes itself 11 s later); they must stay few.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "platform/world.hpp"

namespace game {

class SoakLedger {
public:
    /// @brief More pending timers of persistent objects than this is a leak.
    static constexpr std::size_t kMaxPersistentTimers = 32;

    /// @brief Notes the counts after a load of `scene` carrying the persistent
    /// roots `carried` (their names). The first load of a scene with those
    /// carried objects sets its baseline, every later one must match it.
    /// False (and a line in `failures()`) when it does not, when a persistent
    /// name is carried twice, or when there are too many persistent timers.
    bool scene_loaded(const std::string& scene, std::vector<std::string> carried, long tick,
                      const engine::LiveCounts& counts);
    /// @brief A load the world refused (the game then falls back to the main menu).
    void load_refused(const std::string& scene, long tick, const std::string& error);
    const std::vector<std::string>& failures() const { return failures_; }
    std::size_t baselines() const { return baselines_.size(); }
    std::size_t scenes_seen() const;
    long loads() const { return loads_; }
    std::size_t most_persistent_timers() const { return most_timers_; }

    /// @brief The resident-memory checkpoint for a run of `total_ticks`: ten
    /// minutes of game time, or a fifth of a shorter run (one minute of five).
    static long rss_checkpoint(long total_ticks);
    static constexpr long kTenMinutes = 10 * 60 * engine::World::kTicksPerSecond;
    /// @brief The run's end may hold at most this much more than the checkpoint.
    static constexpr double kRssGrowth = 1.05;
    static bool rss_ok(std::size_t checkpoint_bytes, std::size_t end_bytes);
    /// @brief This process's resident memory from /proc/self/statm (0 if unreadable).
    static std::size_t resident_bytes();

    static std::string describe(const engine::LiveCounts& c);

private:
    std::map<std::string, engine::LiveCounts> baselines_;  // by "scene [carried, ...]"
    std::vector<std::string> failures_;
    long loads_ = 0;
    std::size_t most_timers_ = 0;
};

}  // namespace game
