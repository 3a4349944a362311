// The settings-file fuzz target, replayed over its seeds and past crashes (fuzz_replay.hpp).
#define FUZZ_ENTRY replay_settings
#include "../../tools/fuzz/settings_fuzzer.cpp"
#include "fuzz_replay.hpp"

TEST(FuzzReplay, Settings) { test::replay_fuzz_inputs("settings", replay_settings); }
