/*
 * Turns the command line into options and an exit code: 2 with the error and usage on stderr, 0
 * after help or the version, otherwise whatever game::run returns.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/run.hpp"
#include "setup/options.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = game::parse_options(args, error);
    if (!options) {
        std::fprintf(stderr, "game: %s\n%s", error.c_str(), game::usage());
        return 2;
    }
    if (options->help) {
        std::fputs(game::usage(), stdout);
        return 0;
    }
    if (options->version) {
        std::puts("skyrunner " GAME_VERSION);
        return 0;
    }
    return game::run(*options);
}
