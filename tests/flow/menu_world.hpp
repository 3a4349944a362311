#pragma once
// A world whose scene list follows the game's plan (0 main menu, 1 zone select,
// 2 shop, 3-8 level select, 9-44 levels), every scene empty unless a test gives
// it a builder. Scene 0 holds the scene tracker, as the game's main menu does.
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "audio/music.hpp"
#include "flow/actual_scene.hpp"
#include "flow/scene_plan.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "support/harness.hpp"

namespace flow_test {

using engine::GameObject;
using engine::World;

class menu_world {
public:
    test::Harness h;

    /// @brief What scene `index` builds (besides the tracker in scene 0).
    std::map<int, std::function<void(World&)>> builders;

    /// @brief Installs the 45 scenes; call once after filling `builders`.
    void install() {
        const auto& names = game::scene_plan::scene_names();
        for (std::size_t i = 0; i < names.size(); ++i) {
            int index = int(i);
            h.scenes().add_scene(names[i], [this, index](World& w) {
                if (index == 0) w.create("actual_scene").add<game::actual_scene>();
                auto it = builders.find(index);
                if (it != builders.end()) it->second(w);
            });
        }
        h.scenes().attach(h.world());
    }

    /// @brief Loads a scene and runs the tick that builds and starts it.
    void go(int index, int ticks = 1) {
        h.world().load_scene(index);
        h.tick(ticks);
    }
    void go(const std::string& name, int ticks = 1) {
        h.world().load_scene(name);
        h.tick(ticks);
    }

    World& world() { return h.world(); }
    engine::ProgressStore& store() { return h.world().store(); }
    GameObject* find(std::string_view name) { return h.find(name); }
    game::actual_scene* tracker() { return game::actual_scene::inst.get(); }
    int scene() { return tracker() ? tracker()->scene : -1; }

    template <class T>
    T* get(std::string_view object) {
        GameObject* o = find(object);
        return o ? o->get<T>() : nullptr;
    }
    engine::ui::Button* button(std::string_view name) { return get<engine::ui::Button>(name); }
    engine::ui::Text* label(std::string_view name) { return get<engine::ui::Text>(name); }
    /// @brief A tap on the named button, then the tick that runs what it asked for.
    void click(std::string_view name) {
        engine::ui::Button* b = button(name);
        ASSERT_NE(b, nullptr) << name;
        b->click();
        h.tick();
    }
};

/// @brief A named object with a Button in a scene being built.
inline engine::ui::Button& add_button(World& w, std::string name, bool interactable = true) {
    auto& b = w.create(std::move(name)).add<engine::ui::Button>();
    b.interactable = interactable;
    return b;
}

/// @brief The menu music object as the main menu holds it.
inline GameObject& add_music(World& w) {
    GameObject& o = w.create("music");
    o.add<engine::audio::AudioSource>();
    o.add<game::music>();
    return o;
}

}  // namespace flow_test
