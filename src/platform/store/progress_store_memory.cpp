// In-memory progress store: used by tests, as the fallback when no file can be
// used, and as the read cache inside the SQLite store. Groups of writes need nothing
// here (the base's begin_group()/end_group() do nothing): every write is in place at
// once and there is nothing to commit.
#include "platform/store/progress_store.hpp"

#include <functional>
#include <map>
#include <utility>
#include <variant>

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

class MemoryStore final : public ProgressStore {
public:
    int get_int(std::string_view key) const override { return get_as<int>(key); }
    float get_float(std::string_view key) const override { return get_as<float>(key); }
    std::string get_string(std::string_view key) const override { return get_as<std::string>(key); }

    void set_int(std::string_view key, int value) override { put(key, Value(value)); }
    void set_float(std::string_view key, float value) override { put(key, Value(value)); }
    void set_string(std::string_view key, std::string_view value) override {
        put(key, Value(std::string(value)));
    }

    bool has_key(std::string_view key) const override { return values_.find(key) != values_.end(); }

private:
    // A key held as another type reads as missing, so callers never see a
    // value reinterpreted across types.
    template <class T>
    T get_as(std::string_view key) const {
        auto it = values_.find(key);
        if (it == values_.end()) return T{};
        const T* value = std::get_if<T>(&it->second);
        return value ? *value : T{};
    }

    void put(std::string_view key, Value value) {
        auto it = values_.find(key);
        if (it != values_.end()) {
            it->second = std::move(value);
        } else {
            values_.emplace(std::string(key), std::move(value));
        }
    }

    // std::less<> lets string_view keys look up without building a std::string.
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace

std::unique_ptr<ProgressStore> make_memory_store() { return std::make_unique<MemoryStore>(); }

}  // namespace engine
