// The editable text field: focus by tap, typed text, backspace, limits.
#include <gtest/gtest.h>

#include "ui_fixture.hpp"

namespace ui_test {
namespace {

// These tests run one text field through pointer events at screen positions, with text and
// backspaces sent to the world rather than to the field. The world passes them to whichever field
// has the focus, so a test has to tap the field or call set_focused before its typing can arrive.
// Each test gets a fresh fixture, in which UiFixture is built before the field that needs its
// world.
struct InputFieldTest : ::testing::Test, UiFixture {
    ui::InputField& field = element("caixa_txt", {100, 100, 300, 50}).add<ui::InputField>();
    void type(std::string_view s) { ui::text_input(h.world(), s); }
};

TEST_F(InputFieldTest, TypingGoesToTheFieldATapFocused) {
    type("1");
    EXPECT_EQ(field.text, "") << "not focused yet";
    down(0, {150, 120});
    up(0, {150, 120});
    EXPECT_TRUE(field.focused());
    EXPECT_EQ(ui::focused_field(h.world()), &field);
    type("12");
    type(".5");
    EXPECT_EQ(field.text, "12.5");
    ui::backspace(h.world());
    EXPECT_EQ(field.text, "12.");
    down(0, {900, 600});  // a tap elsewhere ends the editing
    EXPECT_FALSE(field.focused());
    EXPECT_EQ(ui::focused_field(h.world()), nullptr);
    type("9");
    EXPECT_EQ(field.text, "12.");
}

TEST_F(InputFieldTest, TextIsSettableInCodeAndEditsWholeCharacters) {
    field.text = "3";
    field.set_focused(true);
    type("€\n\t");
    EXPECT_EQ(field.text, "3€") << "control characters are dropped";
    ui::backspace(h.world());
    EXPECT_EQ(field.text, "3") << "the euro sign goes as one character";
    ui::backspace(h.world());
    // This one meets an empty text and has to leave it empty: "3" went with the call before.
    ui::backspace(h.world());
    EXPECT_EQ(field.text, "");
}

TEST_F(InputFieldTest, MaxLengthCountsCharacters) {
    field.max_length = 3;
    field.set_focused(true);
    type("ab");
    type("éxyz");
    // "ab" leaves room for one of the four characters that follow, so é goes in and xyz is cut
    // off; in bytes the text is already four long.
    EXPECT_EQ(field.text, "abé");
    EXPECT_EQ(ui::utf8_length(field.text), 3u);
}

TEST_F(InputFieldTest, HiddenOrLockedFieldsTakeNoText) {
    down(0, {150, 120});
    field.object().set_active(false);
    // Hiding ends the focus and showing the field again does not bring it back, so the "1" below
    // goes nowhere.
    EXPECT_FALSE(field.focused());
    field.object().set_active(true);
    type("1");
    EXPECT_EQ(field.text, "");
    field.interactable = false;
    down(0, {150, 120});
    EXPECT_FALSE(field.focused()) << "a locked field cannot be focused";
    field.set_focused(true);
    type("1");
    EXPECT_EQ(field.text, "");
}

TEST_F(InputFieldTest, AButtonAboveTheFieldTakesTheTapInstead) {
    ui::Button& over = button("over", {100, 100, 50, 50});
    down(0, {120, 120});
    EXPECT_TRUE(over.pressed());
    EXPECT_FALSE(field.focused());
}

}  // namespace
}  // namespace ui_test
