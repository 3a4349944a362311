#pragma once
// Operations that scene data may bind to a control by name ("play", "shop",
// "zone_detect" ...). Buttons reach behaviours through this table instead of
// code that knows every screen: a `button_call` names the object, the operation
// and an optional text argument, and the table finds the behaviour on that object
// that offers the operation.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.hpp"
#include "platform/game_object.hpp"

namespace game {

class operation_table {
public:
    /// @brief An operation without argument, `T::op()`.
    template <class T>
    void add(const std::string& op, void (T::*method)()) {
        ops_[op].push_back([method](engine::Component& c, const std::string&) {
            T* t = dynamic_cast<T*>(&c);
            if (t) (t->*method)();
            return t != nullptr;
        });
    }
    /// @brief An operation taking the authored text argument, `T::op(arg)`.
    template <class T>
    void add(const std::string& op, void (T::*method)(const std::string&)) {
        ops_[op].push_back([method](engine::Component& c, const std::string& arg) {
            T* t = dynamic_cast<T*>(&c);
            if (t) (t->*method)(arg);
            return t != nullptr;
        });
    }

    /// @brief Calls `op` on the first component of `target` that offers it;
    /// false if none does.
    bool call(engine::GameObject& target, std::string_view op, const std::string& arg) const;
    bool has(std::string_view op) const { return ops_.find(op) != ops_.end(); }

private:
    using entry = std::function<bool(engine::Component&, const std::string&)>;
    std::map<std::string, std::vector<entry>, std::less<>> ops_;
};

/// @brief The game's table, filled by the registration lists at start-up.
operation_table& operations();

}  // namespace game
