#pragma once
// What the camera carries follows the view's real width (a 16:9 screen leaves
// everything as authored):
// - the clean-up markers ("destroy" right of the camera, "destroyl" left of
//   it) move out by half the extra width, so on a wider screen shots go just
//   after they leave the view, not in sight; on a narrower one they stay as
//   authored, so shots fly as far as at 16:9;
// - tiled layers laid out as wide as the 16:9 view (the scrolling scenery and
//   clouds) widen to the view's width, so no edge of the screen shows the bare
//   background.
// It applies when a scene has loaded and whenever the screen's width changes,
// always from the values it noted the first time it saw each object.
#include <utility>
#include <vector>

#include "platform/behaviour.hpp"
#include "platform/vec.hpp"

namespace game {

class view_fit : public engine::Behaviour {
public:
    void on_create() override;
    void on_update() override;
    /// @brief Fits what the scene's camera carries to the current width now.
    void apply();

private:
    struct Authored {
        float x = 0;      // local x (markers)
        float width = 0;  // quad width (layers)
    };
    Authored& authored(engine::GameObject& o);
    void fit(engine::GameObject& o, float extra, float authored_width);

    std::vector<std::pair<engine::Obj, Authored>> seen_;
    std::uint64_t applied_ = 0;
    bool pending_ = true;
};

}  // namespace game
