// The game's own ad networks on the ad screen: loads that take time and may not
// fill, a banner strip at the bottom, an interstitial that covers the screen
// until its close button, videos with a countdown and a skip button, the small
// ad, and an overlay that keeps the game below from being touched.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/ads/ad_networks.hpp"
#include "platform/ads/ad_screen.hpp"
#include "platform/ads/local_banner_network.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/harness.hpp"

namespace {

namespace ads = engine::ads;
namespace ui = engine::ui;
using ads::ShowResult;

// Settings under which a request is filled within the load call itself: no delay and a fill rate
// of 1. The close button comes after 2 s, the skip button after 1 s and a video lasts 5 s. The
// tests below count on these times and change a copy when they need others.
ads::AdSettings instant() {
    ads::AdSettings s;
    s.banner_unit_id = "banner-unit";
    s.interstitial_unit_id = "interstitial-unit";
    s.video_game_id = "game";
    s.interstitial_account_id = "account";
    s.load_delay = 0;
    s.fill_rate = 1;
    s.video_seconds = 5;
    s.skip_after = 1;
    s.close_after = 2;
    s.small_ad_seconds = 0;
    return s;
}

// The networks and the ad screen are shared by the whole process. Each test therefore installs its
// own set at the start and resets it at the end, so no ad or pending load reaches the next test.
struct HouseNetworks : ::testing::Test {
    void SetUp() override { use(instant()); }
    void TearDown() override { ads::reset(); }
    // A test may call this again to go on under other settings. The reset comes first, which drops
    // the ads and loads made under the old ones.
    void use(const ads::AdSettings& s) {
        ads::reset();
        ads::use_local_networks(s);
    }
    ads::AdScreen& screen() { return ads::screen(); }
    // The identifier comes from the settings in force, so the case without identifiers reaches the
    // network with an empty one. The caller must keep the pointer if it wants to destroy the
    // banner later.
    std::shared_ptr<ads::BannerView> banner() {
        auto b = ads::banner_network().create_banner(ads::settings().banner_unit_id, ads::AdSize::banner(),
                                                     ads::AdPosition::Bottom);
        b->load({});
        return b;
    }
    static engine::Vec2 centre(const ui::Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
};

TEST_F(HouseNetworks, ABannerIsAStripAtTheBottomCentreUntilDestroyed) {
    auto b = banner();
    ASSERT_EQ(screen().strips().size(), 1u);
    const ui::Rect r = screen().strips()[0].rect;
    EXPECT_EQ(r.w, 400);
    EXPECT_EQ(r.h, 62);
    // The strip is centred across the screen, and its lower edge meets the screen's height because
    // y grows downwards.
    EXPECT_EQ(r.x + r.w / 2, ui::screen_size().x / 2);
    EXPECT_EQ(r.y + r.h, ui::kScreenHeight);
    EXPECT_FALSE(screen().holds_game()) << "a banner lets the game run";
    // This gives up the test's handle and nothing more. Taking the strip off the screen needs
    // destroy().
    b.reset();
    EXPECT_EQ(screen().strips().size(), 1u) << "letting go of a banner does not take it off the screen";
}

TEST_F(HouseNetworks, DestroyTakesTheBannerOffAndStopsALoadUnderWay) {
    auto shown = banner();
    shown->destroy();
    EXPECT_TRUE(screen().strips().empty());

    ads::AdSettings slow = instant();
    slow.load_delay = 1.5;
    use(slow);
    auto pending = banner();
    pending->destroy();
    // Two seconds pass the 1.5 s delay, so a load that had survived destroy() would have put up
    // its strip by now.
    screen().advance(2);
    EXPECT_TRUE(screen().strips().empty());
}

TEST_F(HouseNetworks, LoadsTakeTheSetDelay) {
    ads::AdSettings slow = instant();
    slow.load_delay = 1.5;
    use(slow);
    auto b = banner();
    auto i = ads::banner_network().create_interstitial("interstitial-unit");
    i->load({});
    // The account must be given before the preload is asked for; the tests keep this order
    // throughout.
    ads::interstitial_network().initialize("account");
    ads::interstitial_network().preload();
    // The clock stops at 1.4 s and then at 1.6 s, just before and just after the delay of 1.5 s.
    // The videos need no load request in this test, yet become ready after the same delay.
    screen().advance(1.4);
    EXPECT_TRUE(screen().strips().empty());
    EXPECT_FALSE(i->is_loaded());
    EXPECT_FALSE(ads::video_network().is_ready("rewardedVideo"));
    EXPECT_FALSE(ads::interstitial_network().has_preloaded());
    screen().advance(0.2);
    EXPECT_EQ(screen().strips().size(), 1u);
    EXPECT_TRUE(i->is_loaded());
    EXPECT_TRUE(ads::video_network().is_ready("rewardedVideo"));
    EXPECT_TRUE(ads::video_network().is_ready("video"));
    EXPECT_TRUE(ads::interstitial_network().has_preloaded());
}

// Two separate causes must look alike to the caller: a network that has no ad to give, and one
// that was never given its identifiers.
TEST_F(HouseNetworks, RequestsWithoutFillOrWithoutIdentifiersComeBackEmpty) {
    struct Case {
        const char* what;
        ads::AdSettings settings;
    };
    ads::AdSettings never = instant();
    never.fill_rate = 0;
    ads::AdSettings no_ids = instant();
    no_ids.banner_unit_id = no_ids.interstitial_unit_id = no_ids.video_game_id = no_ids.interstitial_account_id = "";
    for (const Case& c : {Case{"fill rate 0", never}, Case{"no identifiers", no_ids}}) {
        use(c.settings);
        auto b = banner();
        auto i = ads::banner_network().create_interstitial(c.settings.interstitial_unit_id);
        i->load({});
        ads::interstitial_network().initialize(c.settings.interstitial_account_id);
        ads::interstitial_network().preload();
        ads::interstitial_network().show_small_ad({640, 720}, {0.5f, 1});
        // Thirty seconds rule out an ad that merely arrives late.
        screen().advance(30);
        EXPECT_TRUE(screen().strips().empty()) << c.what;
        EXPECT_FALSE(i->is_loaded()) << c.what;
        EXPECT_FALSE(ads::video_network().is_ready("rewardedVideo")) << c.what;
        EXPECT_FALSE(ads::interstitial_network().has_preloaded()) << c.what;
        // Showing an interstitial that did not load must do nothing, or the game would be held by
        // an ad that is not there.
        i->show();
        EXPECT_FALSE(screen().holds_game()) << c.what << ": nothing loaded, nothing shown";
    }
}

TEST_F(HouseNetworks, TheFillRateDecidesHowManyRequestsFill) {
    ads::AdSettings half = instant();
    half.fill_rate = 0.5;
    use(half);
    int filled = 0;
    // At a rate of 0.5 about 100 of 200 requests fill, with a standard deviation near 7. The
    // bounds of 60 and 140 lie more than five deviations away, so chance will hardly fail the
    // test.
    for (int n = 0; n < 200; ++n) {
        auto i = ads::banner_network().create_interstitial("interstitial-unit");
        i->load({});
        // With no delay the answer is known as soon as load() returns, and the bool adds 0 or 1.
        filled += i->is_loaded();
    }
    EXPECT_GT(filled, 60);
    EXPECT_LT(filled, 140);
}

TEST_F(HouseNetworks, AnInterstitialCoversTheScreenUntilItsCloseButtonIsPressed) {
    auto i = ads::banner_network().create_interstitial("interstitial-unit");
    int closed = 0;
    i->on_closed([&] { ++closed; });
    i->load({});
    ASSERT_TRUE(i->is_loaded());
    i->show();
    ASSERT_TRUE(screen().holds_game());
    EXPECT_EQ(screen().shown()->kind, ads::FullKind::Interstitial);
    EXPECT_FALSE(i->is_loaded()) << "an interstitial shows once";
    // A press before close_after has passed returns false and leaves the ad open. The same call
    // after the wait returns true, closes it and runs the callback once.
    EXPECT_FALSE(screen().press_button()) << "the close button waits 2 s";
    screen().advance(600);
    EXPECT_TRUE(screen().holds_game()) << "an interstitial does not close by itself";
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(screen().press_button());
    EXPECT_FALSE(screen().holds_game());
    EXPECT_EQ(closed, 1);
}

// Every show must end in exactly one report. A skip at 1.2 s works because the button appears at 1
// s; one tried at 0.5 s is ignored, and the video goes on to Finished.
TEST_F(HouseNetworks, VideosEndFinishedSkippedOrFailed) {
    struct Case {
        const char* what;
        bool ready;
        double watch;  // seconds of real time before the skip button is tried
        bool skip;
        ShowResult expected;
    } cases[] = {
        {"watched to the end", true, 5.0, false, ShowResult::Finished},
        {"skipped", true, 1.2, true, ShowResult::Skipped},
        {"skip before the button shows does nothing", true, 0.5, true, ShowResult::Finished},
        {"not ready", false, 0, false, ShowResult::Failed},
    };
    for (const Case& c : cases) {
        ads::AdSettings s = instant();
        // With a fill rate of 0 no video loads, so show() has to report Failed at once, without
        // the clock being advanced.
        if (!c.ready) s.fill_rate = 0;
        use(s);
        std::vector<ShowResult> results;
        ads::video_network().show("rewardedVideo", [&](ShowResult r) { results.push_back(r); });
        if (c.ready) {
            ASSERT_TRUE(screen().holds_game()) << c.what;
            EXPECT_TRUE(screen().shown()->rewarded) << c.what;
            // Stops 0.01 s short of the given time: 4.99 s is still inside the 5 s video, 1.19 s
            // is past the skip button's 1 s and 0.49 s is before it.
            screen().advance(c.watch - 0.01);
            EXPECT_TRUE(results.empty()) << c.what << ": nothing is reported while it plays";
            if (c.skip) screen().press_button();
            // Plays out whatever is left. For a skipped video it also proves that no second report
            // follows, as the count below must be 1.
            screen().advance(5);
        }
        ASSERT_EQ(results.size(), 1u) << c.what;
        EXPECT_EQ(results[0], c.expected) << c.what;
        EXPECT_FALSE(screen().holds_game()) << c.what;
        // With no load delay the next video is ready by now, unless nothing fills.
        EXPECT_EQ(ads::video_network().is_ready("rewardedVideo"), c.ready) << c.what << ": the next video loads";
    }
}

TEST_F(HouseNetworks, AVideoCannotPlayOverAnotherFullScreenAd) {
    ads::FullScreen other;
    // Opening succeeds because the screen is free. This ad then occupies it, and the video below
    // has to be refused.
    ASSERT_TRUE(screen().open(other));
    std::vector<ShowResult> results;
    ads::video_network().show("video", [&](ShowResult r) { results.push_back(r); });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], ShowResult::Failed);
    // The refused show must not use up the loaded video.
    EXPECT_TRUE(ads::video_network().is_ready("video")) << "still there for the next try";
}

