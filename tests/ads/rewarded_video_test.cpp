// Rewarded videos: from a level's "x2" button (+50, "x2" closed, the reward
// message, whose OK shows the balance in the coin counter) and from the
// zone-select screen's video button (+50, the message 0.8 s of game time after
// the video); skipped or failed videos pay nothing. The game stands still
// while a video plays.
#include "ads_world.hpp"

namespace ads_test {
namespace {

// Plays rewarded videos to each of their ends and checks what is paid and when the player sees it.
// VideoCase names the ending and play_out() carries it out after the button has been clicked, so
// the level and the zone-select suites share both. In each suite the stored "money" changes first,
// and the counter on screen follows only when the message is confirmed. The remaining tests cover
// a network without videos, the button that follows the loading, and how long the objects behind
// the ads live across scenes.
struct VideoCase {
    const char* what;
    // ScreenTaken means that something else already holds the full screen at the click, so the
    // video cannot open.
    enum { Watch, Skip, ScreenTaken } how;
    bool paid;
};
void PrintTo(const VideoCase& c, std::ostream* os) { *os << c.what; }

const auto kVideoCases = ::testing::Values(VideoCase{"watched to the end", VideoCase::Watch, true},
                                           VideoCase{"skipped", VideoCase::Skip, false},
                                           VideoCase{"failed: the screen was taken", VideoCase::ScreenTaken, false});

// Plays the video the way the case says; the button that asked for it has been clicked.
void play_out(AdsWorld& w, const VideoCase& c) {
    // No video came up, so there is nothing to play or close; the caller checks that and frees the
    // screen.
    if (c.how == VideoCase::ScreenTaken) return;
    // A failed ASSERT leaves only this helper, which must return void for it; the calling test
    // goes on with its own checks.
    ASSERT_TRUE(w.video_up());
    if (c.how == VideoCase::Skip) {
        w.close_ad();
    } else {
        const std::int64_t ticks = w.h.world().tick_count();
        // The video is still up at 4.9 s; the loop below then steps frame by frame to its end
        // instead of relying on an exact length.
        w.seconds(4.9f);
        EXPECT_TRUE(w.video_up());
        EXPECT_EQ(w.h.world().tick_count(), ticks) << "nothing in the game moved while it played";
        while (w.video_up()) w.frame();
    }
    EXPECT_FALSE(w.screen().holds_game());
}

// The stored balance of 120 and the 3 coins of the level are kept apart on purpose: 170 after the
// reward is 120 + 50, while 123 is the level's own count.
struct LevelVideo : AdsWorld, ::testing::WithParamInterface<VideoCase> {
    void SetUp() override {
        AdsWorld::SetUp();
        store().set_string("remove_ads", "true");
        store().set_int("money", 120);
        launch();
        go(plan::kFirstLevel);
        // The count started from the balance, 120, so it is now 123; "money" in the store stays at
        // 120.
        ui().coins += 3;  // three coins picked up in the level
        ui().coins00 = 3;
        ui().mission_complete();
        seconds(1);
    }
};

TEST_P(LevelVideo, OnlyAFinishedVideoPays) {
    const VideoCase& c = GetParam();
    // Checked before the screen is taken, so that a failure in that case is due to the screen and
    // not to a missing video.
    ASSERT_TRUE(ads::video_network().is_ready("rewardedVideo"));
    if (c.how == VideoCase::ScreenTaken) {
        // Has to happen before the click, since the video looks for a free screen when it is asked
        // for.
        ASSERT_TRUE(screen().open(ads::FullScreen{}));
    }
    click("x2");
    play_out(*this, c);
    if (c.how == VideoCase::ScreenTaken) {
        EXPECT_FALSE(video_up());
        // Gives the screen back, so that the frame below runs the game again and a late payment
        // would show.
        screen().reset();
    }
    frame();
    EXPECT_EQ(store().get_int("money"), c.paid ? 170 : 120);
    // Only a paid video closes the button; after a skipped or failed one the player can try again.
    EXPECT_EQ(ui().x2->interactable, !c.paid);
    EXPECT_EQ(shown("reward_msg"), c.paid);
    if (!c.paid) return;
    EXPECT_EQ(ui().coins_txt->text, "120") << "the counter changes when the message is confirmed";
    click("reward_ok");
    EXPECT_EQ(ui().coins_txt->text, "170") << "the balance, not the level's count";
    EXPECT_FALSE(h.world().find_any("reward_msg")) << "the message removes itself";
    EXPECT_EQ(ui().coins, 123) << "the next coin shows the level's count again";
}

INSTANTIATE_TEST_SUITE_P(Results, LevelVideo, kVideoCases);

// With a fill rate of 0 no video gets ready, and the click must neither hold the game nor use up
// the button.
TEST_F(AdsWorld, NoVideoReadyMeansTheX2ButtonDoesNothing) {
    ads::AdSettings never = instant_ads();
    never.fill_rate = 0;
    use_networks(never);
    launch();
    go(plan::kFirstLevel);
    ui().mission_complete();
    click("x2");
    EXPECT_FALSE(screen().holds_game());
    EXPECT_TRUE(ui().x2->interactable);
}

struct MenuVideo : AdsWorld, ::testing::WithParamInterface<VideoCase> {
    void SetUp() override {
        AdsWorld::SetUp();
        store().set_string("remove_ads", "true");
        store().set_int("money", 30);
        launch();
        go(plan::kZoneSelect);
    }
    // Looked up on every call, so no reference is kept from one scene to the next.
    game::level_change& controller() { return *h.world().find("level_change")->get<game::level_change>(); }
};

TEST_P(MenuVideo, TheMessageComes0_8sAfterTheVideoAndOnlyAFinishedOnePays) {
    const VideoCase& c = GetParam();
    if (c.how == VideoCase::ScreenTaken) return;  // the button is closed while nothing can play
    ASSERT_TRUE(controller().play_ads->interactable) << "a video is ready";
    ASSERT_TRUE(shown("play_img"));
    click("play_ads");
    play_out(*this, c);
    // The 50 are in the store as soon as the video ends, although the counter below still reads
    // "30" until the message is confirmed.
    EXPECT_EQ(store().get_int("money"), c.paid ? 80 : 30);
    // 0.75 s and then 0.1 s more, 0.85 s in all, lie on either side of the 0.8 s.
    seconds(0.75f);
    EXPECT_FALSE(shown("reward_msg")) << "the 0.8 s count game time, after the video";
    seconds(0.1f);
    // Asked for in the skipped case too: the message comes up there as well, but the balance stays
    // at 30.
    ASSERT_TRUE(shown("reward_msg"));
    EXPECT_EQ(controller().money->text, "30");
    click("reward_ok");
    EXPECT_EQ(controller().money->text, c.paid ? "80" : "30");
    EXPECT_FALSE(shown("reward_msg"));
    EXPECT_TRUE(h.world().find_any("reward_msg")) << "hidden, not removed: the screen may offer another";
}

INSTANTIATE_TEST_SUITE_P(Results, MenuVideo, kVideoCases);

TEST_F(AdsWorld, TheVideoButtonFollowsTheNetworksReadiness) {
    ads::AdSettings slow = instant_ads();
    // Every video takes 2 s to load, so the 2.1 s waits in this test just cover one load.
    slow.load_delay = 2;
    use_networks(slow);
    launch();
    go(plan::kZoneSelect);
    auto* play = h.world().find("play_ads")->get<engine::ui::Button>();
    EXPECT_FALSE(play->interactable);
    EXPECT_FALSE(shown("play_img"));
    seconds(2.1f);
    EXPECT_TRUE(play->interactable);
    EXPECT_TRUE(shown("play_img"));
    click("play_ads");
    // Enough to outlast the video; the frame after it lets the button take up the network's state.
    seconds(5.1f);
    frame();
    EXPECT_FALSE(play->interactable) << "the next video is still loading";
    seconds(2.1f);
    EXPECT_TRUE(play->interactable);
}

TEST_F(AdsWorld, TheMenuButtonHolderLivesOnlyOnTheZoneSelectAndShopScreens) {
    launch();
    go(plan::kZoneSelect);
    // The handle turns false once its object is removed, so it can be tested after each change of
    // scene.
    const engine::Obj holder = game::reward_ads_button::inst.object();
    ASSERT_TRUE(holder);
    go(plan::kShop);
    EXPECT_TRUE(holder) << "kept into the shop";
    // Loading this screen again makes a second holder; comparing with the first handle shows which
    // of the two stayed.
    go(plan::kZoneSelect);
    EXPECT_EQ(game::reward_ads_button::inst.object(), holder) << "the new copy removed itself";
    go(plan::kFirstLevelSelect);
    EXPECT_FALSE(holder);
}

TEST_F(AdsWorld, TheAdDriversLiveForTheRunAndLaterCopiesGo) {
    launch();
    const engine::Obj banner_driver = game::banner_ads::inst.object();
    const engine::Obj video_driver = game::video_ads::instance.object();
    const engine::Obj interstitial_driver = game::interstitial_ads::instance.object();
    go(plan::kFirstLevel);
    go(plan::kMainMenu);
    EXPECT_EQ(game::banner_ads::inst.object(), banner_driver);
    EXPECT_EQ(game::video_ads::instance.object(), video_driver);
    EXPECT_EQ(game::interstitial_ads::instance.object(), interstitial_driver);
    // The handles above would still match if a second driver stood idle beside the first, so the
    // objects are counted by name as well.
    int drivers = 0;
    for (engine::Obj o : h.world().objects()) drivers += o->name == "banner_ads";
    EXPECT_EQ(drivers, 1);
}

}  // namespace
}  // namespace ads_test
