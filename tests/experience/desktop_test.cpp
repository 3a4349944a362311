// The desktop side: the icon and desktop entry that `cmake --install` puts in
// place, where F12 screenshots go, and the one table of the screens' texts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "experience/texts.hpp"
#include "experience/ux_runtime.hpp"
#include "platform/settings/settings.hpp"

namespace {

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, which the checks
// in the test below then fail on.
std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(UxDesktop, TheIconIsA256PixelPngAndTheEntryStartsTheGameWithIt) {
    const std::string png = read(std::string(GAME_ASSET_DIR) + "/icons/skyrunner.png");
    // 33 bytes are the 8-byte PNG signature and the 25-byte header chunk, so the fixed offsets
    // read below stay inside the string.
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // PNG stores numbers with the high byte first: 00 00 01 00 is 1 << 8, or 256. Without the cast
    // to uint8_t a byte of 0x80 or more could be sign-extended and spoil the sum.
    auto be32 = [&](std::size_t at) {
        return (unsigned(std::uint8_t(png[at])) << 24) | (unsigned(std::uint8_t(png[at + 1])) << 16) |
               (unsigned(std::uint8_t(png[at + 2])) << 8) | unsigned(std::uint8_t(png[at + 3]));
    };
    // The width follows the signature (8), the chunk length (4) and the chunk type (4), at offset
    // 16; the height is the next four bytes.
    EXPECT_EQ(be32(16), 256u);
    EXPECT_EQ(be32(20), 256u);

    const std::string entry = read(std::string(GAME_ASSET_DIR) + "/icons/skyrunner.desktop");
    // The newlines pin each entry to a whole line, so an Exec with extra arguments would not
    // match. Categories has no closing newline because more of them may follow.
    for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nExec=skyrunner\n", "\nIcon=skyrunner\n",
                             "\nCategories=Game;"})
        EXPECT_NE(entry.find(line), std::string::npos) << line;
}

TEST(UxDesktop, ScreenshotsGoToThePicturesFolder) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run side by side out of each other's folder.
    const fs::path home = fs::temp_directory_path() / ("ux_home_" + std::to_string(::getpid()));
    fs::create_directories(home / ".config");
    const std::string keep_home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", home.c_str(), 1);
    // Inherited values would win over the temporary home, so both are cleared before the first
    // lookup.
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_PICTURES_DIR");
    // Three steps in rising priority, each asked afresh: the plain default, then the user-dirs
    // file with its $HOME expanded, then the environment variable over both.
    EXPECT_EQ(game::pictures_dir(), home.string() + "/Pictures");
    std::ofstream(home / ".config" / "user-dirs.dirs") << "# made by xdg-user-dirs\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(game::pictures_dir(), home.string() + "/Bilder");
    setenv("XDG_PICTURES_DIR", "/srv/shots", 1);
    EXPECT_EQ(game::pictures_dir(), "/srv/shots");
    unsetenv("XDG_PICTURES_DIR");
    setenv("HOME", keep_home.c_str(), 1);
    fs::remove_all(home);
}

TEST(UxDesktop, TextsComeFromOneTableWithEnglishAsTheFallback) {
    // The settings are shared by the whole process, so the test starts from defaults and puts them
    // back at the end; otherwise the language "xx" would leak into later tests.
    engine::settings::use(engine::settings::Settings(), "");
    EXPECT_EQ(game::tr("action.jump"), "Jump");
    EXPECT_EQ(game::tr("timer.line", {"0:12.00", "0:10.50"}), "Time 0:12.00   Best 0:10.50");
    EXPECT_EQ(game::tr("no.such.text"), "no.such.text") << "a missing text shows as its id";
    engine::settings::current().language = "xx";  // a language the table lacks
    EXPECT_EQ(game::tr("action.jump"), "Jump");
    EXPECT_EQ(game::tr_in("en", "PLAY"), "PLAY") << "authored scene labels are in the table too";
    engine::settings::use(engine::settings::Settings(), "");
}

}  // namespace
