#pragma once
// A tiny sprite folder written fresh for each test, and a world to draw.
//
// "probe" is a 4x4-pixel-per-frame sheet at 4 pixels per unit (one frame is one
// world unit, 72 screen pixels at the default camera), with these strips:
//   idle      row 0, 2 frames: left half red, right half green | all blue
//   run       row 1, 3 frames at 10 fps, looping: yellow | cyan | orange
//   run_shot  row 2, 1 frame: grey
//   hit       row 3, 3 frames at 10 fps, once: white | mid grey | dark grey
// "stripes" is one 4x4 frame of four one-pixel columns: red, green, blue, white.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/render/animator.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/headless_canvas.hpp"
#include "platform/render/sprite_library.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "support/harness.hpp"

namespace render_test {

namespace fs = std::filesystem;
using engine::Pixel;

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};
constexpr Pixel kYellow{255, 255, 0, 255}, kCyan{0, 255, 255, 255}, kOrange{255, 128, 0, 255};
constexpr Pixel kGrey{100, 100, 100, 255}, kMid{128, 128, 128, 255}, kDark{64, 64, 64, 255};
constexpr Pixel kBlack{0, 0, 0, 255};

inline void fill(SDL_Surface* s, int x, int y, int w, int h, Pixel p) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, p.r, p.g, p.b, p.a));
}

class SpriteFolder {
public:
    SpriteFolder() {
        std::string pattern = (fs::path(testing::TempDir()) / "sprites_XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        EXPECT_NE(made, nullptr);
        dir_ = made ? made : pattern;
        previous_ = engine::sprite_library().directory();
        write_probe();
        write_stripes();
        engine::sprite_library().set_directory(dir_.string());
    }
    ~SpriteFolder() {
        engine::sprite_library().set_directory(previous_);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    const fs::path& dir() const { return dir_; }

private:
    void save(SDL_Surface* s, const std::string& name) {
        ASSERT_EQ(IMG_SavePNG(s, (dir_ / (name + ".png")).c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }
    void write_probe() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 12, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        fill(s, 0, 0, 12, 16, {0, 0, 0, 0});
        fill(s, 0, 0, 2, 4, kRed);
        fill(s, 2, 0, 2, 4, kGreen);
        fill(s, 4, 0, 4, 4, kBlue);
        fill(s, 0, 4, 4, 4, kYellow);
        fill(s, 4, 4, 4, 4, kCyan);
        fill(s, 8, 4, 4, 4, kOrange);
        fill(s, 0, 8, 4, 4, kGrey);
        fill(s, 0, 12, 4, 4, kWhite);
        fill(s, 4, 12, 4, 4, kMid);
        fill(s, 8, 12, 4, 4, kDark);
        save(s, "probe");
        std::ofstream(dir_ / "probe.json") << R"({"frame_w": 4, "frame_h": 4, "ppu": 4, "pivot": [0.5, 0.5],
          "strips": {"idle": {"row": 0, "frames": 2, "fps": 2, "loop": true},
                     "run": {"row": 1, "frames": 3, "fps": 10, "loop": true},
                     "run_shot": {"row": 2, "frames": 1},
                     "hit": {"row": 3, "frames": 3, "fps": 10, "loop": false}}})";
    }
    void write_stripes() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        fill(s, 0, 0, 1, 4, kRed);
        fill(s, 1, 0, 1, 4, kGreen);
        fill(s, 2, 0, 1, 4, kBlue);
        fill(s, 3, 0, 1, 4, kWhite);
        save(s, "stripes");
        std::ofstream(dir_ / "stripes.json") << R"({"ppu": 4})";
    }

    fs::path dir_;
    std::string previous_;
};

/// @brief A world with the probe sprites and a camera, drawn on a software canvas.
class RenderTest : public testing::Test {
protected:
    engine::GameObject& camera(engine::Vec2 at = {}, engine::Color bg = {0.2f, 0.4f, 0.6f, 1}) {
        engine::GameObject& cam = h.object("Main Camera", at);
        cam.tag = "MainCamera";
        cam.add<engine::Camera>().background = bg;
        return cam;
    }
    engine::SpriteRenderer& sprite(const std::string& name, engine::Vec3 at, const std::string& sheet = "probe",
                                   const std::string& strip = "idle") {
        engine::GameObject& o = h.object(name, at);
        auto& s = o.add<engine::SpriteRenderer>();
        s.sprite = sheet;
        s.strip = strip;
        return s;
    }
    Pixel draw_and_sample(int x, int y) {
        canvas.draw(h.world());
        return canvas.pixel(x, y);
    }

    SpriteFolder folder;
    test::Harness h;
    engine::HeadlessCanvas canvas;
};

/// @brief The background colour (0.2, 0.4, 0.6) the fixture's camera clears to.
constexpr Pixel kBackground{51, 102, 153, 255};

}  // namespace render_test

namespace engine {
inline void PrintTo(const Pixel& p, std::ostream* os) {
    *os << "rgba(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ", " << int(p.a) << ")";
}
}  // namespace engine
