/*
 * Fills the registry it is handed, tying a text name to each behaviour's C++ type and, where
 * fields are listed, field names to the members they set.
 */
#include "level_objects/register_level_objects.hpp"

#include "level_objects/caixa.hpp"
#include "level_objects/coin.hpp"
#include "level_objects/destroy.hpp"
#include "level_objects/destroy_enfeites.hpp"
#include "level_objects/destroy_left.hpp"
#include "level_objects/espinho.hpp"
#include "level_objects/platform.hpp"
#include "level_objects/platform_fall.hpp"
#include "level_objects/serra.hpp"
#include "level_objects/shuttle_platform.hpp"
#include "level_objects/tnt.hpp"
#include "platform/registry.hpp"

namespace game {

// Fields that the behaviours set themselves on start are not authored, so
// they are not listed.
void register_level_object_types(engine::TypeRegistry& reg) {
    reg.add<platform>("platform");
    // One shuttle, one registered name per axis.
    reg.add<platform_side>("platform_side");
    // Shares all its code with platform_side; only the axis passed by the constructor differs.
    reg.add<platform_up_down>("platform_up_down");
    reg.add<platform_fall>("platform_fall");
    // The target and `invert` are left out because on_start sets them; unauthored legs stay 0,
    // which keeps the saw in place.
    reg.add<serra>("serra")
        .field("posx", &serra::posx)
        .field("posy", &serra::posy)
        .field("seconds", &serra::seconds);
    reg.add<tnt>("tnt").field("anim", &tnt::anim).field("explosion", &tnt::explosion);
    reg.add<espinho>("espinho");
    reg.add<coin>("coin").field("coin_sound", &coin::coin_sound);
    // Without an animator the crate still turns into floor and goes, just unanimated.
    reg.add<caixa>("caixa").field("anim", &caixa::anim);
    reg.add<destroy>("destroy");
    reg.add<destroy_left>("destroy_left");
    reg.add<destroy_enfeites>("destroy_enfeites");
}

}  // namespace game
