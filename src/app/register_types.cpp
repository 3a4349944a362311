// The one list of every type that scene data may name.
#include "app/demo_walker.hpp"
#include "app/game_setup.hpp"
#include "flow/register_flow.hpp"
#include "platform/registry.hpp"

namespace game {

void register_all_types() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& reg = engine::registry();
    reg.add<demo_walker>("demo_walker").field("speed", &demo_walker::speed).field("turn_every", &demo_walker::turn_every);
    register_flow_types(reg);
}

}  // namespace game
