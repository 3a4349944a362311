#pragma once
// The level timer: counts the scaled game time of a level from its load (a
// pause, a message or a panel stops it) to its mission-complete panel, shows it
// on that panel with the best time, and keeps the best time of each level in the
// progress store under "best_time.<level>" (e.g. "best_time.zone01_level1",
// seconds as a float), a key of its own beside the game's progress keys; a
// custom level's under "best_time.custom.<file name>".
#include <string>

#include "flow/portal.hpp"
#include "platform/behaviour.hpp"

namespace game {

class level_timer : public engine::Behaviour, public level_exit_listener {
public:
    static std::string best_key(const std::string& level) { return "best_time." + level; }
    /// @brief "1:05.25": minutes, seconds and hundredths.
    static std::string format(double seconds);

    std::string level;       ///< the level being timed ("" outside levels)
    double last_time = -1;   ///< the finished run's time, -1 until the level is complete
    bool record = false;     ///< that time is a new best

    void on_create() override;
    void on_update() override;
    /// @brief At an exit: the best time is saved with the exit's other writes.
    void on_level_exit() override { finish_if_complete(); }
    /// @brief Seconds since the level began.
    double elapsed() const;

private:
    void begin(int scene);
    void finish_if_complete();
    void finish();

    double started_ = 0;
    bool seen_hidden_ = false;  // the panel has been hidden once (it is authored shown)
    bool done_ = false;
};

}  // namespace game
