#include "platform/render/headless_canvas.hpp"

#include <SDL_image.h>

#include "platform/files/bounded_files.hpp"
#include "platform/ui/ui_assets.hpp"
#include "platform/ui/ui_system.hpp"

namespace engine {

HeadlessCanvas::HeadlessCanvas(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        error_ = std::string("cannot make a ") + std::to_string(width) + "x" + std::to_string(height) +
                 " surface: " + SDL_GetError();
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        error_ = std::string("cannot make a software renderer: ") + SDL_GetError();
        return;
    }
    frames_ = std::make_unique<FrameRenderer>(renderer_);
}

HeadlessCanvas::~HeadlessCanvas() {
    frames_.reset();  // its textures belong to the renderer, and so do the interface's
    if (renderer_) {
        ui::release_renderer_textures(renderer_);
        engine::ui::release_renderer(renderer_);  // its cached textures die with it
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_) SDL_FreeSurface(surface_);
}

void HeadlessCanvas::draw(World& world) {
    if (!frames_) return;
    frames_->draw(world);
    SDL_RenderFlush(renderer_);  // the renderer queues its drawing until told
}

Pixel HeadlessCanvas::pixel(int x, int y) const {
    Pixel p;
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return p;
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
    SDL_GetRGBA(v, surface_->format, &p.r, &p.g, &p.b, &p.a);
    return p;
}

std::string HeadlessCanvas::save_png(const std::string& path) const {
    if (!surface_) return error_;
    // A new file beside it, renamed over it: never through a link planted at `path`.
    return files::write_replacing_with(path, [this, &path](const std::string& temp) -> std::string {
        if (IMG_SavePNG(surface_, temp.c_str()) != 0) return "cannot write " + path + ": " + IMG_GetError();
        return "";
    });
}

std::string save_screenshot(World& world, const std::string& path) {
    HeadlessCanvas canvas;
    if (!canvas.ok()) return canvas.error();
    canvas.draw(world);
    return canvas.save_png(path);
}

}  // namespace engine
