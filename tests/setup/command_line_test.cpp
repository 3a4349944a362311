// The game binary's command line: bad input exits with code 2 and says why.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "setup/options.hpp"

namespace {

// What one run of the game left behind, for the tests that need the real process and not just the
// parser.
struct RunResult {
    // The exit status from 0 to 255, or -1 when no shell could be started or the command did not
    // end by exiting, so -1 never equals a code the game returned.
    int code;
    std::string output;
};

// Runs the built game through the shell and blocks until it ends. The arguments are pasted into
// the command unquoted, so the shell splits them at spaces and a path with a space in it would
// arrive as two arguments. Standard error is folded into the same pipe, which lets callers look
// for error messages in `output`.
RunResult run_game(const std::string& args) {
    std::string cmd = std::string(GAME_BINARY) + " " + args + " 2>&1";
    RunResult r{-1, ""};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    // A line longer than 511 characters arrives in several pieces, and appending them joins it
    // again.
    char buf[512];
    while (fgets(buf, sizeof buf, p)) r.output += buf;
    // pclose waits for the child and gives a wait status, not an exit code: WEXITSTATUS means
    // something only once WIFEXITED has said the process exited.
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Calls the parser in this process, so each case is cheap and its message is compared whole. The
// exit code belongs to the next test.
TEST(CommandLine, BadArgumentsNameTheProblem) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // A value that starts with two dashes counts as the next option, so `--scene --ticks 5` lacks
    // a value, while `-5` is taken as a value and refused as a number. The long numbers probe
    // overflow: 100000001 is one past the limit, and 18446744073709551616 is 2^64, one more than
    // 64 unsigned bits hold.
    for (const Case& c : {Case{{"--bogus"}, "unknown option '--bogus'"},
                          Case{{"--ticks"}, "--ticks needs a value"},
                          Case{{"--ticks", "-5"}, "--ticks wants a whole number from 0 to 100000000, got '-5'"},
                          Case{{"--ticks", "12abc"}, "--ticks wants a whole number from 0 to 100000000, got '12abc'"},
                          Case{{"--seed", "x"}, "--seed wants a whole number, got 'x'"},
                          Case{{"--reload-at", "soon"},
                               "--reload-at wants a whole number from 0 to 100000000, got 'soon'"},
                          // values out of range, and values missing behind the next option
                          Case{{"--ticks", "100000001"}, "--ticks wants a whole number from 0 to 100000000, got '100000001'"},
                          Case{{"--ticks", "99999999999999999999"},
                               "--ticks wants a whole number from 0 to 100000000, got '99999999999999999999'"},
                          Case{{"--ticks", "+5"}, "--ticks wants a whole number from 0 to 100000000, got '+5'"},
                          Case{{"--ticks", " 5"}, "--ticks wants a whole number from 0 to 100000000, got ' 5'"},
                          Case{{"--ticks", "0x10"}, "--ticks wants a whole number from 0 to 100000000, got '0x10'"},
                          Case{{"--reload-at", "-1"}, "--reload-at wants a whole number from 0 to 100000000, got '-1'"},
                          Case{{"--seed", "-1"}, "--seed wants a whole number, got '-1'"},
                          Case{{"--upgrades", "7"}, "--upgrades wants a whole number from 0 to 6 or 'affordable', got '7'"},
                          Case{{"--upgrades", "cheap"}, "--upgrades wants a whole number from 0 to 6 or 'affordable', got 'cheap'"},
                          Case{{"--seed", "18446744073709551616"}, "--seed wants a whole number, got '18446744073709551616'"},
                          Case{{"--store", ""}, "--store needs a value"},
                          Case{{"--store", "--headless"}, "--store needs a value"},
                          Case{{"--scene", "--ticks", "5"}, "--scene needs a value"},
                          Case{{"--screen", "1280"}, "--screen wants WIDTHxHEIGHT, each from 64 to 8192 pixels, got '1280'"},
                          Case{{"--screen", "0x720"}, "--screen wants WIDTHxHEIGHT, each from 64 to 8192 pixels, got '0x720'"},
                          Case{{"--screen", "1280x"}, "--screen wants WIDTHxHEIGHT, each from 64 to 8192 pixels, got '1280x'"},
                          Case{{"--screen", "2x3x4"}, "--screen wants WIDTHxHEIGHT, each from 64 to 8192 pixels, got '2x3x4'"}}) {
        // Fresh for each case, so a message left by an earlier one cannot satisfy the comparison.
        std::string err;
        EXPECT_FALSE(game::parse_options(c.args, err));
        EXPECT_EQ(err, c.message);
    }
}

// Covers three places where input can fail: the options themselves, the contents of an input
// script and the scene lookup. All must end in exit code 2.
TEST(CommandLine, TheBinaryExitsWithTwoOnBadInput) {
    RunResult bad_flag = run_game("--frobnicate");
    EXPECT_EQ(bad_flag.code, 2);
    EXPECT_NE(bad_flag.output.find("unknown option '--frobnicate'"), std::string::npos);

    std::string script = testing::TempDir() + "/broken_input.txt";
    std::ofstream(script) << "0 Right down\nten Left up\n";
    RunResult bad_script = run_game("--headless --store :memory: --input " + script);
    EXPECT_EQ(bad_script.code, 2);
    EXPECT_NE(bad_script.output.find("broken_input.txt:2: 'ten' is not a tick number"), std::string::npos)
        << bad_script.output;

    RunResult bad_scene = run_game("--headless --store :memory: --scene no_such_scene");
    EXPECT_EQ(bad_scene.code, 2);
    // Whole numbers that name no scene: too high, negative, and one too big for a 32-bit int,
    // which must not wrap round to a valid index.
    for (const char* index : {"9999", "-1", "99999999999"}) {
        RunResult out_of_range = run_game(std::string("--headless --store :memory: --scene ") + index);
        EXPECT_EQ(out_of_range.code, 2) << index;
        EXPECT_NE(out_of_range.output.find("is not in the scene list"), std::string::npos) << out_of_range.output;
    }
}

TEST(CommandLine, AHeadlessRunDumpsItsState) {
    std::string dump = testing::TempDir() + "/state.json";
    RunResult r = run_game("--headless --store :memory: --ticks 30 --dump-state " + dump);
    EXPECT_EQ(r.code, 0) << r.output;
    // Opened only after run_game has returned; the game process has ended by then, so the dump is
    // complete.
    std::ifstream f(dump);
    // The extra parentheses keep this from being read as a function declaration.
    std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"tick\": 30"), std::string::npos);
}

TEST(CommandLine, VersionPrintsTheProjectVersion) {
    const RunResult r = run_game("--version");
    EXPECT_EQ(r.code, 0);
    // Compares everything printed, errors included, so one stray log line fails the test.
    EXPECT_EQ(r.output, std::string("skyrunner ") + GAME_VERSION + "\n");
}

}  // namespace
