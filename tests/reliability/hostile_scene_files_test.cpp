// Scene files a fuzzer or a careless edit could produce: each is refused with a message
// naming the file, never a crash, and the loader's limits hold exactly at their edges.
#include <gtest/gtest.h>

#include <string>

#include "platform/scene_files/json_file.hpp"
#include "platform/scene_files/scene_files.hpp"
#include "platform/scene_files/temp_assets.hpp"

namespace {

// Found by tools/fuzz/run: a number beyond double's range threw out of the JSON parser
// and ended the game (tools/fuzz/regressions/scene_file/number_overflow*.json).
TEST(HostileSceneFiles, NumbersBeyondRangeAreRefusedWithTheFileNamed) {
    test::TempAssets assets;
    engine::SceneFiles files(assets.dir());
    const std::string digits(400, '9');
    for (const std::string& number : {std::string("1e400"), std::string("-1e400"), digits, "-" + digits + ".5"}) {
        SCOPED_TRACE(number);
        assets.scene("s", R"({"objects": [{"name": "far", "position": [)" + number + ", 0]}]}");
        engine::SceneDesc desc;
        const std::string error = files.load_scene_desc("s", desc);
        EXPECT_NE(error.find("assets/scenes/s.json: "), std::string::npos) << error;
        EXPECT_NE(error.find("number overflow"), std::string::npos) << error;
        EXPECT_TRUE(desc.objects.empty());
    }
}

TEST(HostileSceneFiles, NestingAndSizeLimitsHoldAtTheirEdges) {
    auto nested = [](int depth) { return std::string(std::size_t(depth), '[') + std::string(std::size_t(depth), ']'); };
    nlohmann::json j;
    std::string error;
    EXPECT_TRUE(engine::parse_json_text(nested(engine::kMaxDataNesting), "deep.json", j, error)) << error;
    EXPECT_FALSE(engine::parse_json_text(nested(engine::kMaxDataNesting + 1), "deep.json", j, error));
    EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos) << error;
    // Brackets inside strings are text, not nesting.
    EXPECT_TRUE(engine::parse_json_text("\"" + std::string(1000, '[') + "\"", "text.json", j, error)) << error;

    const std::string largest = "\"" + std::string(engine::kMaxDataFileBytes - 2, 'a') + "\"";
    EXPECT_TRUE(engine::parse_json_text(largest, "big.json", j, error)) << error;
    EXPECT_FALSE(engine::parse_json_text(largest + " ", "big.json", j, error));
    EXPECT_EQ(error, "big.json: larger than 8 MB");
}

}  // namespace
