// The game binary: a headless run writes the last frame as PNG, and a run
// without a display falls back to headless instead of failing.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the binary through the shell and waits for it, so the log and the picture are complete
// before anything is read. env is pasted in front of the command, so it may hold plain assignments
// or a whole "env -u" call. Stdout is sent to the log before 2>&1, which makes stderr follow it
// there.
std::string run_game(const std::string& env, const std::string& args, const fs::path& log) {
    const std::string cmd = env + " " + GAME_BINARY + " " + args + " > " + log.string() + " 2>&1";
    const int rc = std::system(cmd.c_str());
    (void)rc;  // the outcome is judged by what the run wrote
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(GameScreenshot, HeadlessRunWritesTheLastFrame) {
    const fs::path dir = fs::path(testing::TempDir());
    const fs::path png = dir / "game_screenshot_headless.png";
    // The exit status is ignored, so a picture left by an earlier run would pass for this one's.
    fs::remove(png);
    run_game("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy",
             "--headless --ticks 3 --store :memory: --screenshot " + png.string(), dir / "game_headless.log");
    SDL_Surface* s = IMG_Load(png.c_str());
    // Fatal, because the lines below dereference the surface.
    ASSERT_NE(s, nullptr) << "no screenshot at " << png;
    EXPECT_EQ(s->w, 1280);
    EXPECT_EQ(s->h, 720);
    SDL_FreeSurface(s);
}

TEST(GameScreenshot, TheScreenSizeGivenIsTheScreenshotsAndItsPictureHasNoBars) {
    const fs::path dir = fs::path(testing::TempDir());
    struct Case {
        const char* size;
        int w, h;
    };
    // One size is wider than 16:9 (2520/1080 is about 2.33) and one narrower (1024/768 is about
    // 1.33), so a fixed 16:9 picture would leave bars at the sides or at the top and bottom.
    for (const Case& c : {Case{"2520x1080", 2520, 1080}, Case{"1024x768", 1024, 768}}) {
        SCOPED_TRACE(c.size);
        const fs::path png = dir / (std::string("game_screenshot_") + c.size + ".png");
        fs::remove(png);
        run_game("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy",
                 std::string("--headless --ticks 3 --store :memory: --scene zone01_level1 --screen ") + c.size +
                     " --screenshot " + png.string(),
                 dir / "game_screen.log");
        SDL_Surface* s = IMG_Load(png.c_str());
        ASSERT_NE(s, nullptr) << "no screenshot at " << png;
        EXPECT_EQ(s->w, c.w);
        EXPECT_EQ(s->h, c.h);
        // The level's picture reaches every edge: no black bar columns or rows.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        ASSERT_NE(argb, nullptr);
        // The pitch counts bytes, so the row is found through a byte pointer before it is read as
        // 32-bit pixels. The mask drops alpha, so opaque black 0xff000000 counts too.
        auto black = [&](int x, int y) {
            const auto* row = static_cast<const Uint8*>(argb->pixels) + y * argb->pitch;
            return (reinterpret_cast<const Uint32*>(row)[x] & 0xffffffu) == 0;
        };
        // Corners are counted by both loops, which is harmless because the only accepted total is
        // zero.
        int black_edge = 0;
        for (int y = 0; y < c.h; ++y) black_edge += black(0, y) + black(c.w - 1, y);
        for (int x = 0; x < c.w; ++x) black_edge += black(x, 0) + black(x, c.h - 1);
        EXPECT_EQ(black_edge, 0);
        SDL_FreeSurface(argb);
        SDL_FreeSurface(s);
    }
}

TEST(GameScreenshot, NoDisplayFallsBackToTheHeadlessDemo) {
    const fs::path dir = fs::path(testing::TempDir());
    const fs::path png = dir / "game_screenshot_nodisplay.png";
    fs::remove(png);
    // Neither --headless nor a dummy video driver is given here, so going headless has to be the
    // game's own choice.
    const std::string out = run_game("env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy",
                                     "--ticks 2 --store :memory: --screenshot " + png.string(),
                                     dir / "game_nodisplay.log");
    EXPECT_NE(out.find("no display found: running the headless demo"), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(png));
}

}  // namespace
