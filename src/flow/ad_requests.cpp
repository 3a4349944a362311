/*
 * Forwards each request to the function stored for it in one shared set of answers; readiness
 * alone is asked of the video network directly.
 */
#include "flow/ad_requests.hpp"

#include "platform/ads/ad_networks.hpp"

namespace game::ad_requests {

namespace {
// Calling an empty std::function throws, so an unanswered request has to end here.
void ask(const std::function<void()>& answer) {
    if (answer) answer();
}
}  // namespace

Answers& answers() {
    static Answers a;
    return a;
}

void show_banner() { ask(answers().show_banner); }
void destroy_banner() { ask(answers().destroy_banner); }
void show_interstitial() { ask(answers().show_interstitial); }
void reward_video() { ask(answers().reward_video); }
void reward_video_menu() { ask(answers().reward_video_menu); }

bool video_ready(std::string_view placement) { return engine::ads::video_network().is_ready(placement); }

}  // namespace game::ad_requests
