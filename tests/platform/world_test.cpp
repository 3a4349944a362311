// The scene model and the tick: hook order, scene loads, persistence, handles,
// removals.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/harness.hpp"

namespace {

using engine::GameObject;
using engine::Obj;

std::vector<std::string> g_log;

class logger : public engine::Behaviour {
public:
    std::string id;
    void on_create() override { g_log.push_back(id + ":create"); }
    void on_start() override {
        g_log.push_back(id + ":start");
        world().on_scene_loaded(self_handle(), [](int) {});
    }
    void on_update() override { g_log.push_back(id + ":update"); }
};

class scene_listener : public engine::Behaviour {
public:
    void on_create() override {
        world().on_scene_loaded(self_handle(), [](int i) { g_log.push_back("loaded:" + std::to_string(i)); });
    }
};

class remover : public engine::Behaviour {
public:
    Obj target;
    void on_update() override {
        remove(target);
        g_log.push_back(target ? "target still there" : "target gone");
    }
};

// Adds a logger "<id>" from a hook: in the physics-step hook ("early") on the
// first tick, and in the every-frame hook ("late") on the first tick.
class adder : public engine::Behaviour {
public:
    void on_physics_step() override { add_once(added_early, "early"); }
    void on_update() override { add_once(added_late, "late"); }

private:
    void add_once(bool& done, const std::string& id) {
        if (done) return;
        done = true;
        g_log.push_back("add " + id);
        world().create(id).add<logger>().id = id;
    }
    bool added_early = false, added_late = false;
};

struct WorldTest : ::testing::Test {
    void SetUp() override { g_log.clear(); }
    test::Harness h;

    void add_logger(const std::string& id) {
        h.object(id).add<logger>().id = id;  // outside a build: create runs inside add
    }
};

TEST_F(WorldTest, SceneLoadRunsCreateThenLoadedThenStartThenUpdateOnTheNextTick) {
    h.add_scene("a", [](engine::World& w) {
        w.create("listener").add<scene_listener>();
        w.create("x").add<logger>().id = "x";  // field set before on-create: a build defers hooks
    });
    h.world().load_scene(0);
    EXPECT_TRUE(g_log.empty()) << "a load waits for the next tick";
    h.tick();
    EXPECT_EQ(g_log, (std::vector<std::string>{"x:create", "loaded:0", "x:start", "x:update"}));
    EXPECT_EQ(h.world().active_scene(), 0);
    h.tick();
    EXPECT_EQ(g_log.back(), "x:update");
    EXPECT_EQ(g_log.size(), 5u);
}

TEST_F(WorldTest, LoadingReplacesTheSceneButKeepsPersistentObjects) {
    h.add_scene("a", [](engine::World& w) {
        w.create("keeper").make_persistent();
        w.create("temp");
    });
    h.add_scene("b", [](engine::World& w) { w.create("b_obj"); });
    h.world().load_scene("a");
    h.tick();
    Obj keeper = h.world().find("keeper"), temp = h.world().find("temp");
    ASSERT_TRUE(keeper && temp);
    h.world().load_scene("b");
    h.tick();
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(temp) << "a handle to a removed object reads as empty";
    EXPECT_TRUE(h.world().find("b_obj"));
    EXPECT_EQ(h.world().active_scene_name(), "b");
}

// A web page's scene whose files are still coming: the load waits, the scene
// on screen keeps running, and the load happens on the first tick it may.
TEST_F(WorldTest, AGatedLoadWaitsWhileTheCurrentSceneRunsOn) {
    h.add_scene("menu", [](engine::World& w) { w.create("m").add<logger>().id = "m"; });
    h.add_scene("later", [](engine::World& w) { w.create("l").add<logger>().id = "l"; });
    bool here = false;
    std::vector<int> asked;
    h.world().set_scene_gate([&](int index) {
        asked.push_back(index);
        return index == 0 || here;
    });
    h.world().load_scene("menu");
    h.tick();
    h.world().load_scene("later");
    h.tick();
    h.tick();
    EXPECT_EQ(h.world().active_scene_name(), "menu");
    EXPECT_TRUE(h.world().find("m"));
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "m:update"), 3) << "the menu updates while the load waits";
    here = true;
    h.tick();
    EXPECT_EQ(h.world().active_scene_name(), "later");
    EXPECT_FALSE(h.world().find("m"));
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 1, 1}));
}

