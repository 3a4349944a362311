#include "player/hpbar.hpp"

#include "flow/ad_requests.hpp"
#include "flow/game_manager.hpp"
#include "flow/ui_management.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "player/move2.hpp"

namespace game {

void hpbar::on_start() { ads_ok = true; }

void hpbar::lifebardown(const engine::GameObject* from) {
    engine::GameObject* hero = player.get();
    if (hero) hero->tag = "enemies";
    if (hp >= 1) {
        hp -= store().get_int("damage");
        show_fill(hp);  // before the clamp: a hit past 0 shows an empty bar all the same
        if (hp < 0) hp = 0;
        // A fatal hit leaves the tag at "enemies": no blink restores it.
        if (hp > 0) {
            start(flash());
            if (move2* m = engine::Ref<move2>(player).get()) m->knockback(from ? from->position().x : move2::kNoSource);
        }
    }
    if (move2* m = engine::Ref<move2>(player).get()) m->life = hp;
}

// Hidden six times and shown five times in between, 0.15 s each: 1.65 s in
// which damage sources that look for "Player" cannot hit again.
engine::Sequence hpbar::flash() {
    if (hp <= 0) co_return;
    for (int i = 0; i < 11; ++i) {
        if (auto* r = engine::Ref<engine::SpriteRenderer>(player).get()) r->visible = i % 2 == 1;
        co_await wait(0.15f);
    }
    if (auto* r = engine::Ref<engine::SpriteRenderer>(player).get()) r->visible = true;
    if (engine::GameObject* hero = player.get()) hero->tag = "Player";
}

// Healing does not touch move2's `life`.
void hpbar::lifebarup() {
    if (hp >= 100) return;
    hp += energy;
    show_fill(hp);
    if (hp > 100) hp = 100;
}

void hpbar::gameover() {
    if (ui_management* ui = ui_management::inst.get()) ui->gameover();
    if (game_manager* gm = game_manager::inst.get()) gm->game_start = false;
}

void hpbar::save_enemies_damage() { store().set_int("damagekey", enemies_damage); }

// Runs at time scale 0 too, so a frozen game over keeps being asked for.
void hpbar::on_update() {
    keep_fill_true();
    if (hp > 0) return;
    gameover();
    if (!ads_ok) return;
    // Every third death shows an interstitial: 0, 1, 2, ad and back to 0.
    const int deaths = store().get_int("ads_die");
    if (deaths == 2) {
        ad_requests::show_interstitial();
        store().set_int("ads_die", 0);
    } else {
        store().set_int("ads_die", deaths + 1);
    }
    ads_ok = false;
}

// The fill keeps the unclamped fraction; the image draws at most full, at least empty.
void hpbar::show_fill(int value) {
    if (engine::ui::Image* bar = lifebar.get()) bar->fill_amount = float(value) / 100.f;
}

// hp set from outside (a fall into a pit empties it at once) still shows: the
// bar draws what it holds whatever wrote it.
void hpbar::keep_fill_true() {
    engine::ui::Image* bar = lifebar.get();
    if (!bar) return;
    const auto drawn = [](float f) { return f < 0 ? 0.f : f > 1 ? 1.f : f; };
    if (drawn(bar->fill_amount) != drawn(float(hp) / 100.f)) show_fill(hp);
}

}  // namespace game
