// The settings file: defaults that leave the game as it was made, every value read
// back as written, and a damaged line reported with its file and line while the
// rest of the file still applies.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/settings/settings.hpp"

namespace {

namespace st = engine::settings;
using st::Action;

TEST(UxSettings, DefaultsAreTheClassicKeysWithAssistsOffAndTheAuthoredLayout) {
    const st::Settings s;
    const char* keys[] = {"Left", "Right", "Up", "S", "D", "A", "Escape"};
    const char* pad[] = {"dpleft", "dpright", "a", "x", "b", "y", "start"};
    // The tables are read by the action's number, so their entries must stay in the order of the
    // Action enum.
    for (std::size_t a = 0; a < st::kActions; ++a) {
        EXPECT_EQ(s.keys[a], keys[a]) << st::action_name(Action(a));
        EXPECT_EQ(s.pad[a], pad[a]) << st::action_name(Action(a));
    }
    EXPECT_TRUE(s.assists_off());
    EXPECT_EQ(s.music_volume, 100);
    EXPECT_EQ(s.effects_volume, 100);
    EXPECT_EQ(s.frame_cap, 60);
    EXPECT_FLOAT_EQ(s.window_scale, 1);
    EXPECT_EQ(s.safe_area, st::Insets{});
    // A default layout equals a value-initialised one, so an untouched control compares equal to
    // ControlLayout{}.
    for (const st::ControlLayout& l : s.touch) EXPECT_EQ(l, st::ControlLayout{});
}

TEST(UxSettings, EveryValueWrittenIsReadBackTheSame) {
    // Values are set away from their defaults, for example volume 30 against 100, so that a
    // setting lost on the way would come back as its default and show up.
    st::Settings s;
    s.music_volume = 30;
    s.effects_volume = 0;
    s.fullscreen = true;
    s.window_scale = 1.5f;
    s.integer_scaling = true;
    s.vsync = false;
    s.frame_cap = 30;
    s.show_fps = true;
    s.coyote_time = s.jump_buffer = s.auto_fire = true;
    s.game_speed = 70;
    s.damage_scale = 50;
    s.keys[std::size_t(Action::Jump)] = "Space";
    // A key name with a space in it checks that the value is not cut at the first word.
    s.keys[std::size_t(Action::Sword)] = "Left Shift";
    s.pad[std::size_t(Action::Shot)] = "rightshoulder";
    s.safe_area = {44, 0, 12, 8};
    s.hit_margin = 40;
    s.touch[2] = {-30, 12.5f, 1.4f, 60};

    std::vector<std::string> problems;
    const st::Settings back = st::parse(st::to_ini(s), "settings.ini", problems);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    // Comparing the two texts covers whatever the writer puts out. A field it left out would be
    // missing from both, so the direct comparisons below check some fields on their own.
    EXPECT_EQ(st::to_ini(back), st::to_ini(s));
    EXPECT_EQ(back.keys, s.keys);
    EXPECT_EQ(back.pad, s.pad);
    EXPECT_EQ(back.touch, s.touch);
    EXPECT_EQ(back.safe_area, s.safe_area);
    EXPECT_FALSE(back.assists_off());
}

TEST(UxSettings, ADamagedLineIsReportedWithFileAndLineAndKeepsItsDefaultWhileTheRestApplies) {
    struct Case {
        const char* section;
        const char* line;
        const char* reported;  // part of the message
    };
    // The cases cover a word for a number, a number out of range, a value outside a fixed choice,
    // a bad boolean, an unknown name and a line with no equals sign.
    const Case cases[] = {
        {"sound", "music_volume = loud", "music_volume"},
        {"sound", "music_volume = 140", "from 0 to 100"},
        {"video", "frame_cap = 45", "30 or 60"},
        {"video", "fullscreen = maybe", "true or false"},
        {"video", "brightness = 3", "unknown setting 'brightness'"},
        {"sound", "just some words", "not 'name = value'"},
        {"video", "window_scale = 3", "window_scale"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Line 4 is the damaged one; the lines around it must still apply.
        const std::string text = std::string("[sound]\neffects_volume = 40\n[") + c.section + "]\n" + c.line +
                                 "\n[video]\nshow_fps = true\n";
        std::vector<std::string> problems;
        const st::Settings s = st::parse(text, "/home/p/.config/skyrunner/settings.ini", problems);
        ASSERT_EQ(problems.size(), 1u);
        // rfind from position 0 returns 0 only if the message starts with the path and line
        // number.
        EXPECT_EQ(problems[0].rfind("/home/p/.config/skyrunner/settings.ini:4: ", 0), 0u) << problems[0];
        EXPECT_NE(problems[0].find(c.reported), std::string::npos) << problems[0];
        EXPECT_EQ(s.music_volume, 100);
        EXPECT_EQ(s.frame_cap, 60);
        EXPECT_FALSE(s.fullscreen);
        // A scale of 3 falls back to the default 1; it is not pulled to the nearest allowed value.
        EXPECT_FLOAT_EQ(s.window_scale, 1);
        EXPECT_EQ(s.effects_volume, 40) << "the line before still applies";
        EXPECT_TRUE(s.show_fps) << "the line after still applies";
    }
}

TEST(UxSettings, BadBindingsAndLayoutsAreRejectedWholeAndUnknownSectionsSkipped) {
    // Good lines stand between bad ones in the same sections, so a mistake must cost its own line
    // and not its section.
    const std::string text =
        "[keyboard]\njump = NoSuchKey\nsword = q\n"
        "[gamepad]\nshot = trigger9\n"
        "[touch]\nbtn_jump = 10 20\nbtn_shot = 5 -5 3 100\nsafe_area = 1 2 3\nbtn_dash = -40 0 1.2 50\n"
        "[cheats]\ngod_mode = true\n";
    std::vector<std::string> problems;
    const st::Settings s = st::parse(text, "f.ini", problems);
    // One each for the unknown key, the unknown pad button, btn_jump with two numbers, btn_shot
    // with size 3, safe_area with three numbers, and the [cheats] section, whose inner line adds
    // no report of its own.
    EXPECT_EQ(problems.size(), 6u);
    EXPECT_EQ(s.keys[std::size_t(Action::Jump)], "Up");
    EXPECT_EQ(s.keys[std::size_t(Action::Sword)], "Q") << "a key name in any case is taken as SDL spells it";
    EXPECT_EQ(s.pad[std::size_t(Action::Shot)], "x");
    // The two numbers that were given, 10 and 20, are not kept either: a layout applies whole or
    // not at all.
    EXPECT_EQ(s.touch[2], st::ControlLayout{});
    EXPECT_EQ(s.touch[3], st::ControlLayout{}) << "size 3 is out of range";
    EXPECT_EQ(s.safe_area, st::Insets{});
    EXPECT_EQ(s.touch[4], (st::ControlLayout{-40, 0, 1.2f, 50}));
}

TEST(UxSettings, AFileGoesToItsFolderAndComesBackAndAMissingFileGivesTheDefaults) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder; what an
    // earlier run with the same id left is removed first.
    const fs::path dir = fs::temp_directory_path() / ("ux_settings_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // Neither folder exists at this point, so save() has to create both.
    const std::string path = (dir / "skyrunner" / "settings.ini").string();

    EXPECT_EQ(st::to_ini(st::load(path)), st::to_ini(st::Settings())) << "no file yet";
    st::Settings s;
    s.damage_scale = 75;
    s.keys[std::size_t(Action::Dash)] = "Left Shift";
    ASSERT_TRUE(st::save(path, s));
    EXPECT_EQ(st::to_ini(st::load(path)), st::to_ini(s));

    // The run's settings write themselves back on every change.
    st::use(st::Settings(), path);
    // The revision lets readers notice a change. It is taken before the edit because changed() is
    // what moves it on.
    const auto before = st::revision();
    st::current().show_fps = true;
    st::changed();
    EXPECT_GT(st::revision(), before);
    // Read from the file, not from current(), so it shows that changed() wrote to the path given
    // to use().
    EXPECT_TRUE(st::load(path).show_fps);
    // The settings in use are shared by the whole process, so the defaults go back in before the
    // folder is deleted.
    st::use(st::Settings(), "");
    fs::remove_all(dir);
}

TEST(UxSettings, TheFileLivesUnderTheConfigFolder) {
    const char* old_xdg = std::getenv("XDG_CONFIG_HOME");
    // Copied at once, because the setenv below may invalidate the pointer getenv returned.
    const std::string keep = old_xdg ? old_xdg : "";
    setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(st::default_path(), "/tmp/cfg/skyrunner/settings.ini");
    unsetenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    if (home) {
        // Without XDG_CONFIG_HOME the path falls back to .config under the home folder.
        EXPECT_EQ(st::default_path(), std::string(home) + "/.config/skyrunner/settings.ini");
    }
    // Needed only if the variable was set before; otherwise the unsetenv above has already left it
    // as it was.
    if (old_xdg) setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
}

}  // namespace