// What docs/engine.md tells about hooks that add objects: on-create at once;
// on-start in the same tick when added before the start step (in a physics or
// contact hook), else on the next tick.
TEST_F(WorldTest, AnObjectAddedByAHookStartsAtTheNextStartStep) {
    h.object("adder").add<adder>();
    h.tick();  // the adder starts here, so its physics-step hook first runs on tick 2
    // On-create runs inside add, before the id is set: hence ":create".
    EXPECT_EQ(g_log, (std::vector<std::string>{"add late", ":create"}));
    g_log.clear();
    h.tick();
    EXPECT_EQ(g_log, (std::vector<std::string>{"add early", ":create", "late:start", "early:start", "late:update",
                                               "early:update"}));
}

TEST_F(WorldTest, RemovalTakesEffectAtTheEndOfTheTick) {
    GameObject& target = h.object("target");
    Obj t = target.handle();
    h.object("r").add<remover>().target = t;
    h.tick();
    EXPECT_EQ(g_log, std::vector<std::string>{"target still there"});
    EXPECT_FALSE(t);
    EXPECT_EQ(t.get(), nullptr);
}

TEST_F(WorldTest, RemovingAParentRemovesItsChildren) {
    GameObject& parent = h.object("parent", {1, 2});
    GameObject& child = h.object("child", {3, 2});
    child.set_parent(&parent);
    EXPECT_FLOAT_EQ(child.local_position().x, 2.f);
    parent.set_position({5, 5});
    EXPECT_FLOAT_EQ(child.position().x, 7.f);
    Obj c = child.handle();
    h.world().remove(parent.handle());
    h.tick();
    EXPECT_FALSE(c);
}

TEST_F(WorldTest, DelayedRemovalFirstRequestWins) {
    struct Case {
        float first, second;
        int expected_ticks;
    };
    for (Case c : {Case{1.f, 2.f, 60}, Case{2.f, 1.f, 60}, Case{0.5f, 0.f, 1}}) {
        Obj o = h.object("victim").handle();
        h.world().remove(o, c.first);
        h.world().remove(o, c.second);
        int ticks = 0;
        while (o && ticks < 1000) {
            h.tick();
            ++ticks;
        }
        EXPECT_EQ(ticks, c.expected_ticks) << c.first << " then " << c.second;
    }
}

TEST_F(WorldTest, FrozenTimeHoldsDelayedRemovalButNotImmediateRemoval) {
    Obj later = h.object("later").handle();
    Obj now = h.object("now").handle();
    h.world().remove(later, 0.1f);
    h.world().set_time_scale(0);
    h.world().remove(now);
    h.tick(100);
    EXPECT_FALSE(now);
    EXPECT_TRUE(later);
    h.world().set_time_scale(1);
    h.tick(6);
    EXPECT_FALSE(later);
}

TEST_F(WorldTest, FindSkipsHiddenObjectsButFindAnyDoesNot) {
    GameObject& panel = h.object("panel");
    GameObject& button = h.object("button");
    button.set_parent(&panel);
    panel.set_active(false);
    EXPECT_FALSE(h.world().find("button"));
    EXPECT_TRUE(h.world().find_any("button"));
    panel.set_active(true);
    EXPECT_TRUE(h.world().find("button"));
}

TEST_F(WorldTest, SpawnedCopiesAreNamedAfterTheTemplate) {
    engine::Template t;
    t.name = "charge";
    t.root.name = "charge";
    t.root.tag = "bullet";
    h.scenes().add_template(t);
    Obj o = h.world().spawn(engine::TemplateRef(h.world().find_template("charge")), {3, 4}, 90);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->name, "charge(Clone)");
    EXPECT_EQ(o->tag, "bullet");
    EXPECT_FLOAT_EQ(o->position().y, 4.f);
    EXPECT_FLOAT_EQ(o->rotation(), 90.f);
    EXPECT_FALSE(h.world().spawn(engine::TemplateRef(), {0, 0})) << "an empty template spawns nothing";
}

TEST_F(WorldTest, HandlesFromAnEarlierWorldReadAsEmpty) {
    Obj old = h.object("old").handle();
    ASSERT_TRUE(old);
    test::Harness other;  // a new world takes over handle resolution
    other.object("new");
    EXPECT_FALSE(old);
}

}  // namespace
