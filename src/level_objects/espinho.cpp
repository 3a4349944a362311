#include "level_objects/espinho.hpp"

#include "player/hpbar.hpp"

namespace game {

void espinho::on_start() { player = find("player"); }

void espinho::on_contact_stay(engine::GameObject& other) {
    if (other.tag != "Player") return;
    hpbar* bar = other.get<hpbar>();
    if (!bar) bar = engine::Ref<hpbar>(player).get();
    if (bar) bar->lifebardown();
}

}  // namespace game
