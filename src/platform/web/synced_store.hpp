#pragma once
// A progress store that calls a hook after every write, once the write is in
// the store underneath.
//
// In the browser the store's file lives in memory until the page copies it to
// IndexedDB; the hook starts that copy, so a saved value survives a reload or a
// closed tab as soon as the copy ends (a few milliseconds later).
#include <functional>
#include <memory>

#include "platform/progress_store.hpp"

namespace engine::web {

class SyncedStore final : public ProgressStore {
public:
    /// @brief Wraps `inner` (a null one becomes a memory store); `after_write` may be empty.
    SyncedStore(std::unique_ptr<ProgressStore> inner, std::function<void()> after_write);

    int get_int(std::string_view key) const override { return inner_->get_int(key); }
    float get_float(std::string_view key) const override { return inner_->get_float(key); }
    std::string get_string(std::string_view key) const override { return inner_->get_string(key); }
    bool has_key(std::string_view key) const override { return inner_->has_key(key); }

    void set_int(std::string_view key, int value) override;
    void set_float(std::string_view key, float value) override;
    void set_string(std::string_view key, std::string_view value) override;

private:
    void written() const;

    std::unique_ptr<ProgressStore> inner_;
    std::function<void()> after_write_;
};

}  // namespace engine::web
