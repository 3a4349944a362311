/*
 * Tries the entries of the named operation on each component in turn; the first whose cast
 * succeeds runs, and the search stops there.
 */
#include "flow/operations.hpp"

namespace game {

bool operation_table::call(engine::GameObject& target, std::string_view op, const std::string& arg) const {
    auto it = ops_.find(op);
    if (it == ops_.end()) return false;
    for (const auto& c : target.components())
        for (const entry& e : it->second)
            if (e(*c, arg)) return true;
    return false;
}

operation_table& operations() {
    static operation_table table;
    return table;
}

}  // namespace game
