// The assists: off, the game plays exactly as it was made (the same input gives the
// same hero, tick for tick, as a game without them); on, a late jump, an early
// jump, auto-fire and a smaller hit each do what they say and no more.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "devtools/autoplay.hpp"
#include "experience/damage_scale_store.hpp"
#include "experience/player_experience.hpp"
#include "experience/ux_shared.hpp"
#include "platform/physics/physics2d.hpp"
#include "platform/settings/settings.hpp"
#include "platform/state_dump.hpp"
#include "player/hero_scene.hpp"
#include "setup/game_setup.hpp"

namespace {

using namespace player_test;
using engine::Key;
namespace st = engine::settings;

struct Frame {
    Vec3 position;
    Vec2 velocity;
    std::string state, state_x, attack, attack2, tag;
    bool free, dash, sword;
    float cronometro;
    friend bool operator==(const Frame&, const Frame&) = default;
};

// A short level: ground to x = 0 (an edge), the hero standing near it.
struct Level {
    test::Harness h;
    GameObject* hero = nullptr;
    explicit Level(bool with_ux, Vec3 at = {-2, kStandY}) {
        add_physics(h);
        if (with_ux) game::install_player_experience(h.world());  // before the hero, as in the game
        block(h, "floor", "floor", {-10, -0.5f}, {20, 1});
        hero = &player_test::hero(h, at);
        h.tick(10);  // settled on the ground
    }
    Frame frame() {
        game::move2& m = ctl(*hero);
        return {hero->position(), body(*hero).velocity(), m.player_state, m.player_state_x, m.player_attack,
                m.player_attack2, hero->tag, m.jumpfree, m.dash_active, m.sword_act, m.cronometro};
    }
    // Ticks until `done` holds (at most `limit`), returning how many ran.
    int until(const std::function<bool()>& done, int limit = 300) {
        int n = 0;
        while (!done() && n < limit) {
            h.tick();
            ++n;
        }
        return n;
    }
    // The highest upward speed over the next `ticks`.
    float rise(int ticks) {
        float best = body(*hero).velocity().y;
        for (int i = 0; i < ticks; ++i) {
            h.tick();
            best = std::max(best, body(*hero).velocity().y);
        }
        return best;
    }
};

class UxAssists : public ::testing::Test {
protected:
    void SetUp() override {
        st::use(st::Settings(), "");
        game::ux_shared() = game::UxShared{};
    }
    void TearDown() override { st::use(st::Settings(), ""); }
};

TEST_F(UxAssists, WithAllAssistsOffTheHeroPlaysTickForTickAsWithoutThem) {
    // Running, jumping, turning, a dash, a short shot and a full charge, off the edge at the end.
    struct Step {
        int tick;
        Key key;
        bool down;
    };
    const Step script[] = {{0, Key::Left, true},  {20, Key::Left, false}, {21, Key::Right, true}, {30, Key::Up, true},
                           {31, Key::Up, false},  {50, Key::S, true},     {60, Key::S, false},   {70, Key::D, true},
                           {71, Key::D, false},   {80, Key::S, true},     {190, Key::S, false},  {200, Key::Up, true},
                           {201, Key::Up, false}, {240, Key::Right, false}, {241, Key::Right, true}};
    Level plain(false), assisted(true);
    ASSERT_TRUE(st::current().assists_off());
    bool charged = false;
    for (int t = 0; t < 320; ++t) {
        for (const Step& s : script)
            if (s.tick == t)
                for (Level* l : {&plain, &assisted}) s.down ? l->h.press(s.key) : l->h.release(s.key);
        plain.h.tick();
        assisted.h.tick();
        ASSERT_EQ(plain.frame(), assisted.frame()) << "tick " << t;
        charged = charged || plain.frame().attack2 == "loaded";
    }
    EXPECT_TRUE(charged) << "the script reached a full charge";
    EXPECT_LT(plain.frame().position.y, -1.f) << "and ran off the edge";
}

// A level from its file, played by the built-in player for `ticks`: every object
// as the state dump shows it, less the player experience's own objects and the
// touch controls' hit margins (an addition on purpose).
nlohmann::json played_level(bool with_ux, const char* scene, int ticks) {
    game::register_all_types();
    engine::World world(engine::make_memory_store(), 1);
    world.set_physics(std::make_unique<engine::Physics2D>(world));
    auto scenes = game::make_game_scenes(world);
    if (with_ux) game::install_player_experience(world);
    world.load_scene(scene);
    game::Autoplayer player;
    for (int t = 0; t < ticks; ++t) {
        player.before_tick(world);
        world.tick();
    }
    nlohmann::json dump = engine::dump_state(world), kept = nlohmann::json::array();
    for (nlohmann::json& o : dump["objects"]) {
        const std::string name = o["name"];
        if (name == "ux" || name.rfind("ux_", 0) == 0 || name == "level_time_txt") continue;
        for (nlohmann::json& b : o["behaviours"]) b["fields"].erase("hit_margin");
        kept.push_back(o);
    }
    dump["objects"] = kept;
    return dump;
}

TEST_F(UxAssists, ALevelFromItsFilePlaysTheSameWithTheAssistsOff) {
    const nlohmann::json plain = played_level(false, "zone01_level1", 900);
    const nlohmann::json assisted = played_level(true, "zone01_level1", 900);
    ASSERT_GT(plain["objects"].size(), 100u) << "the level loaded";
    EXPECT_EQ(plain, assisted);
}

// Runs right off the edge and presses the jump `delay` ticks after the feet left the ground.
float jump_after_the_edge(bool coyote, int delay) {
    st::current().coyote_time = coyote;
    st::changed();
    Level l(true);
    l.h.press(Key::Right);
    l.until([&] { return !ctl(*l.hero).jumpfree; });
    l.h.tick(delay - 1);
    l.h.press(Key::Up);
    return l.rise(4);
}

TEST_F(UxAssists, ALateJumpCountsUpTo0_1sAfterWalkingOffAnEdgeOnlyWithCoyoteTime) {
    struct Case {
        bool coyote;
        int delay;
        bool jumps;
    };
    const Case cases[] = {{false, 1, false}, {false, 3, false}, {true, 1, true},
                          {true, 5, true},   {true, 6, true},   {true, 9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "coyote " << c.coyote << ", " << c.delay << " ticks late");
        EXPECT_EQ(jump_after_the_edge(c.coyote, c.delay) > 5.f, c.jumps);
    }
}

TEST_F(UxAssists, NoAssistGivesASecondJumpInTheAir) {
    st::current().coyote_time = st::current().jump_buffer = true;
    st::changed();
    Level l(true);
    l.h.press(Key::Up);
    l.h.tick();
    l.h.release(Key::Up);
    const float first = l.rise(3);
    ASSERT_GT(first, 5.f);
    l.h.press(Key::Up);  // again, 4 ticks after the take-off
    l.h.tick();
    l.h.release(Key::Up);
    float v = body(*l.hero).velocity().y;
    for (int i = 0; i < 4; ++i) {
        l.h.tick();
        EXPECT_LE(body(*l.hero).velocity().y, v + 1e-4f) << "gravity only slows the rise";
        v = body(*l.hero).velocity().y;
    }
}

// Drops the hero from above and presses the jump `early` ticks before it lands.
float jump_before_landing(bool buffer, int early) {
    st::current().jump_buffer = buffer;
    st::changed();
    auto landing = [] {
        Level dry(true, {-5, 3});
        return dry.until([&] { return ctl(*dry.hero).jumpfree; });
    };
    const int land_after = landing();
    Level l(true, {-5, 3});
    l.h.tick(land_after - early);
    l.h.press(Key::Up);
    l.h.tick();
    l.h.release(Key::Up);
    return l.rise(early + 4);
}

TEST_F(UxAssists, AnEarlyJumpUpTo0_1sBeforeLandingJumpsOnLandingOnlyWithTheJumpBuffer) {
    struct Case {
        bool buffer;
        int early;
        bool jumps;
    };
    const Case cases[] = {{false, 3, false}, {true, 2, true}, {true, 5, true}, {true, 12, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "buffer " << c.buffer << ", " << c.early << " ticks early");
        EXPECT_EQ(jump_before_landing(c.buffer, c.early) > 5.f, c.jumps);
    }
}

TEST_F(UxAssists, AutoFireRepeatsTheShotWhileHeldAndThenNoChargeCompletes) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "auto-fire" : "as made");
        st::current().auto_fire = on;
        st::changed();
        Level l(true);
        l.h.press(Key::S);
        int shots = 0;
        float last = 1e9f;
        for (int t = 0; t < 120; ++t) {
            l.h.tick();
            const float c = ctl(*l.hero).cronometro;
            if (c < last) ++shots;  // every shot press restarts the shot timer
            last = c;
        }
        EXPECT_EQ(shots, on ? 8 : 1) << "2 s held";
        EXPECT_EQ(ctl(*l.hero).player_attack2, on ? "loading" : "loaded");
    }
}

