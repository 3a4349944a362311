// Interstitials on every third death (the life bar's "ads_die") and on every
// second level exit (the exit's "ads_portal"), shown only when one has loaded;
// the counters go on either way.
#include "ads_world.hpp"

namespace ads_test {
namespace {

struct Pacing : AdsWorld {
    void SetUp() override {
        AdsWorld::SetUp();
        store().set_string("remove_ads", "true");
        launch();
        banner().RequestInterstitial();  // loaded at once
    }
    void die() {
        go(plan::kFirstLevel);
        h.world().find("player")->get<game::hpbar>()->hp = 0;
        frame();
    }
    void reach_exit(bool enter_level = true) {
        if (enter_level) go(plan::kFirstLevel);
        h.world().find("exit")->get<game::portal>()->on_overlap_begin(*h.world().find("player").get());
        frame();
    }
};

TEST_F(Pacing, EveryThirdDeathShowsTheInterstitial) {
    const int counter_after[] = {1, 2, 0, 1, 2, 0};
    for (int death = 1; death <= 6; ++death) {
        SCOPED_TRACE(death);
        die();
        EXPECT_EQ(interstitial_up(), death % 3 == 0);
        EXPECT_EQ(store().get_int("ads_die"), counter_after[death - 1]);
        if (interstitial_up()) close_ad();
        frame(120);  // frozen on the game-over panel, still asked every frame
        EXPECT_EQ(store().get_int("ads_die"), counter_after[death - 1]) << "once per death, not per frame";
        EXPECT_FALSE(screen().holds_game());
    }
}

TEST_F(Pacing, EverySecondExitShowsTheInterstitial) {
    for (int exit = 1; exit <= 4; ++exit) {
        SCOPED_TRACE(exit);
        reach_exit();
        EXPECT_EQ(interstitial_up(), exit % 2 == 0);
        EXPECT_EQ(store().get_int("ads_portal"), exit % 2 == 0 ? 1 : 2);
        if (interstitial_up()) close_ad();
    }
    // The same exit touched again shows no second ad.
    reach_exit();
    reach_exit();
    ASSERT_TRUE(interstitial_up());
    close_ad();
    reach_exit(false);
    EXPECT_FALSE(interstitial_up());
    EXPECT_EQ(store().get_int("ads_portal"), 2);
}

TEST_F(Pacing, WithoutALoadedInterstitialTheCountersGoOnAndNothingShows) {
    ads::AdSettings never = instant_ads();
    never.fill_rate = 0;
    use_networks(never);
    banner().RequestInterstitial();
    for (int n = 1; n <= 3; ++n) {
        die();
        reach_exit();
    }
    EXPECT_FALSE(screen().holds_game());
    EXPECT_EQ(store().get_int("ads_die"), 0) << "the third death reset it";
    EXPECT_EQ(store().get_int("ads_portal"), 2);
}

TEST_F(Pacing, NoBannerDriverMeansNoAdAndNoCrash) {
    h.world().remove(game::banner_ads::inst.object());
    frame();
    store().set_int("ads_die", 2);
    die();
    EXPECT_FALSE(screen().holds_game());
    EXPECT_EQ(store().get_int("ads_die"), 0);
}

}  // namespace
}  // namespace ads_test
