/*
 * Makes the ad types known to the type registry by name, the ad methods callable by name through
 * the operation table, and the flow's ad requests answerable. Buttons and flow code thus reach the
 * drivers without including their headers.
 */
#include "ads/register_ads.hpp"

#include "ads/banner_ads.hpp"
#include "ads/interstitial_ads.hpp"
#include "ads/reward_ads_button.hpp"
#include "ads/reward_message.hpp"
#include "ads/video_ads.hpp"
#include "flow/ad_requests.hpp"
#include "flow/operations.hpp"
#include "platform/registry.hpp"

namespace game {

void register_ad_types(engine::TypeRegistry& reg) {
    // The drivers have no authored fields: their identifiers are ad settings.
    reg.add<banner_ads>("banner_ads");
    reg.add<video_ads>("video_ads");
    reg.add<interstitial_ads>("interstitial_ads");
    reg.add<reward_message>("reward_message")
        .field("reward_msg", &reward_message::reward_msg)
        .field("level_chang", &reward_message::level_chang);
    reg.add<reward_ads_button>("reward_ads_button");

    // The strings are the lookup keys, so renaming a method leaves callers working as long as its
    // string stays. Case and underscores count: "show_ads" reaches the banner driver, "showads"
    // the video driver.
    operation_table& ops = operations();
    ops.add("update_coins", &reward_message::update_coins);
    ops.add("update_coins_menu", &reward_message::update_coins_menu);
    ops.add("gameOver_ads", &banner_ads::gameOver_ads);
    ops.add("show_ads", &banner_ads::show_ads);
    ops.add("showads", &video_ads::showads);
    ops.add("gameoverAds", &video_ads::gameoverAds);
    ops.add("rewardAds", &video_ads::rewardAds);
    ops.add("show_interstitial", &interstitial_ads::show_interstitial);

    // The flow's requests, answered by the ad singletons while they live.
    ad_requests::Answers& answers = ad_requests::answers();
    // Each answer looks up its singleton when called and holds no pointer, so a request made while
    // the driver is absent does nothing.
    answers.show_banner = [] {
        if (banner_ads* ads = banner_ads::inst.get()) ads->show_banner();
    };
    answers.destroy_banner = [] {
        if (banner_ads* ads = banner_ads::inst.get()) ads->destroy_banner();
    };
    // Goes to the banner network's interstitial, not to interstitial_ads, which is reached here
    // through the "show_interstitial" operation.
    answers.show_interstitial = [] {
        if (banner_ads* ads = banner_ads::inst.get()) ads->show_ads();
    };
    answers.reward_video = [] {
        if (video_ads* ads = video_ads::instance.get()) ads->rewardAds();
    };
    answers.reward_video_menu = [] {
        if (video_ads* ads = video_ads::instance.get()) ads->rewardAds_menu();
    };
}

}  // namespace game