TEST_F(HouseNetworks, ThePreloadedInterstitialAndTheSmallAd) {
    ads::InterstitialNetwork& net = ads::interstitial_network();
    net.initialize("account");
    net.preload();
    ASSERT_TRUE(net.has_preloaded());
    net.show_preloaded();
    EXPECT_TRUE(screen().holds_game());
    EXPECT_FALSE(net.has_preloaded());
    // Two seconds bring the close button, which has to be pressed so that the screen is free for
    // the small ad.
    screen().advance(2);
    screen().press_button();

    // The second argument says which point of the ad lies at the first: (0.5, 1) is the middle of
    // its lower edge, so the ad is centred on x = 640 and ends at y = 720.
    net.show_small_ad({640, 720}, {0.5f, 1});
    ASSERT_EQ(screen().strips().size(), 1u);
    // A copy, so the rectangle stays usable after the strip has left the list.
    const ads::Strip small = screen().strips()[0];
    EXPECT_EQ(small.rect.x + small.rect.w / 2, 640);
    EXPECT_EQ(small.rect.y + small.rect.h, 720);
    EXPECT_TRUE(small.closable);
    // Its close box takes it away; a tap elsewhere on it does nothing.
    auto tap = [](engine::Vec2 p) {
        // A tap needs both phases, pressed and released at the same point by the same pointer.
        ads::screen().pointer(0, p, ui::PointerPhase::Down);
        ads::screen().pointer(0, p, ui::PointerPhase::Up);
    };
    tap(centre(small.rect));
    EXPECT_EQ(screen().strips().size(), 1u);
    tap(centre(ads::close_box(small.rect)));
    EXPECT_TRUE(screen().strips().empty());
}

