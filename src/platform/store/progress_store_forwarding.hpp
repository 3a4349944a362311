#pragma once
// A store that hands every call to another one: the base of stores that add one thing
// to a store (a lock held for its lifetime, a scaled read) and leave the rest alone.
#include <memory>
#include <utility>

#include "platform/store/progress_store.hpp"

namespace engine {

class ForwardingStore : public ProgressStore {
public:
    explicit ForwardingStore(std::unique_ptr<ProgressStore> inner) : inner_(std::move(inner)) {}

    int get_int(std::string_view key) const override { return inner_->get_int(key); }
    float get_float(std::string_view key) const override { return inner_->get_float(key); }
    std::string get_string(std::string_view key) const override { return inner_->get_string(key); }
    void set_int(std::string_view key, int value) override { inner_->set_int(key, value); }
    void set_float(std::string_view key, float value) override { inner_->set_float(key, value); }
    void set_string(std::string_view key, std::string_view value) override { inner_->set_string(key, value); }
    bool has_key(std::string_view key) const override { return inner_->has_key(key); }
    bool backup() override { return inner_->backup(); }
    void begin_group() override { inner_->begin_group(); }
    void end_group() override { inner_->end_group(); }

protected:
    ProgressStore& inner() const { return *inner_; }
    /// @brief Closes the inner store now (before a derived class lets go of what it holds).
    void close_inner() { inner_.reset(); }

private:
    std::unique_ptr<ProgressStore> inner_;
};

}  // namespace engine
