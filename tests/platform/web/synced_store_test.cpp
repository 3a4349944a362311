// The browser's store wrapper: each write lands in the store underneath first,
// then the hook (the put into IndexedDB) runs, once per write outside a group
// and once per outermost group with all its writes; reads and other tabs'
// writes run no hook. The records the page keeps read back as written.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/web/store_records.hpp"
#include "platform/web/synced_store.hpp"

namespace {

using engine::ProgressStore;
using engine::web::StoreWrite;
using engine::web::SyncedStore;

std::vector<std::string> keys(const std::vector<StoreWrite>& writes) {
    std::vector<std::string> out;
    for (const StoreWrite& w : writes) out.push_back(w.key);
    return out;
}

struct Write {
    const char* what;
    std::function<void(ProgressStore&)> write;
    std::function<bool(const ProgressStore&)> landed;  // true once the value is in the store
};

TEST(SyncedStore, EachWriteIsInTheStoreWhenItsHookRuns) {
    const Write writes[] = {
        {"int", [](ProgressStore& s) { s.set_int("money", 50); },
         [](const ProgressStore& s) { return s.get_int("money") == 50; }},
        {"float", [](ProgressStore& s) { s.set_float("atk", 2.5f); },
         [](const ProgressStore& s) { return s.get_float("atk") == 2.5f; }},
        {"string", [](ProgressStore& s) { s.set_string("mute", "true"); },
         [](const ProgressStore& s) { return s.get_string("mute") == "true"; }},
        {"the same key again", [](ProgressStore& s) { s.set_int("money", 70); },
         [](const ProgressStore& s) { return s.get_int("money") == 70; }},
    };
    auto inner = engine::make_memory_store();
    ProgressStore* underneath = inner.get();
    std::vector<bool> seen;  // per hook call: had the write landed underneath?
    const Write* current = nullptr;
    SyncedStore store(std::move(inner), [&] { seen.push_back(current && current->landed(*underneath)); });
    for (const Write& w : writes) {
        current = &w;
        seen.clear();
        w.write(store);
        EXPECT_EQ(seen, std::vector<bool>{true}) << w.what;
        EXPECT_TRUE(w.landed(store)) << w.what << ": read back through the wrapper";
    }
}

TEST(SyncedStore, ReadsRunNoHook) {
    int hooks = 0;
    SyncedStore store(engine::make_memory_store(), [&] { ++hooks; });
    store.set_int("zone01_level2", 1);
    hooks = 0;
    EXPECT_EQ(store.get_int("zone01_level2"), 1);
    EXPECT_EQ(store.get_float("missing"), 0.f);
    EXPECT_EQ(store.get_string("missing"), "");
    EXPECT_TRUE(store.has_key("zone01_level2"));
    EXPECT_FALSE(store.has_key("missing"));
    EXPECT_EQ(hooks, 0);
}

TEST(SyncedStore, NoHookAndNoStoreStillKeepValues) {
    SyncedStore store(nullptr, {});
    store.set_string("def1_active", "true");
    EXPECT_EQ(store.get_string("def1_active"), "true");
}

// A level exit's writes reach IndexedDB in one commit, after the last of them,
// however deep the groups nest; writes outside a group still commit one by one.
TEST(SyncedStore, AGroupCommitsOnceWithAllItsWritesWhenTheOutermostEnds) {
    std::vector<std::vector<StoreWrite>> commits;
    SyncedStore store(nullptr, {});
    store.set_commit([&](const std::vector<StoreWrite>& w) { commits.push_back(w); });
    store.set_int("coins_seen", 1);
    ASSERT_EQ(commits.size(), 1u);
    {
        engine::StoreGroup exit(store);
        store.set_int("money", 120);
        {
            engine::StoreGroup inner(store);
            store.set_string("zone01_level2", "open");
        }
        EXPECT_EQ(commits.size(), 1u) << "nothing commits before the outermost group ends";
        EXPECT_EQ(store.get_string("zone01_level2"), "open") << "reads see a group's writes at once";
        store.set_float("best_time", 41.5f);
    }
    ASSERT_EQ(commits.size(), 2u);
    EXPECT_EQ(keys(commits[1]), (std::vector<std::string>{"money", "zone01_level2", "best_time"}));
    { engine::StoreGroup empty(store); }
    EXPECT_EQ(commits.size(), 2u) << "an empty group commits nothing";
    store.end_group();  // one end too many changes nothing
    store.set_int("money", 80);
    EXPECT_EQ(commits.size(), 3u) << "after the groups, writes commit one by one again";
}

TEST(SyncedStore, AnotherTabsWritesAreReadButNotSentBack) {
    int commits = 0;
    SyncedStore store(nullptr, [&] { ++commits; });
    store.apply_remote({"money", StoreWrite::Kind::Int, 300, 0.f, {}});
    store.apply_remote({"zone01_level2", StoreWrite::Kind::String, 0, 0.f, "open"});
    store.apply_remote({"atk", StoreWrite::Kind::Float, 0, 1.5f, {}});
    EXPECT_EQ(store.get_int("money"), 300);
    EXPECT_EQ(store.get_string("zone01_level2"), "open");
    EXPECT_EQ(store.get_float("atk"), 1.5f);
    EXPECT_EQ(store.get_int("atk"), 0) << "a key keeps the type it was written with";
    EXPECT_EQ(commits, 0);
}

TEST(StoreRecords, WritesRoundTripThroughTheRecordsKeptInIndexedDB) {
    const std::vector<StoreWrite> writes = {
        {"money", StoreWrite::Kind::Int, -2147483647 - 1, 0.f, {}},
        {"atk", StoreWrite::Kind::Float, 0, 0.1f, {}},
        {"name \"quoted\" \u00e9", StoreWrite::Kind::String, 0, 0.f, "line\nbreak"},
        {"empty", StoreWrite::Kind::String, 0, 0.f, ""},
    };
    std::vector<std::string> problems;
    const auto back = engine::web::from_records(nlohmann::json::parse(engine::web::to_records(writes).dump()), problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(back.size(), writes.size());
    for (std::size_t i = 0; i < writes.size(); ++i) {
        EXPECT_EQ(back[i].key, writes[i].key);
        EXPECT_EQ(back[i].kind, writes[i].kind) << writes[i].key;
        EXPECT_EQ(back[i].i, writes[i].i) << writes[i].key;
        EXPECT_EQ(back[i].f, writes[i].f) << writes[i].key;
        EXPECT_EQ(back[i].s, writes[i].s) << writes[i].key;
    }
}

// Records another build or a damaged database may hold: each bad one is named
// and left out, the good ones still count.
TEST(StoreRecords, BadRecordsAreNamedAndSkipped) {
    const auto records = nlohmann::json::parse(R"([
        {"key": "money", "kind": "int", "value": 5},
        {"key": "big", "kind": "int", "value": 4294967296},
        {"key": "money2", "kind": "int", "value": "5"},
        {"key": "atk", "kind": "float", "value": null},
        {"key": "what", "kind": "blob", "value": 1},
        {"kind": "int", "value": 1},
        {"key": "", "kind": "int", "value": 1},
        {"key": "nokind", "value": 1},
        42,
        {"key": "zone01_level2", "kind": "string", "value": "open"}
    ])");
    std::vector<std::string> problems;
    const auto writes = engine::web::from_records(records, problems);
    EXPECT_EQ(keys(writes), (std::vector<std::string>{"money", "zone01_level2"}));
    EXPECT_EQ(problems.size(), 8u);
    for (const std::string& p : problems) EXPECT_NE(p.find("skipped"), std::string::npos) << p;
    problems.clear();
    EXPECT_TRUE(engine::web::from_records(nlohmann::json::object(), problems).empty());
    EXPECT_EQ(problems.size(), 1u) << "not a list";
}

}  // namespace