TEST_F(HouseNetworks, TheSmallAdLeavesAfterItsTime) {
    ads::AdSettings s = instant();
    s.small_ad_seconds = 20;
    use(s);
    ads::interstitial_network().initialize("account");
    ads::interstitial_network().show_small_ad({640, 720}, {0.5f, 1});
    // The two steps stop at 19.9 s and 20.1 s, on either side of the 20 s set above.
    screen().advance(19.9);
    EXPECT_EQ(screen().strips().size(), 1u);
    screen().advance(0.2);
    EXPECT_TRUE(screen().strips().empty());
}

// The banner is loaded first, yet the small ad comes first in the list. The order follows the kind
// of strip and not the time it appeared, and later entries are drawn on top.
TEST_F(HouseNetworks, BannersLieOverTheSmallAd) {
    ads::interstitial_network().initialize("account");
    auto b = banner();
    ads::interstitial_network().show_small_ad({640, 720}, {0.5f, 1});
    ASSERT_EQ(screen().strips().size(), 2u);
    EXPECT_TRUE(screen().strips()[0].closable) << "drawn first: the small ad";
    EXPECT_EQ(screen().strips()[0].rect.w, 300);
    EXPECT_EQ(screen().strips()[1].rect.w, 400);
}

// The interface below an ad: a full-screen ad takes every touch, a strip those on it.
struct AdOverlay : HouseNetworks {
    test::Harness h;
    int clicks = 0;
    // Builds a button covering exactly `r` in screen units: anchored at the top left, its offset
    // is the rectangle's corner. The world owns the button, so the reference lasts as long as its
    // object does.
    ui::Button& button_at(ui::Rect r) {
        engine::GameObject& o = h.object("under");
        auto& rt = o.add<ui::RectTransform>();
        rt.anchor = ui::Anchor::TopLeft;
        rt.offset = {r.x, r.y};
        rt.size = {r.w, r.h};
        auto& b = o.add<ui::Button>();
        b.on_click([this] { ++clicks; });
        return b;
    }
    // Sends the touch through the interface's own entry, not straight to the ad screen. This way
    // the tests show whether an ad takes it before the button below does.
    void tap(engine::Vec2 p) {
        ui::pointer(h.world(), 0, p, ui::PointerPhase::Down);
        ui::pointer(h.world(), 0, p, ui::PointerPhase::Up);
    }
};

