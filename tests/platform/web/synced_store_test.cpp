// The browser's store wrapper: each write lands in the store underneath first,
// then the hook (the copy to IndexedDB) runs, once per write; reads run no hook.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/web/synced_store.hpp"

namespace {

using engine::ProgressStore;
using engine::web::SyncedStore;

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

}  // namespace
