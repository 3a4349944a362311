#include "platform/web/synced_store.hpp"

#include <utility>

namespace engine::web {

SyncedStore::SyncedStore(std::unique_ptr<ProgressStore> inner, std::function<void()> after_write)
    : inner_(inner ? std::move(inner) : make_memory_store()), after_write_(std::move(after_write)) {}

void SyncedStore::written() const {
    if (after_write_) after_write_();
}

void SyncedStore::set_int(std::string_view key, int value) {
    inner_->set_int(key, value);
    written();
}

void SyncedStore::set_float(std::string_view key, float value) {
    inner_->set_float(key, value);
    written();
}

void SyncedStore::set_string(std::string_view key, std::string_view value) {
    inner_->set_string(key, value);
    written();
}

}  // namespace engine::web
