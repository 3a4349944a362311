// The level-map fuzz target, replayed over its seeds and past crashes (fuzz_replay.hpp).
#define FUZZ_ENTRY replay_level_map
#include "../../tools/fuzz/level_map_fuzzer.cpp"
#include "fuzz_replay.hpp"

TEST(FuzzReplay, LevelMap) { test::replay_fuzz_inputs("level_map", replay_level_map); }
