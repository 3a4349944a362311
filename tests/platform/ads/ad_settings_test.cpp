// The ad settings come from files: the shipped one, a player's own over it, and
// GAME_ADS; a broken file is reported by name and changes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ads/ad_settings.hpp"
#include "platform/ui/ui_assets.hpp"

namespace {

namespace ads = engine::ads;
namespace fs = std::filesystem;

// Gives each test an empty folder for its settings files. write() returns the full path, which a
// test passes to the loader and can then look for in the error text.
struct AdSettingsFiles : ::testing::Test {
    // One folder per test: ctest runs the tests as parallel processes.
    fs::path dir = fs::path(testing::TempDir()) /
                   ("ad_settings_test_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    void SetUp() override {
        // Clears what an interrupted earlier run may have left. The subfolder is made here because
        // opening an output stream does not create folders.
        fs::remove_all(dir);
        fs::create_directories(dir / "skyrunner");
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string write(const std::string& name, const std::string& text) {
        const fs::path p = dir / name;
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is returned.
        std::ofstream(p) << text;
        return p.string();
    }
};

TEST_F(AdSettingsFiles, TheShippedFileGivesEveryIdentifierAndAWorkingSetUp) {
    ads::AdSettings s;
    ASSERT_EQ(ads::apply_settings_file(engine::ui::asset_dir() + "/ads.json", s), "");
    // Pointers to the fields are enough here, since the loop asks for no more than that each
    // identifier is filled in.
    for (const std::string* id :
         {&s.banner_unit_id, &s.interstitial_unit_id, &s.video_game_id, &s.interstitial_account_id})
        EXPECT_FALSE(id->empty());
    EXPECT_GT(s.load_delay, 0) << "loading takes time";
    // A rate of 0 would leave every request empty, and a share of requests cannot exceed 1.
    EXPECT_GT(s.fill_rate, 0);
    EXPECT_LE(s.fill_rate, 1);
    // The skip button appears after skip_after seconds, so a video that ended sooner could not be
    // skipped at all.
    EXPECT_GT(s.video_seconds, s.skip_after);
}

// The values set first stand in for the shipped file. A setting the player's file does not name
// keeps its value, while a named 0 counts as a real value: load_delay goes from 1.5 to 0. The free
// "comment" entry is accepted.
TEST_F(AdSettingsFiles, APlayersFileOverridesOnlyWhatItNames) {
    ads::AdSettings s;
    s.banner_unit_id = "shipped-banner";
    s.video_game_id = "shipped-game";
    s.load_delay = 1.5;
    const std::string path =
        write("mine.json", R"({"comment": "mine", "video_network": {"test_mode": true}, "house_ads": {"load_delay": 0}})");
    ASSERT_EQ(ads::apply_settings_file(path, s), "");
    EXPECT_EQ(s.banner_unit_id, "shipped-banner");
    EXPECT_EQ(s.video_game_id, "shipped-game");
    EXPECT_TRUE(s.video_test_mode);
    EXPECT_EQ(s.load_delay, 0);
}

// Each case holds a different mistake and a piece of the message it must give. The "out of range"
// case has a valid load_delay of 1 before its bad fill_rate of 2, so a loader that stored values
// as it read them would leave 1 instead of 3.
TEST_F(AdSettingsFiles, ABrokenFileIsNamedAndChangesNothing) {
    struct Case {
        const char* what;
        const char* text;
        const char* says;
    } cases[] = {
        {"not JSON", R"({"house_ads": {"load_delay": 1,})", "bad.json:1:"},
        {"unknown section", R"({"banner": {}})", "no section \"banner\""},
        {"unknown key", R"({"house_ads": {"fillrate": 1}})", "no setting \"fillrate\""},
        {"wrong type", R"({"video_network": {"test_mode": "yes"}})", "\"video_network.test_mode\""},
        {"out of range", R"({"house_ads": {"load_delay": 1, "fill_rate": 2}})", "\"house_ads.fill_rate\""},
        {"a list", R"([1, 2])", "one object"},
    };
    for (const Case& c : cases) {
        ads::AdSettings s;
        // The value 3 appears in none of the files, so any partial change would show.
        s.load_delay = 3;
        const std::string path = write("bad.json", c.text);
        const std::string error = ads::apply_settings_file(path, s);
        EXPECT_NE(error.find(path), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(s.load_delay, 3) << c.what << ": all or nothing";
    }
    // A player need not have a settings file, so its absence gives the same empty result as
    // success.
    ads::AdSettings s;
    EXPECT_EQ(ads::apply_settings_file((dir / "none.json").string(), s), "") << "a missing file is no mistake";
}

// The environment belongs to the whole process, so it is saved, changed and put back before the
// expectations. A failed expectation then cannot leave it altered for another test.
TEST_F(AdSettingsFiles, LoadingReportsABrokenPlayersFileOnStderrAndKeepsTheShippedValues) {
    write("skyrunner/ads.json", "{ broken");
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Copied to a string because a later setenv may invalidate the pointer getenv returned.
    const std::string saved = old ? old : "";
    const char* mode = std::getenv("GAME_ADS");
    const std::string saved_mode = mode ? mode : "";
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    // A mode set in the developer's shell could change load_delay or fill_rate and spoil the
    // comparison with the shipped values.
    unsetenv("GAME_ADS");
    testing::internal::CaptureStderr();
    const ads::AdSettings s = ads::load_settings();
    const std::string err = testing::internal::GetCapturedStderr();
    // Nothing needs undoing when GAME_ADS was not set before, because the test has left it unset.
    if (mode) setenv("GAME_ADS", saved_mode.c_str(), 1);
    if (old)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    EXPECT_NE(err.find((dir / "skyrunner" / "ads.json").string()), std::string::npos) << err;
    ads::AdSettings shipped;
    // The shipped file applied on its own gives the values to compare with, so the test need not
    // repeat them.
    ads::apply_settings_file(engine::ui::asset_dir() + "/ads.json", shipped);
    EXPECT_EQ(s.banner_unit_id, shipped.banner_unit_id);
    EXPECT_EQ(s.load_delay, shipped.load_delay);
}

// "always" sets both fields, to 0 and 1. "never" sets the fill rate to 0 and keeps the delay of
// 1.5. An empty mode is accepted without a change, and an unknown one is refused, also without a
// change.
TEST(AdsMode, AlwaysReadyOrNeverFill) {
    struct Case {
        const char* mode;
        bool accepted;
        double delay, fill;
    } cases[] = {{"", true, 1.5, 0.9}, {"always", true, 0, 1}, {"never", true, 1.5, 0}, {"sometimes", false, 1.5, 0.9}};
    for (const Case& c : cases) {
        ads::AdSettings s;
        s.load_delay = 1.5;
        s.fill_rate = 0.9;
        EXPECT_EQ(ads::apply_ads_mode(c.mode, s), c.accepted) << c.mode;
        EXPECT_EQ(s.load_delay, c.delay) << c.mode;
        EXPECT_EQ(s.fill_rate, c.fill) << c.mode;
    }
}

TEST(AdsMode, ThePlayersFileLivesUnderTheConfigHome) {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(ads::user_settings_path(), "/tmp/cfg/skyrunner/ads.json");
    // The XDG base directory rules tell programs to ignore a relative path here, so the result
    // falls back to the .config folder.
    setenv("XDG_CONFIG_HOME", "relative", 1);
    EXPECT_NE(ads::user_settings_path().find("/.config/skyrunner/ads.json"), std::string::npos);
    if (old)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
