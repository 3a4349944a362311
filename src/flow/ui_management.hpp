#pragma once
// The level interface, on the object "ui_gerenciador": the coin counter, the
// pause, game-over and mission-complete panels with their buttons, the level
// music and the rewarded-video button. A persistent singleton reached through
// `inst`: the life bar calls gameover(), level exits and bosses call
// mission_complete(), coins add to `coins` and `coins00`.
//
// The panels and buttons are authored visible in every level (outside this
// object, so they go with their scene); they are looked up by name whenever a
// scene has loaded and the panels are hidden 0.001 s later. In a scene without
// them (a menu, after menu()) the look-ups find nothing and the steps that use
// them do nothing.
#include <string>

#include "platform/audio/audio_source.hpp"
#include "platform/behaviour.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace game {

class ui_management : public engine::Behaviour {
public:
    static inline engine::Ref<ui_management> inst;

    engine::Obj fail;                            // "panel_fail"
    engine::Obj complete;                        // "panel_complete"
    engine::Obj pause;                           // "panel_pause"
    engine::Obj jump;                            // "btn_jump", hidden while paused
    bool pause_control = false;                  // paused by the pause button
    engine::Ref<engine::ui::Button> pause_btn;          // "pause"
    engine::Ref<engine::ui::Button> restart_btn;        // "restart" (game over)
    engine::Ref<engine::ui::Button> restart_btn_win;    // "restart_win" (mission complete)
    engine::Ref<engine::ui::Button> restart_btn_pause;  // "restart_pause"
    engine::Ref<engine::ui::Button> menu_btn;           // "menup" (pause)
    engine::Ref<engine::ui::Button> menu_btn_fail;      // "menu_fail"
    engine::Ref<engine::ui::Button> menu_btn_win;       // "menu_win"
    engine::Ref<engine::ui::Button> continue_btn;       // "continue" (pause)
    engine::Ref<engine::ui::Button> next_level_btn;     // "next_level" (mission complete)
    bool game_over = false;                      // set 1.5 s after the hero's death
    engine::Ref<engine::audio::AudioSource> music;     // the level music
    engine::Ref<engine::audio::AudioSource> music_ui;  // the game-over and mission-complete jingle
    engine::Ref<engine::ui::Button> x2;                 // "x2": offers a rewarded video
    int coins = 0;                               // shown: "money" at level start + coins collected since
    int coins00 = 0;                             // coins collected in this level
    engine::Ref<engine::ui::Text> coins_txt;            // "coins_txt"
    engine::Ref<engine::ui::Text> collected_coins;      // "collected_coins_txt"
    engine::Obj reward_msg;                      // shown after a rewarded video was watched

    // One jingle source, two tunes: when set, `music_ui` takes this clip before it plays.
    std::string jingle_fail;
    std::string jingle_complete;

    void on_create() override;
    /// @brief On every scene load: finds the panels and buttons and binds the buttons.
    void load(int scene, int mode);

    /// @brief Toggles the pause.
    void uipause();
    void restart();
    void menu();
    void next_level();
    /// @brief Called every frame while the hero's hp is 0: the first call starts
    /// the 1.5 s wait, the calls after it freeze the game on the game-over panel.
    void gameover();
    void mission_complete();
    void reward();
    void active_message();

    /// @brief A `time_gameover` wait is running.
    bool gameover_pending() const { return gameover_waiting_; }

private:
    engine::Sequence time();
    engine::Sequence time_gameover();
    engine::Sequence complete_timer();
    void play_jingle(const std::string& clip);
    void leave_level();
    void adopt_level();

    bool gameover_waiting_ = false;
    bool loaded_once_ = false;  // the scene it was made in has loaded
    int level_serial_ = 0;      // counts the levels this interface has stood in
};

}  // namespace game
