// `--autoplay` in a real window (a private Xvfb): the run ends once the level
// is won, as the headless one does, instead of playing on until --ticks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

std::string run(const std::string& cmd, int& code) {
    std::string out;
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    if (!p) return out;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    const int status = pclose(p);
    code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

// An Xvfb of its own on a display number taken from the process id.
class PrivateDisplay {
public:
    PrivateDisplay() {
        if (!fs::exists("/usr/bin/Xvfb")) return;
        number_ = 700 + int(::getpid() % 200);
        const std::string cmd = "Xvfb :" + std::to_string(number_) +
                                " -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 & echo $!";
        FILE* p = popen(cmd.c_str(), "r");
        if (p && fscanf(p, "%d", &pid_) != 1) pid_ = 0;
        if (p) pclose(p);
        const fs::path socket = "/tmp/.X11-unix/X" + std::to_string(number_);
        for (int i = 0; i < 100 && !fs::exists(socket); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        up_ = pid_ > 0 && fs::exists(socket);
    }
    ~PrivateDisplay() {
        if (pid_ > 0) std::system(("kill " + std::to_string(pid_)).c_str());
    }
    bool up() const { return up_; }
    std::string name() const { return ":" + std::to_string(number_); }

private:
    int number_ = 0;
    int pid_ = 0;
    bool up_ = false;
};

TEST(WindowAutoplay, AWonLevelEndsTheWindowedRun) {
    PrivateDisplay display;
    if (!display.up()) GTEST_SKIP() << "no Xvfb here";
    int code = -1;
    // The shortest proof (about 46 s of play); far fewer ticks than allowed.
    // Under the sanitizers no leak check: the X11 and D-Bus client libraries keep
    // allocations until exit (the headless runs check the game's own memory).
    const std::string out = run("env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=" + display.name() +
                                    " ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\""
                                    " SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software timeout 240 " GAME_BINARY
                                    " --autoplay --scene zone02_level1 --ticks 21600 --store :memory:",
                                code);
    EXPECT_EQ(out.find("headless"), std::string::npos) << "the run must have had its window\n" << out;
    EXPECT_EQ(code, 0) << out;
    EXPECT_NE(out.find("autoplay: level won after"), std::string::npos) << out;
    EXPECT_EQ(out.find("after 21600 ticks"), std::string::npos) << "the run went on to the tick limit\n" << out;
}

}  // namespace
