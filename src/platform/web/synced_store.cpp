/*
 * Passes each write to the inner store at once and then reports it through written, which either
 * commits it alone or holds it until the outermost group ends. Groups therefore delay only the
 * hook: a read inside a group already sees the new value.
 */
#include "platform/web/synced_store.hpp"

#include <utility>

namespace engine::web {

SyncedStore::SyncedStore(std::unique_ptr<ProgressStore> inner, std::function<void()> after_write)
    : inner_(inner ? std::move(inner) : make_memory_store()) {
    // With an empty after_write, commit_ stays empty too, and both places that call it test for
    // that.
    if (after_write) commit_ = [hook = std::move(after_write)](const std::vector<StoreWrite>&) { hook(); };
}

void SyncedStore::written(StoreWrite w) {
    held_.push_back(std::move(w));
    if (depth_ > 0) return;
    std::vector<StoreWrite> batch;
    // held_ is emptied before the hook runs, so a write made by the hook cannot alter the batch
    // being read.
    batch.swap(held_);
    if (commit_) commit_(batch);
}

void SyncedStore::set_int(std::string_view key, int value) {
    inner_->set_int(key, value);
    written({std::string(key), StoreWrite::Kind::Int, value, 0.f, {}});
}

void SyncedStore::set_float(std::string_view key, float value) {
    inner_->set_float(key, value);
    written({std::string(key), StoreWrite::Kind::Float, 0, value, {}});
}

void SyncedStore::set_string(std::string_view key, std::string_view value) {
    inner_->set_string(key, value);
    written({std::string(key), StoreWrite::Kind::String, 0, 0.f, std::string(value)});
}

void SyncedStore::begin_group() { ++depth_; }

void SyncedStore::end_group() {
    if (depth_ == 0) return;  // an end without a begin changes nothing
    // With two groups open, the first end takes depth_ from 2 to 1 and commits nothing.
    if (--depth_ > 0 || held_.empty()) return;
    std::vector<StoreWrite> batch;
    batch.swap(held_);
    if (commit_) commit_(batch);
}

void SyncedStore::apply_remote(const StoreWrite& w) {
    switch (w.kind) {
        case StoreWrite::Kind::Int: inner_->set_int(w.key, w.i); break;
        case StoreWrite::Kind::Float: inner_->set_float(w.key, w.f); break;
        case StoreWrite::Kind::String: inner_->set_string(w.key, w.s); break;
    }
}

}  // namespace engine::web
