// The command line from any bytes, split into arguments at each NUL byte. Whatever it
// accepts must be in range; whatever it refuses must say why.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "setup/options.hpp"

// The unit tests replay the seeds and every crash found under another name.
#ifndef FUZZ_ENTRY
#define FUZZ_ENTRY LLVMFuzzerTestOneInput
#endif

extern "C" int FUZZ_ENTRY(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    if (size > 0) args.emplace_back();
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += char(data[i]);
    }
    std::string error;
    auto options = game::parse_options(args, error);
    if (!options) {
        if (error.empty()) {
            std::fprintf(stderr, "a refused command line must say why\n");
            std::abort();
        }
        return 0;
    }
    if (options->ticks < -1 || options->ticks > 100'000'000) {
        std::fprintf(stderr, "accepted --ticks %ld\n", options->ticks);
        std::abort();
    }
    if (options->reload_at < -1 || options->reload_at > 100'000'000) {
        std::fprintf(stderr, "accepted --reload-at %ld\n", options->reload_at);
        std::abort();
    }
    if (options->memory_store != (options->store == ":memory:")) std::abort();
    return 0;
}
