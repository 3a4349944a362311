#pragma once
// The scene tracker: knows the index of the active scene and the zone the player picked.
#include <string>

#include "platform/behaviour.hpp"

namespace game {

class actual_scene : public engine::Behaviour {
public:
    static inline engine::Ref<actual_scene> inst;

    int scene = 0;            // index of the active scene, 0 before the first load
    std::string zone_detect;  // "zone01".."zone06" once picked, else empty
    int detect_lvl = 0;       // kept for the scene data; unused

    void on_create() override;
    void on_start() override;
    void scene_verify(int scene_index, int mode);
    void unlocked_zone();
};

}  // namespace game
