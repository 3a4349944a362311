#pragma once
// A throw-away asset folder for scene file tests, and a probe component with one
// field of every kind scene data can set.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/behaviour.hpp"
#include "platform/registry.hpp"

namespace test {

class TempAssets {
public:
    TempAssets() {
        std::string pattern = (std::filesystem::path(testing::TempDir()) / "scene_files_XXXXXX").string();
        dir_ = mkdtemp(pattern.data()) ? pattern : std::string();
        std::filesystem::create_directories(dir_ + "/scenes");
        std::filesystem::create_directories(dir_ + "/templates");
    }
    ~TempAssets() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::string& dir() const { return dir_; }
    /// @brief Writes `text` to <dir>/<rel>.
    void write(const std::string& rel, const std::string& text) const {
        std::ofstream(dir_ + "/" + rel, std::ios::binary) << text;
    }
    void scene(const std::string& name, const std::string& text) const { write("scenes/" + name + ".json", text); }
    void templ(const std::string& name, const std::string& text) const { write("templates/" + name + ".json", text); }

private:
    std::string dir_;
};

/// @brief Counts on-create hooks, so a test sees whether a refused scene ran any.
struct scene_probe : engine::Behaviour {
    static inline int created = 0;
    float speed = 0;
    int count = 0;
    bool on = false;
    std::string label;
    engine::Obj target;
    engine::TemplateRef shot;
    void on_create() override { ++created; }
};

inline void register_scene_probe() {
    if (engine::registry().find("scene_probe")) return;
    engine::registry()
        .add<scene_probe>("scene_probe")
        .field("speed", &scene_probe::speed)
        .field("count", &scene_probe::count)
        .field("on", &scene_probe::on)
        .field("label", &scene_probe::label)
        .field("target", &scene_probe::target)
        .field("shot", &scene_probe::shot);
}

}  // namespace test