TEST_F(AdOverlay, AFullScreenAdTakesEveryTouchAndItsCloseButtonClicks) {
    button_at({0, 0, 1280, 720});
    auto i = ads::banner_network().create_interstitial("interstitial-unit");
    int closed = 0;
    i->on_closed([&] { ++closed; });
    i->load({});
    i->show();
    tap({640, 360});
    EXPECT_EQ(clicks, 0);
    // The tap lands where the close button will be, before its 2 s are over. It neither closes the
    // ad nor falls through to the game's button.
    tap(centre(screen().button_rect()));
    EXPECT_EQ(closed, 0) << "the close button is not there yet";
    screen().advance(2);
    tap(centre(screen().button_rect()));
    EXPECT_EQ(closed, 1);
    // The tap that closed the ad must not also click the button beneath it.
    EXPECT_EQ(clicks, 0);
    tap({640, 360});
    EXPECT_EQ(clicks, 1) << "the game has its screen back";
}

TEST_F(AdOverlay, ABannerTakesOnlyTheTouchesOnIt) {
    ui::Button& under = button_at({0, 0, 1280, 720});
    auto b = banner();
    const ui::Rect strip = screen().strips()[0].rect;
    tap(centre(strip));
    EXPECT_EQ(clicks, 0);
    // This point lies on the game's button but far from the strip at the bottom, so the click goes
    // through.
    tap({100, 100});
    EXPECT_EQ(clicks, 1);
    // A finger that held a game button and then lands on a full-screen ad lets go without a click.
    ui::pointer(h.world(), 1, {100, 100}, ui::PointerPhase::Down);
    // The press is confirmed first; otherwise the release below would prove nothing.
    EXPECT_TRUE(under.pressed());
    ads::FullScreen f;
    screen().open(f);
    ui::pointer(h.world(), 1, {100, 100}, ui::PointerPhase::Up);
    EXPECT_FALSE(under.pressed());
    // The count is still 1, from the tap beside the banner: the release ended the press without a
    // click.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
