#pragma once
// A progress store that hands every committed write to a hook, once the write
// is in the store underneath.
//
// In the browser the hook puts the written keys into IndexedDB, one record per
// key: a write outside a group is one IndexedDB transaction of its own, and the
// writes of a group (a level exit, a purchase) go to the hook together, once the
// outermost group ends, as one transaction. Other tabs hear the same records and
// apply them with `apply_remote`, which runs no hook.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/progress_store.hpp"

namespace engine::web {

/// @brief One written key and its value, typed as written.
struct StoreWrite {
    enum class Kind { Int, Float, String };
    std::string key;
    Kind kind = Kind::Int;
    int i = 0;
    float f = 0.f;
    std::string s;
};

class SyncedStore final : public ProgressStore {
public:
    using Commit = std::function<void(const std::vector<StoreWrite>&)>;

    /// @brief Wraps `inner` (a null one becomes a memory store); `after_write`, which
    /// may be empty, hears each commit (without its writes).
    SyncedStore(std::unique_ptr<ProgressStore> inner, std::function<void()> after_write);

    /// @brief The hook that gets each commit's writes (it replaces `after_write`).
    void set_commit(Commit commit) { commit_ = std::move(commit); }

    int get_int(std::string_view key) const override { return inner_->get_int(key); }
    float get_float(std::string_view key) const override { return inner_->get_float(key); }
    std::string get_string(std::string_view key) const override { return inner_->get_string(key); }
    bool has_key(std::string_view key) const override { return inner_->has_key(key); }

    void set_int(std::string_view key, int value) override;
    void set_float(std::string_view key, float value) override;
    void set_string(std::string_view key, std::string_view value) override;

    void begin_group() override;
    void end_group() override;

    /// @brief A write another tab committed: into the store, without the hook.
    void apply_remote(const StoreWrite& w);

private:
    void written(StoreWrite w);

    std::unique_ptr<ProgressStore> inner_;
    Commit commit_;
    int depth_ = 0;                  // open groups
    std::vector<StoreWrite> held_;  // a group's writes, committed when the outermost one ends
};

}  // namespace engine::web
