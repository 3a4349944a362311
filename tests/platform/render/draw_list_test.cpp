// Which sprites a frame draws, and in which order.
#include <vector>

#include "platform/render/frame_renderer.hpp"
#include "render_fixture.hpp"

namespace render_test {
namespace {

// Keeps the order of the list, so comparing the result checks both which sprites are drawn and in
// what sequence.
std::vector<std::string> names(const std::vector<engine::SpriteRenderer*>& list) {
    std::vector<std::string> out;
    for (auto* s : list) out.push_back(s->object().name);
    return out;
}

struct Placed {
    const char* name;
    int order;
    float z;
};

struct OrderCase {
    const char* what;
    std::vector<Placed> sprites;  // in creation order
    std::vector<std::string> drawn;
};
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.what; }

class DrawOrder : public RenderTest, public testing::WithParamInterface<OrderCase> {};

TEST_P(DrawOrder, SortsByOrderThenZThenCreation) {
    camera();
    // Sprites are made one by one in the listed order, which is what the tie-break relies on. All
    // stand at the same x and y, so only order, z and creation can separate them.
    for (const Placed& p : GetParam().sprites) sprite(p.name, {0, 0, p.z}).sorting_order = p.order;
    EXPECT_EQ(names(engine::draw_list(h.world(), engine::main_view(h.world()))), GetParam().drawn)
        << GetParam().what;
}

// Lower values are drawn first, so later ones end up on top. In the mixed case, order 0 comes
// first: e at z -2, then b and d, tied at z 2 and told apart by creation. Then come a and c of
// order 1, again in creation order.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrder,
    testing::Values(
        OrderCase{"creation order breaks ties", {{"a", 0, 0}, {"b", 0, 0}, {"c", 0, 0}}, {"a", "b", "c"}},
        OrderCase{"sorting order first", {{"a", 2, 0}, {"b", -1, 0}, {"c", 0, 0}}, {"b", "c", "a"}},
        OrderCase{"z within one order", {{"a", 0, 1}, {"b", 0, -1}, {"c", 0, 0}}, {"b", "c", "a"}},
        OrderCase{"order beats z", {{"a", 1, -5}, {"b", 0, 5}}, {"b", "a"}},
        OrderCase{"mixed", {{"a", 1, 0}, {"b", 0, 2}, {"c", 1, 0}, {"d", 0, 2}, {"e", 0, -2}},
                  {"e", "b", "d", "a", "c"}}));

TEST_F(RenderTest, OnlyVisibleActiveOnScreenSpritesAreDrawn) {
    auto& cam = camera();
    sprite("shown", {0, 0});
    sprite("hidden", {1, 0}).visible = false;
    sprite("far_right", {9.5f, 0});  // the view reaches 8.89 units each side; the sprite is a unit wide
    // Its left edge is at 8.8, just inside the view, while far_right begins at 9.0 and is left
    // out.
    sprite("just_in", {9.3f, 0});
    sprite("transparent", {0, 1}).color.a = 0;
    auto& child = sprite("child_of_hidden", {0, 2});
    engine::GameObject& parent = h.object("parent");
    child.object().set_parent(&parent);
    // The child's own flags are untouched; it drops out only because its parent is inactive.
    parent.set_active(false);

    const auto view = engine::main_view(h.world());
    EXPECT_EQ(names(engine::draw_list(h.world(), view)), (std::vector<std::string>{"shown", "just_in"}));

    // Culling is only about drawing: move the camera and the far one comes back.
    cam.set_position({5, 0, 0});
    // The view is worked out again after the move and now spans about -3.89 to 13.89. The hidden
    // sprite at x 1 is inside it and still stays out.
    EXPECT_EQ(names(engine::draw_list(h.world(), engine::main_view(h.world()))),
              (std::vector<std::string>{"shown", "far_right", "just_in"}));

    canvas.draw(h.world());
    EXPECT_EQ(canvas.frame_renderer()->drawn(), 3);
}

}  // namespace
}  // namespace render_test
