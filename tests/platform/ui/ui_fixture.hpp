#pragma once
// Tiny interface scenes built in code, with a log of every button event.
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/harness.hpp"

namespace engine::ui {
inline void PrintTo(const Rect& r, std::ostream* os) { *os << "{" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "}"; }
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine::ui

namespace ui_test {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

struct UiFixture {
    test::Harness h;
    std::vector<std::string> log;

    /// An object placed at a top-left rectangle (relative to its parent's).
    GameObject& element(const std::string& name, ui::Rect r, GameObject* parent = nullptr) {
        GameObject& o = h.object(name);
        if (parent) o.set_parent(parent);
        auto& rt = o.add<ui::RectTransform>();
        rt.anchor = ui::Anchor::TopLeft;
        rt.offset = {r.x, r.y};
        rt.size = {r.w, r.h};
        return o;
    }

    /// A button whose press, release and click events go to the log.
    ui::Button& button(const std::string& name, ui::Rect r, GameObject* parent = nullptr) {
        ui::Button& b = element(name, r, parent).add<ui::Button>();
        b.on_press([this, name] { log.push_back("press " + name); });
        b.on_release([this, name] { log.push_back("release " + name); });
        b.on_click([this, name] { log.push_back("click " + name); });
        return b;
    }

    void down(int finger, Vec2 p) { ui::pointer(h.world(), finger, p, ui::PointerPhase::Down); }
    void move(int finger, Vec2 p) { ui::pointer(h.world(), finger, p, ui::PointerPhase::Move); }
    void up(int finger, Vec2 p) { ui::pointer(h.world(), finger, p, ui::PointerPhase::Up); }

    std::vector<std::string> take_log() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
};

}  // namespace ui_test
