// The physics records' table against a plain ordered map: after any mix of adds,
// removals and compactions, every id is found exactly when the map has it, and
// a walk gives the live records in id order. Ids are chosen so that many land
// in the same slots, which is where a removal can cut a search short.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <vector>

#include "platform/physics/record_table.hpp"

namespace {

struct Rec {
    std::uint32_t id = 0;
    int payload = 0;
};

struct Mix {
    const char* name;
    std::uint32_t id_step;  // gap between consecutive ids
    int adds;
    int erase_percent;      // chance, after each add, that a random live id goes
    int compact_every;      // adds between compactions (0: never)
};
void PrintTo(const Mix& m, std::ostream* os) { *os << m.name; }

const Mix kMixes[] = {
    {"dense_ids_few_removals", 1, 600, 10, 50},
    {"dense_ids_churn", 1, 2000, 60, 7},
    {"spread_ids_churn", 64, 2000, 60, 0},
    {"ids_a_power_of_two_apart", 1024, 1500, 45, 13},
};

class RecordTableMix : public ::testing::TestWithParam<Mix> {};

void expect_same(const engine::RecordTable<Rec>& table, const std::map<std::uint32_t, int>& model,
                 std::uint32_t id_step, std::uint32_t last_id) {
    ASSERT_EQ(table.size(), model.size());
    std::vector<std::pair<std::uint32_t, int>> walked, wanted(model.begin(), model.end());
    for (const Rec& r : table) walked.emplace_back(r.id, r.payload);
    ASSERT_EQ(walked, wanted);
    for (std::uint32_t id = 0; id <= last_id + id_step; id += id_step) {
        const Rec* r = table.find(id);
        auto it = model.find(id);
        ASSERT_EQ(r != nullptr, it != model.end()) << "id " << id;
        if (r) {
            ASSERT_EQ(r->payload, it->second) << "id " << id;
        }
    }
}

TEST_P(RecordTableMix, FindsAndWalksWhatAnOrderedMapHolds) {
    const Mix& m = GetParam();
    engine::RecordTable<Rec> table;
    std::map<std::uint32_t, int> model;
    std::vector<std::uint32_t> live;
    std::mt19937 rng(12345);
    std::uint32_t id = 0;
    for (int i = 0; i < m.adds; ++i) {
        id += m.id_step;
        table.add(std::make_unique<Rec>(Rec{id, i}));
        model[id] = i;
        live.push_back(id);
        if (int(rng() % 100) < m.erase_percent) {
            const std::size_t k = rng() % live.size();
            table.erase(live[k]);
            model.erase(live[k]);
            live[k] = live.back();
            live.pop_back();
        }
        if (m.compact_every && i % m.compact_every == 0) table.compact();
        if (i % 97 == 0) expect_same(table, model, m.id_step, id);
    }
    expect_same(table, model, m.id_step, id);
    table.compact();
    expect_same(table, model, m.id_step, id);
}

INSTANTIATE_TEST_SUITE_P(Mixes, RecordTableMix, ::testing::ValuesIn(kMixes),
                         [](const auto& mix) { return std::string(mix.param.name); });

TEST(RecordTable, ErasingAnUnknownIdOrTwiceChangesNothing) {
    engine::RecordTable<Rec> table;
    for (std::uint32_t id = 1; id <= 5; ++id) table.add(std::make_unique<Rec>(Rec{id, int(id)}));
    table.erase(3);
    table.erase(3);
    table.erase(99);
    table.erase(0);
    std::vector<std::uint32_t> walked;
    for (const Rec& r : table) walked.push_back(r.id);
    EXPECT_EQ(walked, (std::vector<std::uint32_t>{1, 2, 4, 5}));
    EXPECT_EQ(table.size(), 4u);
    EXPECT_EQ(table.find(3), nullptr);
    EXPECT_EQ(table.find(0), nullptr);
}

}  // namespace
