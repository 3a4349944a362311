// Screen placement of interface elements and their authoring as data.
#include <gtest/gtest.h>

#include "platform/registry.hpp"
#include "ui_fixture.hpp"

namespace ui_test {
namespace {

// Checks where elements land and that the same elements can be described as data. The placement
// tests go from place, fed with a bare rectangle and a RectTransform, to rect_of, which works from
// an object and its parent. The authoring tests fill an ObjectDesc and instantiate it in the
// world; a good one is read back from its components, a bad one is judged by the strings left in
// the errors vector. Positions count from the top-left corner, with y growing downwards.
struct LayoutTest : ::testing::Test, UiFixture {};

struct Placement {
    const char* anchor;
    Vec2 offset;
    ui::Rect expected;  // for a 100x50 element on the 1280x720 screen
};

TEST_F(LayoutTest, EachAnchorPinsTheSamePointOfElementAndParent) {
    const Placement cases[] = {
        {"top_left", {10, 20}, {10, 20, 100, 50}},
        {"top", {0, 5}, {590, 5, 100, 50}},
        {"top_right", {-10, 10}, {1170, 10, 100, 50}},
        {"left", {0, 0}, {0, 335, 100, 50}},
        {"center", {0, 0}, {590, 335, 100, 50}},
        {"center", {30, -40}, {620, 295, 100, 50}},
        {"right", {0, 0}, {1180, 335, 100, 50}},
        {"bottom_left", {10, -10}, {10, 660, 100, 50}},
        {"bottom", {0, 0}, {590, 670, 100, 50}},
        {"bottom_right", {-10, -10}, {1170, 660, 100, 50}},
    };
    // The free space is the screen less the element, 1180 by 670 here; the anchor takes none, half
    // or all of it on each axis, and the offset is added. So center with {30, -40} gives 590 + 30
    // = 620 and 335 - 40 = 295, and an inset from the right or bottom needs a negative offset.
    for (const Placement& c : cases) {
        ui::RectTransform rt;
        rt.anchor = *ui::anchor_from_name(c.anchor);
        rt.offset = c.offset;
        rt.size = {100, 50};
        EXPECT_EQ(ui::place(ui::screen_rect(), rt), c.expected) << c.anchor << " " << c.offset.x << "," << c.offset.y;
    }
}

TEST_F(LayoutTest, ChildrenArePlacedInTheirParentPanel) {
    GameObject& panel = element("panel", {100, 200, 400, 300});
    GameObject& child = element("child", {10, 10, 50, 20}, &panel);
    EXPECT_EQ(ui::rect_of(child), (ui::Rect{110, 210, 50, 20}));
    child.get<ui::RectTransform>()->anchor = ui::Anchor::BottomRight;
    child.get<ui::RectTransform>()->offset = {-5, -5};
    // From the panel's far edges: x = 100 + 400 - 50 - 5 = 445 and y = 200 + 300 - 20 - 5 = 475.
    EXPECT_EQ(ui::rect_of(child), (ui::Rect{445, 475, 50, 20}));

    GameObject& fill = h.object("fill");
    fill.set_parent(&panel);
    EXPECT_EQ(ui::rect_of(fill), ui::rect_of(panel)) << "no RectTransform: the parent's rectangle";
    auto& stretch = h.object("stretch").add<ui::RectTransform>();
    stretch.object().set_parent(&panel);
    // Only the zero width stretches. The height of 40 is kept, and the default anchor centres it
    // in the panel: 200 + (300 - 40) / 2 = 330.
    stretch.size = {0, 40};
    EXPECT_EQ(ui::rect_of(stretch.object()), (ui::Rect{100, 330, 400, 40})) << "size 0: the parent's width";
    EXPECT_EQ(ui::screen_size(), (Vec2{1280, 720}));
}

engine::ObjectDesc authored_button() {
    engine::ObjectDesc d;
    d.name = "btn_jump";
    d.where = "level.json:12";
    d.components.push_back({"RectTransform", {{"anchor", "bottom_right"}, {"offset", {-20, -20}}, {"size", {120, 120}}}});
    d.components.push_back({"Button",
                            {{"interactable", false},
                             {"sprite", "ui/jump"},
                             {"pressed_color", "#80808080"},
                             {"label", "Jump"},
                             {"label_color", {255, 255, 0}}}});
    d.components.push_back({"Text", {{"text", "12"}, {"font_size", 30}, {"alignment", "top_left"}, {"visible", false}}});
    d.components.push_back({"Image", {{"fill_amount", 0.25}, {"color", {10, 20, 30, 40}}}});
    d.components.push_back({"InputField", {{"text", "3.5"}, {"max_length", 8}}});
    return d;
}

TEST_F(LayoutTest, EveryElementIsAuthoredByItsFieldNames) {
    std::vector<std::string> errors;
    GameObject& o = h.world().instantiate(authored_button(), nullptr, &errors);
    EXPECT_EQ(errors, std::vector<std::string>{});
    // Size and inset both come off the screen's far edges: 1280 - 120 - 20 = 1140 and 720 - 120 -
    // 20 = 580.
    EXPECT_EQ(ui::rect_of(o), (ui::Rect{1140, 580, 120, 120}));
    auto* b = o.get<ui::Button>();
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->interactable);
    EXPECT_EQ(b->sprite, "ui/jump");
    // The fourth pair of hex digits is the alpha, and 0x80 is 128. The label colour below was
    // given as three numbers without an alpha and comes out opaque.
    EXPECT_EQ(b->pressed_color, (ui::Color{128, 128, 128, 128}));
    EXPECT_EQ(b->label, "Jump");
    EXPECT_EQ(b->label_color, (ui::Color{255, 255, 0, 255}));
    EXPECT_EQ(o.get<ui::Text>()->font_size, 30);
    EXPECT_EQ(o.get<ui::Text>()->alignment, ui::Anchor::TopLeft);
    EXPECT_FALSE(o.get<ui::Text>()->visible);
    EXPECT_FLOAT_EQ(o.get<ui::Image>()->fill(), 0.25f);
    EXPECT_EQ(o.get<ui::Image>()->color, (ui::Color{10, 20, 30, 40}));
    EXPECT_EQ(o.get<ui::InputField>()->text, "3.5");
    EXPECT_EQ(o.get<ui::InputField>()->max_length, 8);
    // The dump gives the anchor in the form it was authored in, by name and not as the enum's
    // number.
    EXPECT_EQ(engine::dump_fields(*o.get<ui::RectTransform>())["anchor"], "bottom_right");
}

TEST_F(LayoutTest, BadValuesAreReportedWithTheObjectAndField) {
    const std::pair<nlohmann::json, const char*> cases[] = {
        {{{"anchor", "middle"}}, "RectTransform.anchor: unknown anchor 'middle'"},
        {{{"anchor", 3}}, "RectTransform.anchor: expected one of"},
    };
    for (auto& [fields, message] : cases) {
        engine::ObjectDesc d;
        d.name = "bad";
        d.where = "menu.json:3";
        d.components.push_back({"RectTransform", fields});
        std::vector<std::string> errors;
        h.world().instantiate(d, nullptr, &errors);
        // This has to be an ASSERT: the next lines read errors[0], which does not exist if nothing
        // was reported.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("menu.json:3 object 'bad'"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(message), std::string::npos) << errors[0];
    }
    // Each value is wrong in its own way: five hex digits, a list of two, a channel above 255, and
    // a word in place of a colour code.
    for (const nlohmann::json& bad : {nlohmann::json("#12345"), nlohmann::json({1, 2}), nlohmann::json({0, 0, 300}),
                                      nlohmann::json("red")}) {
        engine::ObjectDesc d;
        d.name = "bad_colour";
        d.components.push_back({"Image", {{"color", bad}}});
        std::vector<std::string> errors;
        h.world().instantiate(d, nullptr, &errors);
        EXPECT_EQ(errors.size(), 1u) << bad.dump();
    }
}

}  // namespace
}  // namespace ui_test
