/*
 * Holds the level music paused by pausing it on each update, and plays it again on closing.
 * Without a level interface or its music, both leave the sound alone.
 */
#include "flow/history.hpp"

#include "flow/ui_management.hpp"

namespace game {

namespace {
engine::audio::AudioSource* level_music() {
    ui_management* ui = ui_management::inst.get();
    return ui ? ui->music.get() : nullptr;
}
}  // namespace

void history::on_update() {
    // Repeated each update, so music started elsewhere meanwhile is paused again.
    if (auto* m = level_music()) m->pause();
}

void history::close_history() {
    if (engine::GameObject* p = historyy.get()) p->set_active(false);
    if (auto* m = level_music()) m->play();
}

}  // namespace game
