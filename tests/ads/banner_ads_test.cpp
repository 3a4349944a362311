// The banner ad network's driver: the launch ads with and without "remove_ads",
// the banners of the pause and of the mission-complete panel with their removal
// 2 s after the game goes on (standing still while it is frozen), the
// interstitial shown only once loaded and reloaded after each close, and the
// "countAds" counter it shares with the video driver.
#include "ads_world.hpp"

namespace ads_test {
namespace {

// Runs the banner driver through the AdsWorld fixture, reading the result from outside through
// banners(), interstitial_up() and the store. Whatever the driver decides on is prepared first:
// store keys before launch(), network settings before an interstitial is requested. Launch checks
// the start for each value of "remove_ads", while BannerMoments starts inside a level with a clear
// screen and follows banners through pause, restart and next level. Time limits are tested from
// both sides, just before and just after the moment. The last test steps two drivers through one
// stored counter, so there the order of calls is part of the expectation.
struct LaunchCase {
    const char* what;
    // Null leaves the key out of the store altogether, which is not the same as storing some text.
    const char* remove_ads;
    int banners;
    bool interstitial;
};
void PrintTo(const LaunchCase& c, std::ostream* os) { *os << c.what; }

// Unlike BannerMoments it does not launch in SetUp, because each case must write its own
// "remove_ads" before launch().
struct Launch : AdsWorld, ::testing::WithParamInterface<LaunchCase> {};

TEST_P(Launch, TheBannerNetworksPartOnlyWithoutRemoveAds) {
    const LaunchCase& c = GetParam();
    if (c.remove_ads) store().set_string("remove_ads", c.remove_ads);
    launch();
    ASSERT_TRUE(game::banner_ads::inst);
    EXPECT_EQ(banners(), c.banners);
    // With "remove_ads" the driver holds no interstitial at all, so is_loaded() may be asked only
    // in the other cases.
    EXPECT_EQ(bool(banner().interstitial), c.interstitial);
    if (c.interstitial) {
        EXPECT_TRUE(banner().interstitial->is_loaded());
    }
    // The interstitial network's part shows either way.
    EXPECT_TRUE(small_ad());
    EXPECT_TRUE(ads::interstitial_network().has_preloaded());
    EXPECT_TRUE(game::video_ads::instance && game::interstitial_ads::instance);

    // 10.9 s and then 0.2 s more put the two checks at 10.9 s and 11.1 s, on either side of the 11
    // s.
    seconds(10.9f);
    EXPECT_EQ(banners(), c.banners) << "the launch banner stays 11 s";
    seconds(0.2f);
    EXPECT_EQ(banners(), 0);
    // In the "remove_ads true" case the interstitial is null here, so this call also checks that
    // show_ads() copes with having none.
    banner().show_ads();
    EXPECT_EQ(interstitial_up(), c.interstitial) << "with remove_ads no interstitial is ever requested";
}

// The "yes" row pins down that other text in the key does not remove the ads: it expects the same
// as a fresh install.
INSTANTIATE_TEST_SUITE_P(Moments, Launch,
                         ::testing::Values(LaunchCase{"fresh install", nullptr, 1, true},
                                           LaunchCase{"remove_ads true", "true", 0, false},
                                           LaunchCase{"remove_ads other text", "yes", 1, true}));

// Since "remove_ads" is set, launching requests no interstitial either; tests that need one call
// RequestInterstitial() themselves.
struct BannerMoments : AdsWorld {
    void SetUp() override {
        AdsWorld::SetUp();
        store().set_string("remove_ads", "true");  // no launch banner in the way
        launch();
        go(plan::kFirstLevel);
        ASSERT_EQ(banners(), 0);
    }
};

TEST_F(BannerMoments, APauseBannerStandsWhileFrozenAndGoes2sAfterContinue) {
    click("pause");
    EXPECT_EQ(banners(), 1) << "show_banner does not look at remove_ads";
    // 30 s is far beyond the banner's 11 s, so a timer that ran on during the pause would fail the
    // next check.
    seconds(30);
    EXPECT_EQ(banners(), 1) << "its 11 s stand still while the game is frozen";
    click("continue");
    seconds(1.9f);
    EXPECT_EQ(banners(), 1);
    seconds(0.2f);
    EXPECT_EQ(banners(), 0);
}

TEST_F(BannerMoments, TheMissionCompleteBannerStaysOnTheFrozenPanelAndGoesWithRestart) {
    ui().mission_complete();
    frame();
    EXPECT_EQ(banners(), 1);
    seconds(30);
    // Makes sure the 30 s really passed on a frozen game; otherwise the banner still standing
    // would prove nothing about the freeze.
    ASSERT_FLOAT_EQ(h.world().time_scale(), 0);
    EXPECT_EQ(banners(), 1);
    click("restart_win");
    // The 2 s count from the click, so the banner is still up 1.9 s into the restarted game and
    // gone at 2.1 s.
    seconds(1.9f);
    EXPECT_EQ(banners(), 1);
    seconds(0.2f);
    EXPECT_EQ(banners(), 0);
}

TEST_F(BannerMoments, NextLevelRemovesTheBanner2sLater) {
    ui().mission_complete();
    seconds(1);
    click("next_level");
    seconds(2.1f);
    EXPECT_EQ(banners(), 0);
    // The next scene is already active, so the pending removal has outlived the change of scene.
    EXPECT_EQ(h.world().active_scene(), plan::kFirstLevel + 1);
}

TEST_F(BannerMoments, ASecondBannerBeforeTheFirstIsRemovedReplacesIt) {
    click("pause");
    click("continue");
    // Half of the first 2 s have passed, so the second pause comes with a removal still pending.
    seconds(1);
    click("pause");  // within the 2 s of the first removal
    EXPECT_EQ(banners(), 1) << "the first banner went when the second was asked for";
    click("continue");
    // Long enough for the 1 s left of the first removal and the full 2 s of the second, in
    // whichever order they act.
    seconds(2.1f);
    EXPECT_EQ(banners(), 0) << "nothing is left on screen for the rest of the run";
    seconds(30);
    EXPECT_EQ(banners(), 0);
}

TEST_F(BannerMoments, TheInterstitialShowsOnlyOnceLoadedAndReloadsAfterEachClose) {
    ads::AdSettings slow = instant_ads();
    slow.load_delay = 1.5;
    // Must come before RequestInterstitial(), so that the request goes to the slow network and is
    // still loading when show_ads() is called.
    use_networks(slow);
    banner().RequestInterstitial();
    banner().show_ads();
    EXPECT_FALSE(interstitial_up()) << "still loading: nothing";
    seconds(1.6f);
    // Several rounds, because one would only show that the first close asks for a new
    // interstitial, not that its replacement does so too.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Kept from before the close, when the driver puts another interstitial in its place, so
        // that the two can be compared.
        auto shown = banner().interstitial;
        banner().show_ads();
        ASSERT_TRUE(interstitial_up());
        const std::int64_t ticks = h.world().tick_count();
        close_ad();
        EXPECT_EQ(h.world().tick_count(), ticks) << "the game stood still under the ad";
        EXPECT_NE(banner().interstitial, shown) << "a fresh interstitial after the close";
        EXPECT_FALSE(banner().interstitial->is_loaded());
        seconds(1.6f);
        EXPECT_TRUE(banner().interstitial->is_loaded());
    }
}

TEST_F(BannerMoments, ANetworkThatNeverFillsShowsNothing) {
    ads::AdSettings never = instant_ads();
    never.fill_rate = 0;
    use_networks(never);
    banner().RequestInterstitial();
    click("pause");
    EXPECT_EQ(banners(), 0);
    banner().show_ads();
    // With nothing to show, show_ads() must not take the screen, or the game would be held with no
    // ad to close.
    EXPECT_FALSE(screen().holds_game());
}

// gameOver_ads() counts 0, 1, 2 and shows the interstitial at 2; gameoverAds()
// counts 1, 2, 3 and shows the plain video at 3; both on "countAds".
TEST_F(BannerMoments, TheTwoCountAdsOperationsShareTheirCounter) {
    // Nothing was requested at launch under "remove_ads", so without this the "interstitial" row
    // would have nothing to show.
    banner().RequestInterstitial();
    game::video_ads& video = *game::video_ads::instance.get();
    struct Step {
        const char* call;
        // The value in the store after the call, not the one the call found.
        int count;
        const char* shows;  // "interstitial", "video" or ""
    } steps[] = {
        {"gameOver_ads", 0, ""},  {"gameOver_ads", 1, ""},  {"gameOver_ads", 2, ""},
        {"gameOver_ads", 0, "interstitial"},
        {"gameoverAds", 1, ""},   {"gameoverAds", 2, ""},   {"gameoverAds", 3, ""},
        {"gameoverAds", 1, "video"},
        {"gameOver_ads", 2, ""},  {"gameoverAds", 3, ""},   {"gameOver_ads", 4, ""},
        {"gameoverAds", 5, ""},   {"gameOver_ads", 6, ""},
    };
    // The first row expects 0 from a missing key; a value left in the store would shift the rows
    // after it.
    ASSERT_FALSE(store().has_key("countAds"));
    // Each call acts on the value it finds: gameOver_ads() finding 2 shows its ad and stores 0,
    // gameoverAds() finding 3 shows the video and stores 1. In the mixed rows, gameOver_ads()
    // finds 1, 3 and 5 and gameoverAds() finds 2 and 4, so neither meets its own number and the
    // count climbs to 6.
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.call) + " to " + std::to_string(s.count));
        if (std::string(s.call) == "gameOver_ads")
            banner().gameOver_ads();
        else
            video.gameoverAds();
        EXPECT_EQ(store().get_int("countAds"), s.count);
        EXPECT_EQ(interstitial_up(), std::string(s.shows) == "interstitial");
        EXPECT_EQ(video_up(), std::string(s.shows) == "video");
        // An ad left open would still be up in the next row and spoil its checks.
        if (screen().holds_game()) close_ad();
    }
    // From a missing key the video driver starts at 1.
    h.world().set_store(engine::make_memory_store());
    // The new store has no "countAds"; gameOver_ads() stores 0 in the same situation.
    video.gameoverAds();
    EXPECT_EQ(store().get_int("countAds"), 1);
    EXPECT_FALSE(screen().holds_game());
}

}  // namespace
}  // namespace ads_test
