#pragma once
// A tap (or Enter, or the pad's A) on a zone button that is still locked gets
// an answer: the button shakes for a moment and a line says which boss opens
// that zone. A locked button takes no press itself, so the zone-select screen
// gets a see-through button over each locked one, made here, that does.
#include <cstdint>
#include <vector>

#include "platform/behaviour.hpp"
#include "platform/handle.hpp"

namespace game {

class locked_zone_hint : public engine::Behaviour {
public:
    void on_create() override;
    void on_update() override;

    static constexpr int kShakeTicks = 24;   // 0.4 s
    static constexpr int kLineTicks = 180;   // 3 s

private:
    void cover_locked_zones();
    void tapped(int zone);

    struct Cover {
        engine::Obj cover, zone_button;
        int zone;
        float home_x;
    };
    std::vector<Cover> covers_;
    engine::Obj line_;
    int shaking_ = -1;          // index in covers_
    std::int64_t shake_from_ = 0, line_until_ = 0;
    bool pending_ = false;
};

}  // namespace game
