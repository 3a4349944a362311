#pragma once
// Runs a fuzz target over its seeds and over every input the fuzzer ever crashed on
// (tools/fuzz/seeds/<target>, tools/fuzz/regressions/<target>), so the normal test
// suite keeps each crash fixed. A target aborts on a broken property, failing the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "store_files.hpp"

namespace test {

using FuzzEntry = int (*)(const std::uint8_t* data, std::size_t size);

inline void replay_fuzz_inputs(const std::string& target, FuzzEntry entry) {
    const fs::path tools = fs::path(GAME_ASSET_DIR).parent_path() / "tools" / "fuzz";
    std::vector<fs::path> inputs;
    for (const char* folder : {"seeds", "regressions"}) {
        const fs::path dir = tools / folder / target;
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry_file : fs::directory_iterator(dir))
            if (entry_file.is_regular_file()) inputs.push_back(entry_file.path());
    }
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty()) << "no inputs under " << tools;
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.string());
        const std::string bytes = read_bytes(input);
        EXPECT_EQ(entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
    }
}

}  // namespace test
