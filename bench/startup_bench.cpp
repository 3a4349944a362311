// Launch costs, measured on the game binary itself (fork, exec, wait):
//   menu_frame: process start to the main menu's first frame, rendered in
//               software at 1280x720 and written out (--screenshot), then exit;
//   menu_tick:  process start to the main menu's first tick, then exit.
// Both include the exit, so they are upper bounds of the launch.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game_rig.hpp"

extern char** environ;

namespace {

bool run_game(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string bin = bench::game_binary();
    argv.push_back(bin.data());
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, bin.c_str(), &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_LaunchToMainMenu(benchmark::State& state) {
    const bool frame = state.range(0) != 0;
    char dir[] = "/tmp/game_bench_XXXXXX";
    if (!mkdtemp(dir)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string store = std::string(dir) + "/progress.db", shot = std::string(dir) + "/menu.png";
    std::vector<std::string> args = {"--headless", "--scene", "main_menu", "--ticks", "1", "--store", store};
    if (frame) {
        args.push_back("--screenshot");
        args.push_back(shot);
    }
    for (auto _ : state)
        if (!run_game(args)) {
            state.SkipWithError("the game did not exit cleanly");
            break;
        }
    std::remove(store.c_str());
    std::remove((store + "-wal").c_str());
    std::remove((store + "-shm").c_str());
    std::remove(shot.c_str());
    rmdir(dir);
    state.SetLabel(frame ? "menu_frame" : "menu_tick");
}
BENCHMARK(BM_LaunchToMainMenu)->Arg(1)->Arg(0)->ArgName("frame")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(15);

}  // namespace
