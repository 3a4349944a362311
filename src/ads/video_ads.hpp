#pragma once
// The video ad network's driver: rewarded videos that pay coins.
//
// Not wired to a network yet: no scene carries it, so `instance` stays empty
// and the level's "x2" button asks for nothing.
#include "platform/behaviour.hpp"

namespace game {

class video_ads : public engine::Behaviour {
public:
    static inline engine::Ref<video_ads> instance;

    /// @brief Offers a rewarded video if one is ready.
    void rewardAds();
};

}  // namespace game
