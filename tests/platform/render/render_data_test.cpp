// Rendering components as scene data: registered names and fields, colours,
// animation rules, sprite sheet descriptions and sprite bounds.
#include <SDL.h>

#include "platform/object_desc.hpp"
#include "platform/render/sprite_sheet.hpp"
#include "render_fixture.hpp"

namespace render_test {
namespace {

using nlohmann::json;

// Wraps the components in an otherwise default object. The list is taken by value and moved in, so
// callers can write it in braces.
engine::ObjectDesc described(std::vector<engine::ComponentDesc> components) {
    engine::ObjectDesc d;
    d.name = "thing";
    d.components = std::move(components);
    return d;
}

TEST_F(RenderTest, ComponentsAreBuiltFromSceneData) {
    std::vector<std::string> errors;
    // The JSON library turns a braced list into an object when each element is a pair led by a
    // string. The outer braces therefore become objects, while {2, 1} stays an array.
    engine::GameObject& o = h.world().instantiate(
        described({{"SpriteRenderer", json{{"sprite", "probe"},
                                           {"strip", "run"},
                                           {"frame", 2},
                                           {"color", "#ff000080"},
                                           {"visible", false},
                                           {"sorting_order", -3},
                                           {"size", {2, 1}},
                                           {"texture_offset", {0.5, 0}},
                                           {"tiled", true}}},
                   {"Animator", json::parse(R"({"rules": [{"when": {"run": true, "shot": false}, "strip": "run"}],
                                               "default_strip": "idle", "flags": {"idle": true}, "speed": 2})")},
                   {"Camera", json{{"background", {0.1, 0.2, 0.3}}, {"height", 12}}}}),
        nullptr, &errors);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();

    auto* s = o.get<engine::SpriteRenderer>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->type_name(), "SpriteRenderer");
    EXPECT_EQ(s->sprite, "probe");
    EXPECT_EQ(s->strip, "run");
    EXPECT_EQ(s->frame, 2);
    EXPECT_FLOAT_EQ(s->color.r, 1);
    EXPECT_FLOAT_EQ(s->color.g, 0);
    // The last two hex digits are alpha: 0x80 is 128, and 128/255 is about 0.502, not exactly one
    // half.
    EXPECT_NEAR(s->color.a, 128 / 255.f, 1e-6);
    EXPECT_FALSE(s->visible);
    EXPECT_EQ(s->sorting_order, -3);
    EXPECT_EQ(s->size, (engine::Vec2{2, 1}));
    EXPECT_EQ(s->texture_offset, (engine::Vec2{0.5f, 0}));
    EXPECT_TRUE(s->tiled);

    auto* a = o.get<engine::Animator>();
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->rules.size(), 1u);
    EXPECT_EQ(a->rules[0].strip, "run");
    EXPECT_EQ(a->rules[0].when.size(), 2u);
    EXPECT_EQ(a->default_strip, "idle");
    EXPECT_TRUE(a->get_bool("idle"));
    EXPECT_FLOAT_EQ(a->speed, 2);
    // The rule wants "run" true and "shot" false. Nothing ever sets "shot", so a flag that is not
    // set has to count as false for the rule to match.
    a->set_bool("run", true);
    EXPECT_EQ(a->choose_strip(), "run");

    auto* c = o.get<engine::Camera>();
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->background.b, 0.3f);
    // The background lists three channels, so alpha has to come out as 1.
    EXPECT_FLOAT_EQ(c->background.a, 1);
    EXPECT_FLOAT_EQ(c->height, 12);
}

TEST_F(RenderTest, BadRenderFieldsAreReportedByName) {
    struct Case {
        const char* type;
        json fields;
        const char* field;
    } cases[] = {
        {"SpriteRenderer", json{{"color", {1, 0}}}, "SpriteRenderer.color"},
        {"SpriteRenderer", json{{"color", "#12345"}}, "SpriteRenderer.color"},
        {"SpriteRenderer", json{{"color", "#gg0000"}}, "SpriteRenderer.color"},
        {"SpriteRenderer", json{{"tiled", 1}}, "SpriteRenderer.tiled"},
        {"Animator", json::parse(R"({"rules": [{"when": {"run": 1}, "strip": "run"}]})"), "Animator.rules"},
        {"Animator", json::parse(R"({"rules": [{"when": {"run": true}}]})"), "Animator.rules"},
        {"Animator", json::parse(R"({"rules": [{"strip": "x", "then": 1}]})"), "Animator.rules"},
        {"Animator", json::parse(R"({"flags": {"run": "yes"}})"), "Animator.flags"},
        {"Camera", json{{"background", "blue"}}, "Camera.background"},
    };
    // Each case breaks a single field, so exactly one error is expected, and it has to carry the
    // component and field name. The count check is fatal because errors[0] is read next.
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        h.world().instantiate(described({{c.type, c.fields}}), nullptr, &errors);
        ASSERT_EQ(errors.size(), 1u) << c.fields.dump();
        EXPECT_NE(errors[0].find(c.field), std::string::npos) << errors[0];
    }
}

