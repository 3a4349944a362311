// The input-recording fuzz target, replayed over its seeds and past crashes (fuzz_replay.hpp).
#define FUZZ_ENTRY replay_input_script
#include "../../tools/fuzz/input_script_fuzzer.cpp"
#include "fuzz_replay.hpp"

TEST(FuzzReplay, InputScript) { test::replay_fuzz_inputs("input_script", replay_input_script); }
