// The command-line fuzz target, replayed over its seeds and past crashes (fuzz_replay.hpp).
#define FUZZ_ENTRY replay_command_line
#include "../../tools/fuzz/command_line_fuzzer.cpp"
#include "fuzz_replay.hpp"

TEST(FuzzReplay, CommandLine) { test::replay_fuzz_inputs("command_line", replay_command_line); }