TEST(RenderColor, ListsInBytesAndHexReadTheSameAsFractions) {
    // Reading a field takes a context that looks up objects and templates. A colour names neither,
    // so both lookups come back empty.
    struct NoContext : engine::FieldContext {
        engine::Obj resolve_object(std::string_view) override { return {}; }
        const engine::Template* resolve_template(std::string_view) override { return nullptr; }
    } ctx;
    // A 1 in a list means full strength, while 255 marks a list in bytes: 51/255 is 0.2, the same
    // as hex 33. The hex strings use parentheses because braces would make them one-element
    // arrays.
    struct Case {
        json in;
        engine::Color want;
    } cases[] = {
        {json{1, 0, 0}, {1, 0, 0, 1}},
        {json{1, 1, 1, 0.5}, {1, 1, 1, 0.5f}},
        {json{255, 0, 0}, {1, 0, 0, 1}},
        {json{255, 255, 255, 51}, {1, 1, 1, 0.2f}},
        {json("#ff0000"), {1, 0, 0, 1}},
        {json("#00FF0033"), {0, 1, 0, 0.2f}},
    };
    for (const Case& c : cases) {
        // Starts with alpha 0, so the cases without an alpha pass only if the reader itself sets
        // it to 1.
        engine::Color got{0, 0, 0, 0};
        ASSERT_EQ(engine::FieldCodec<engine::Color>::read(c.in, got, ctx), "") << c.in.dump();
        EXPECT_NEAR(got.r, c.want.r, 1e-6) << c.in.dump();
        EXPECT_NEAR(got.g, c.want.g, 1e-6) << c.in.dump();
        EXPECT_NEAR(got.b, c.want.b, 1e-6) << c.in.dump();
        EXPECT_NEAR(got.a, c.want.a, 1e-6) << c.in.dump();
    }
    EXPECT_EQ(engine::Color::to_byte(-1), 0);
    // 0.5 * 255 is 127.5, so the result is rounded up; cutting off the fraction would give 127.
    // The lines around it show values outside 0 to 1 being clamped.
    EXPECT_EQ(engine::Color::to_byte(0.5f), 128);
    EXPECT_EQ(engine::Color::to_byte(7), 255);
}

TEST(SpriteSheetJson, ReadsLayoutAndRejectsWhatDoesNotFit) {
    engine::SpriteSheet sheet;
    // The image is there for its size and must be set before parsing, since the layout is checked
    // against it: 96x64 holds two columns and two rows of 48x32 frames.
    sheet.image.reset(SDL_CreateRGBSurfaceWithFormat(0, 96, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_EQ(engine::parse_sheet_json(R"({"frame_w": 48, "frame_h": 32, "ppu": 16, "pivot": [0.5, 0],
        "strips": {"walk": {"row": 1, "frames": 2, "fps": 12, "loop": false}, "idle": {"row": 0}}})",
                                       sheet),
              "");
    EXPECT_EQ(sheet.frame_w, 48);
    EXPECT_EQ(sheet.frame_h, 32);
    EXPECT_FLOAT_EQ(sheet.ppu, 16);
    EXPECT_EQ(sheet.pivot, (engine::Vec2{0.5f, 0}));
    ASSERT_EQ(sheet.strips.size(), 2u);
    // In alphabetical order "idle" would come first, so this tells file order from sorted order.
    // An unknown name then falls back to this same strip.
    EXPECT_EQ(sheet.strips[0].name, "walk") << "strips keep their file order";
    EXPECT_EQ(sheet.strip_or_first("nope").name, "walk");
    const engine::SpriteStrip& walk = sheet.strips[0];
    EXPECT_EQ(walk.frames, 2);
    EXPECT_FLOAT_EQ(walk.fps, 12);
    EXPECT_FALSE(walk.loop);
    const SDL_Rect second = sheet.frame_rect(walk, 1);
    EXPECT_EQ(second.x, 48);
    EXPECT_EQ(second.y, 32);
    // "walk" has two frames, so frame 3 wraps to 3 % 2 = 1, the second column at x 48.
    EXPECT_EQ(sheet.frame_rect(walk, 3).x, 48) << "frames wrap within the strip";
    // "idle" gives only its row, so one frame and looping are the defaults.
    EXPECT_EQ(sheet.strips[1].frames, 1);
    EXPECT_TRUE(sheet.strips[1].loop);

    // The sheet still holds the 96x64 image, which the last two texts overrun: row 2 would end at
    // 3 * 32 = 96, and three frames need 3 * 48 = 144 pixels.
    const char* bad[] = {
        "not json",
        R"({"frame_w": 0})",
        R"({"ppu": -1})",
        R"({"pivot": [0.5]})",
        R"({"strips": {}})",
        R"({"strips": {"a": {"frames": 0}}})",
        R"({"strips": {"a": {"loop": "yes"}}})",
        R"({"frame_w": 48, "frame_h": 32, "strips": {"a": {"row": 2}}})",     // past the bottom
        R"({"frame_w": 48, "frame_h": 32, "strips": {"a": {"frames": 3}}})",  // past the right edge
    };
    for (const char* text : bad) EXPECT_NE(engine::parse_sheet_json(text, sheet), "") << text;
}

