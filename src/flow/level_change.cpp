/*
 * Sets up the zone-select screen from the progress store and carries the picked zone onwards.
 * Creation reads the store, opens buttons, shows marks and balance, and writes back the combined
 * upgrade values. Each update then hands the zone to the scene tracker, follows the readiness of
 * the rewarded video, and removes the controller once the tracker reports a scene outside the menu
 * range. Next and previous count from the tracker's index and do nothing without it.
 */
#include "flow/level_change.hpp"

#include "flow/actual_scene.hpp"
#include "flow/ad_requests.hpp"
#include "flow/scene_plan.hpp"

namespace game {

namespace {
bool owned(const engine::ProgressStore& s, const char* key) { return s.get_string(key) == "true"; }

void set_interactable(engine::Ref<engine::ui::Button>& b, bool on) {
    if (auto* button = b.get()) button->interactable = on;
}

void show(engine::Obj o, bool on) {
    if (engine::GameObject* g = o.get()) g->set_active(on);
}
}  // namespace

// Each upgrade counts by itself: the second alone gives 22, all three give 15.
int owned_damage(const engine::ProgressStore& s) {
    int damage = 25;
    if (owned(s, "def1_active")) damage -= 5;
    if (owned(s, "def2_active")) damage -= 3;
    if (owned(s, "def3_active")) damage -= 2;
    return damage;
}

// The order of purchase does not matter: any two upgrades give 2.5, all three 3.0.
float owned_atk(const engine::ProgressStore& s) {
    float atk = 1.5f;
    for (const char* key : {"atk1_active", "atk2_active", "atk3_active"})
        if (owned(s, key)) atk += 0.5f;
    return atk;
}

void level_change::on_create() {
    self().make_persistent();
    music = find("music");

    // The stored value inverts the authored state (zone buttons are authored
    // locked): 2 to 6 open the buttons up to that zone, 7 (the last boss) the
    // same as 6, anything else none.
    engine::Ref<engine::ui::Button>* zones[] = {&btn_zone02, &btn_zone03, &btn_zone04, &btn_zone05, &btn_zone06};
    int stored = store().get_int("zones_unlocked");
    // The result 1 means no button, as the loop starts at 2. A stored 4 flips zones 2, 3 and 4, at
    // array places 0 to 2.
    int highest = stored == 7 ? 6 : stored >= 2 && stored <= 6 ? stored : 1;
    for (int z = 2; z <= highest; ++z)
        if (auto* b = zones[z - 2]->get()) b->interactable = !b->interactable;

    engine::Obj marks[] = {complete1, complete2, complete3, complete4, complete5, complete6};
    // A mark shows only if its key holds its own number: "complete3" must be 3, and a 1 there
    // leaves it hidden.
    for (int n = 1; n <= 6; ++n)
        if (store().get_int("complete" + std::to_string(n)) == n) show(marks[n - 1], true);

    if (auto* t = money.get()) t->set_text(std::to_string(store().get_int("money")));

    // Written from every owned upgrade, not only the first of a kind: an upgrade
    // bought out of order keeps the effect it was paid for.
    store().set_int("damage", owned_damage(store()));
    store().set_float("atk", owned_atk(store()));
}

void level_change::on_update() {
    if (actual_scene* tracker = actual_scene::inst.get()) {
        int index = tracker->scene;
        // Persistence is renewed in each update within the range, which keeps the controller alive
        // from one menu scene to the next.
        if (index >= scene_plan::kZoneSelect && index <= scene_plan::kLastMenu)
            self().make_persistent();
        else
            remove_self();
        // remove_self() does not leave this function, so the zone still reaches the tracker in the
        // update that ends the controller.
        tracker->zone_detect = zone;
    }

    // Asked anew each update, so button and image follow a video that becomes ready or is used up
    // while the screen is open.
    bool ready = ad_requests::video_ready("rewardedVideo");
    set_interactable(play_ads, ready);
    show(play_img, ready);
}

// The name serves twice: as the scene to load and, through `zone`, as the prefix from which the
// level-select screen forms its scene names and keys. It is stored before the load so that screen
// can find it.
void level_change::zone_detect(const std::string& name) {
    zone = name;
    world().load_scene(name);
}

void level_change::next_scene() {
    if (actual_scene* tracker = actual_scene::inst.get()) world().load_scene(tracker->scene + 1);
}

void level_change::previous_scene() {
    if (actual_scene* tracker = actual_scene::inst.get()) world().load_scene(tracker->scene - 1);
    remove(music);
}

void level_change::back() { world().load_scene(scene_plan::kMainMenu); }

void level_change::shop() {
    world().load_scene(scene_plan::kShop);
    money = engine::Ref<engine::ui::Text>(find("moneytxt"));
}

void level_change::reward() {
    ad_requests::reward_video_menu();
}

void level_change::active_message() { start(ads_reward_complete()); }

engine::Sequence level_change::ads_reward_complete() {
    co_await wait(0.8f);
    // `reward_msg` is resolved after the wait, so a message object gone by then is skipped.
    show(reward_msg, true);
}

}  // namespace game
