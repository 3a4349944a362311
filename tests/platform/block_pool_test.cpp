// Recycled memory for objects made and removed in play: a removed template
// copy's blocks and name serve the next copy, which is still a fresh object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/block_pool.hpp"
#include "platform/registry.hpp"
#include "support/harness.hpp"

namespace {

namespace pool = engine::block_pool;

// Spawns, removes and respawns template copies through the harness's world, and also calls take,
// give and reserve directly, reading free_blocks to see where the memory came from. A tally sits
// on each copy: its start is set from the template, while hits and seen grow with each update, so
// anything left from an earlier copy would show. The fixture registers it before a template naming
// it is spawned. Where blocks are recycled, counts are compared with one read earlier in the same
// test, so blocks already in the pool do not matter.
class tally : public engine::Behaviour {
public:
    int start = 0;  // authored
    int hits = 0;   // changed in play
    std::vector<int> seen;
    void on_update() override { seen.push_back(++hits); }
};

// The authored start of 7 differs from the member's default of 0, so a field that was never set
// shows. The child makes each copy two objects, which the drop of 2 in the free count relies on.
engine::Template make_template(const std::string& name) {
    engine::Template t;
    t.name = name;
    t.root.name = name;
    t.root.components.push_back({"test_tally", {{"start", 7}}});
    engine::ObjectDesc child;
    child.name = "muzzle";
    t.root.children.push_back(child);
    return t;
}

class BlockPoolTest : public ::testing::Test {
protected:
    void SetUp() override { engine::registry().add<tally>("test_tally").field("start", &tally::start); }
    // The template must already have been added under this name through h.scenes().
    engine::Obj spawn(const std::string& name) {
        return h.world().spawn(engine::TemplateRef(h.world().find_template(name)), {1, 2});
    }
    test::Harness h;
};

TEST_F(BlockPoolTest, AGivenBlockIsTakenAgainBySizeClassOnly) {
    if (!pool::pooled()) GTEST_SKIP() << "the pool is off under AddressSanitizer";
    enum class Then { Same, Other, Heap };  // the block taken next
    struct Case {
        std::size_t given, asked;
        Then then;
    };
    const Case cases[] = {
        {24, 24, Then::Same},   // the same size
        {24, 32, Then::Same},   // one size class (16-byte steps)
        {24, 40, Then::Other},  // the next class
        {pool::kMaxBlock, pool::kMaxBlock, Then::Same},
        {pool::kMaxBlock + 1, pool::kMaxBlock + 1, Then::Heap},  // too big: never listed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.given) + " then " + std::to_string(c.asked));
        void* p = pool::take(c.given);
        // Counted after the take, so giving p back must raise it by exactly one, whether p came
        // from the list or was new.
        const std::size_t before = pool::free_blocks(c.given);
        pool::give(p, c.given);
        EXPECT_EQ(pool::free_blocks(c.given), c.then == Then::Heap ? 0 : before + 1);
        void* q = pool::take(c.asked);
        // For a block past kMaxBlock nothing is said about the address: the heap may or may not
        // hand out the same one again.
        if (c.then != Then::Heap) {
            EXPECT_EQ(p == q, c.then == Then::Same);
        }
        // q goes back with the size it was taken with: in the 24 then 40 case that is another
        // class than p's.
        pool::give(q, c.asked);
    }
    // Asking for 50 more than are free forces an addition; the later request for 10 is already met
    // and must change nothing.
    pool::reserve(200, pool::free_blocks(200) + 50);
    const std::size_t reserved = pool::free_blocks(200);
    pool::reserve(200, 10);
    EXPECT_EQ(pool::free_blocks(200), reserved) << "reserve only ever adds what is missing";
}

TEST_F(BlockPoolTest, ARemovedCopysMemoryServesTheNextCopyAsAFreshObject) {
    if (!pool::pooled()) GTEST_SKIP() << "the pool is off under AddressSanitizer";
    h.scenes().add_template(make_template("shot"));
    engine::Obj first = spawn("shot");
    ASSERT_TRUE(first);
    h.tick(3);
    tally* t1 = first->get<tally>();
    ASSERT_EQ(t1->hits, 3);
    // Kept only to compare addresses later; it is not followed once the object is gone.
    const void* first_object = first.get();
    h.world().remove(first);
    h.tick();
    const std::size_t free_objects = pool::free_blocks(sizeof(engine::GameObject));

    engine::Obj second = spawn("shot");
    ASSERT_TRUE(second);
    EXPECT_FALSE(first.get()) << "the removed copy's handle stays dead";
    EXPECT_EQ(pool::free_blocks(sizeof(engine::GameObject)), free_objects - 2) << "the copy and its child came from the pool";
    EXPECT_EQ(second.get(), first_object) << "the last block given back is the first taken";
    tally* t2 = second->get<tally>();
    ASSERT_NE(t2, nullptr);
    EXPECT_EQ(t2->start, 7) << "authored fields are set again";
    EXPECT_EQ(t2->hits, 0) << "state from the earlier copy does not carry over";
    EXPECT_TRUE(t2->seen.empty());
    ASSERT_NE(second->find_child("muzzle"), nullptr);
    EXPECT_EQ(second->children().size(), 1u);
    h.tick();
    EXPECT_EQ(t2->seen, std::vector<int>{1});
}

TEST_F(BlockPoolTest, ReusedNamesReadExactlyAsTheNewCopysName) {
    // Names past a string's inline room come from the spare names that removed
    // copies give back: a longer or shorter one must never show old letters.
    const std::vector<std::string> names = {"a_template_with_a_long_name", "short",
                                            "an_even_longer_template_name_than_the_first_one", "mid_length_name_x"};
    for (const std::string& n : names) h.scenes().add_template(make_template(n));
    // With "(Clone)" added, the names run to 34, 12, 54 and 24 letters, so longer and shorter ones
    // alternate. In the second round each name comes again after all the others have been removed.
    for (int round = 0; round < 2; ++round)
        for (const std::string& n : names) {
            engine::Obj o = spawn(n);
            ASSERT_TRUE(o);
            EXPECT_EQ(o->name, n + "(Clone)");
            EXPECT_EQ(h.world().find(n + "(Clone)"), o);
            h.world().remove(o);
            h.tick();
        }
}

}  // namespace
