/*
 * Checks each scene load against the first load with the same scene and carried objects, and
 * collects a line of text for each mismatch. The load's counts go through one map keyed by scene
 * plus sorted names, which also yields the number of scenes seen. The memory helpers keep no
 * state, so the caller holds the two readings and compares them.
 */
#include "devtools/soak_ledger.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <set>

namespace game {

bool SoakLedger::scene_loaded(const std::string& scene, std::vector<std::string> carried, long tick,
                              const engine::LiveCounts& counts) {
    ++loads_;
    const std::string at = "tick " + std::to_string(tick) + ", " + scene + ": ";
    bool ok = true;
    // Sorting makes the key independent of the order the names came in, and puts equal names side
    // by side for the duplicate check below.
    std::sort(carried.begin(), carried.end());
    std::string key = scene + " [";
    for (std::size_t i = 0; i < carried.size(); ++i) {
        key += (i ? ", " : "") + carried[i];
        if (i && carried[i] == carried[i - 1]) {
            failures_.push_back(at + "two persistent objects named '" + carried[i] + "'");
            ok = false;
        }
    }
    key += "]";
    most_timers_ = std::max(most_timers_, counts.persistent_timers);
    if (counts.persistent_timers > kMaxPersistentTimers) {
        failures_.push_back(at + std::to_string(counts.persistent_timers) + " timers of persistent objects pending");
        ok = false;
    }
    engine::LiveCounts compared = counts;
    // Zeroed in the baseline as well, so the timer count cannot decide the comparison.
    compared.persistent_timers = 0;
    // emplace leaves an existing entry alone, so a later load that differs never replaces the
    // baseline.
    auto [it, first] = baselines_.emplace(key, compared);
    if (!first && !(it->second == compared)) {
        failures_.push_back(at + describe(compared) + "; at its first load: " + describe(it->second) +
                            " (carried: " + key.substr(scene.size() + 1) + ")");
        ok = false;
    }
    return ok;
}

void SoakLedger::load_refused(const std::string& scene, long tick, const std::string& error) {
    failures_.push_back("tick " + std::to_string(tick) + ", " + scene + ": refused: " + error);
}

std::size_t SoakLedger::scenes_seen() const {
    std::set<std::string> scenes;
    // "shop [a]" and "shop [a, b]" both count as "shop".
    for (const auto& [key, counts] : baselines_) scenes.insert(key.substr(0, key.find(" [")));
    return scenes.size();
}

long SoakLedger::rss_checkpoint(long total_ticks) {
    // The cap takes over from fifty minutes of game time.
    return total_ticks / 5 < kTenMinutes ? total_ticks / 5 : kTenMinutes;
}

bool SoakLedger::rss_ok(std::size_t checkpoint_bytes, std::size_t end_bytes) {
    // From 200 MB, 209 passes and 211 fails; shrinking always passes.
    return double(end_bytes) <= kRssGrowth * double(checkpoint_bytes);
}

std::size_t SoakLedger::resident_bytes() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    // statm counts in pages, hence the multiplication by the page size.
    unsigned long size = 0, resident = 0;
    const bool ok = std::fscanf(f, "%lu %lu", &size, &resident) == 2;
    std::fclose(f);
    const long page = sysconf(_SC_PAGESIZE);
    return ok && page > 0 ? std::size_t(resident) * std::size_t(page) : 0;
}

std::string SoakLedger::describe(const engine::LiveCounts& c) {
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "objects %zu, components %zu, sequences %zu, waits %zu, delayed calls %zu, scene listeners %zu, "
                  "bodies %zu, fixtures %zu",
                  c.objects, c.components, c.sequences, c.waits, c.delayed_calls, c.scene_listeners, c.bodies,
                  c.fixtures);
    return buf;
}

}  // namespace game