TEST_F(UxAssists, TheSwordKeyStrikesWithTheHerosOwnSword) {
    for (bool with_ux : {false, true}) {
        Level l(with_ux);
        tap(l.h, Key::A);
        EXPECT_EQ(l.hero->tag, with_ux ? "sword" : "Player") << "the hero's controller reads no sword key";
        l.h.run_seconds(0.4f);
        EXPECT_EQ(l.hero->tag, "Player");
    }
}

TEST_F(UxAssists, TheDamageScaleLowersHitsOnlyInLevelsAndNeverWhatIsSaved) {
    bool in_level = true;
    auto store = game::with_damage_scale(engine::make_memory_store(), [&] { return in_level; });
    store->set_int("damage", 25);
    struct Case {
        int scale;
        bool level;
        int read;
    };
    const Case cases[] = {{100, true, 25}, {50, true, 13}, {25, true, 6}, {75, true, 19}, {50, false, 25}};
    for (const Case& c : cases) {
        st::current().damage_scale = c.scale;
        in_level = c.level;
        EXPECT_EQ(store->get_int("damage"), c.read) << c.scale << "% in a level: " << c.level;
    }
    store->set_int("damage", 1);
    st::current().damage_scale = 25;
    in_level = true;
    EXPECT_EQ(store->get_int("damage"), 1) << "a hit always hurts";
    store->set_int("atk", 2);
    EXPECT_EQ(store->get_int("atk"), 2);
    st::current().damage_scale = 100;
    EXPECT_EQ(store->get_int("damage"), 1) << "the stored value was never changed";
}

}  // namespace
