#pragma once
// Where the coroutine frames of sequences live. A behaviour that starts a short
// sequence every few seconds would otherwise cost a heap allocation each time:
// frames are kept on free lists by size (in steps of 64 bytes, up to 4 KB) and
// handed out again, so a game in steady state allocates none. Larger frames
// go to the heap as usual. Single-threaded, like the world that runs them.
#include <cstddef>

namespace engine {

void* sequence_frame_alloc(std::size_t size);
void sequence_frame_free(void* frame, std::size_t size);

/// @brief Frames now waiting on the free lists (for tests and measurements).
std::size_t sequence_frames_pooled();

}  // namespace engine
