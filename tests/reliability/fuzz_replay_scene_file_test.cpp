// The scene-file fuzz target, replayed over its seeds and past crashes (fuzz_replay.hpp).
#define FUZZ_ENTRY replay_scene_file
#include "../../tools/fuzz/scene_file_fuzzer.cpp"
#include "fuzz_replay.hpp"

TEST(FuzzReplay, SceneFile) { test::replay_fuzz_inputs("scene_file", replay_scene_file); }