TEST_F(RenderTest, SheetWithoutJsonIsOneFrameAt32PixelsPerUnit) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    // The library was pointed at this folder before the file existed, so the sheet has to be found
    // when it is first asked for.
    ASSERT_EQ(IMG_SavePNG(s, (folder.dir() / "plain.png").c_str()), 0);
    SDL_FreeSurface(s);
    const engine::SpriteSheet& sheet = engine::sprite_library().get("plain");
    EXPECT_FALSE(sheet.placeholder);
    EXPECT_EQ(sheet.frame_w, 64);
    EXPECT_EQ(sheet.frame_h, 32);
    // 64x32 pixels at 32 per unit make 2x1 world units.
    EXPECT_EQ(sheet.frame_size(), (engine::Vec2{2, 1}));
    // Compares addresses, not contents: the second call has to return the very same sheet.
    EXPECT_EQ(&engine::sprite_library().get("plain"), &sheet) << "loaded once";
}

struct BoundsCase {
    const char* what;
    engine::Vec3 scale;
    float rotation;
    engine::Vec2 size;  // override; (0, 0) none
    engine::Bounds want;
};
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of BoundsCase. It
// makes reports show the case's name.
void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.what; }

// RenderTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SpriteBounds : public RenderTest, public testing::WithParamInterface<BoundsCase> {};

// "probe" frames are one unit square with the pivot in the middle; the object stands at (2, 1).
TEST_P(SpriteBounds, CoverTheDrawnRectangle) {
    const BoundsCase& c = GetParam();
    auto& s = sprite("s", {2, 1});
    s.object().set_local_scale(c.scale);
    s.object().set_rotation(c.rotation);
    s.size = c.size;
    const engine::Bounds b = s.bounds();
    EXPECT_NEAR(b.min.x, c.want.min.x, 1e-5) << c.what;
    EXPECT_NEAR(b.min.y, c.want.min.y, 1e-5) << c.what;
    EXPECT_NEAR(b.max.x, c.want.max.x, 1e-5) << c.what;
    EXPECT_NEAR(b.max.y, c.want.max.y, 1e-5) << c.what;
}

// The unit square is centred on (2, 1). Scaled by (3, 2) it reaches 1.5 and 1 to each side, giving
// x 0.5 to 3.5 and y 0 to 2. Scale also multiplies a size override: 4 * 0.5 is 2 wide, so x runs 1
// to 3. A 2x1 box turned by 90 degrees covers 1x2. Mirroring must still leave min below max.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteBounds,
    testing::Values(BoundsCase{"plain", {1, 1, 1}, 0, {}, {{1.5f, 0.5f}, {2.5f, 1.5f}}},
                    BoundsCase{"scaled", {3, 2, 1}, 0, {}, {{0.5f, 0}, {3.5f, 2}}},
                    BoundsCase{"mirrored", {-1, 1, 1}, 0, {}, {{1.5f, 0.5f}, {2.5f, 1.5f}}},
                    BoundsCase{"size override", {1, 1, 1}, 0, {4, 2}, {{0, 0}, {4, 2}}},
                    BoundsCase{"override and scale", {0.5f, 1, 1}, 0, {4, 2}, {{1, 0}, {3, 2}}},
                    BoundsCase{"rotated a quarter", {2, 1, 1}, 90, {}, {{1.5f, 0}, {2.5f, 2}}}));

TEST_F(RenderTest, PivotAtTheFeetIsMirroredAboutTheObject) {
    // The temporary stream closes at the end of this statement, so the new layout is on disk
    // before the library is told to look again. The picture itself stays as it was.
    std::ofstream(folder.dir() / "probe.json") << R"({"frame_w": 4, "frame_h": 4, "ppu": 4, "pivot": [0.25, 0]})";
    engine::sprite_library().set_directory(folder.dir().string());  // forget the loaded layout
    auto& s = sprite("s", {0, 0});
    EXPECT_NEAR(s.bounds().min.x, -0.25, 1e-6);
    EXPECT_NEAR(s.bounds().min.y, 0, 1e-6);
    // A frame is 4/4 = 1 unit wide, and the pivot at 0.25 makes it span -0.25 to 0.75. Mirrored
    // about the object, that becomes -0.75 to 0.25.
    s.object().set_local_scale({-1, 1, 1});
    EXPECT_NEAR(s.bounds().min.x, -0.75, 1e-6);
    EXPECT_NEAR(s.bounds().max.x, 0.25, 1e-6);
}

}  // namespace
}  // namespace render_test
