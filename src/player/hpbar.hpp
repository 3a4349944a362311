#pragma once
// The hero's life bar, on the hero's object. Every hit on the hero passes
// through lifebardown(): the hit's size is the saved "damage", so defence
// upgrades lower every hit at once. A hit makes the hero blink and untouchable
// (tagged "enemies") for 1.65 s and knocks it back; at 0 hp the level
// interface's game over runs every frame.
#include "platform/behaviour.hpp"
#include "platform/ui/image.hpp"

namespace game {

class hpbar : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> lifebar;  // its fill shows hp / 100
    int hp = 100;                            // 0..100
    int energy = 25;                         // hp restored by one heart
    engine::Obj player;                      // the hero: blinks, is retagged, carries move2
    int enemies_damage = 2;                  // written by save_enemies_damage()
    bool ads_ok = true;                      // this attempt's death is not yet counted

    /// @brief One hit on the hero; `from` (what hit him), if known, sets the knockback's way.
    void lifebardown(const engine::GameObject* from = nullptr);
    /// @brief One heart: `energy` more hp, at most 100.
    void lifebarup();
    /// @brief The level interface's game over; the game is no longer running.
    void gameover();
    /// @brief Writes `enemies_damage` to "damagekey".
    void save_enemies_damage();

    void on_start() override;
    void on_update() override;

private:
    engine::Sequence flash();
    void show_fill(int value);
    void keep_fill_true();
};

}  // namespace game
