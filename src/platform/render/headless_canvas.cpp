/*
 * Renders the world with SDL's software renderer into a surface in memory, from which single
 * pixels can be read or a PNG saved. The constructor makes the surface, then the renderer, then
 * the FrameRenderer, and stops at the first failure with error_ set, so the methods check for what
 * may be missing. save_screenshot() runs the whole sequence for one frame on a canvas of its own.
 */
#include "platform/render/headless_canvas.hpp"

#include <SDL_image.h>

#include "platform/files/bounded_files.hpp"
#include "platform/ui/ui_assets.hpp"
#include "platform/ui/ui_system.hpp"

namespace engine {

HeadlessCanvas::HeadlessCanvas(int width, int height, Uint32 format) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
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
    frames_->set_screen_format(surface_->format->format);
    frames_->set_screen_surface(surface_);
}

HeadlessCanvas::~HeadlessCanvas() {
    frames_.reset();  // its textures belong to the renderer, and so do the interface's
    if (renderer_) {
        ui::release_renderer_textures(renderer_);
        engine::ui::release_renderer(renderer_);  // its cached textures die with it
        SDL_DestroyRenderer(renderer_);
    }
    // Freed last, because the renderer draws into this surface.
    if (surface_) SDL_FreeSurface(surface_);
}

void HeadlessCanvas::draw(World& world) {
    if (!frames_) return;
    frames_->draw(world);
    SDL_RenderFlush(renderer_);  // the renderer queues its drawing until told
}

Pixel HeadlessCanvas::pixel(int x, int y) const {
    Pixel p;
    // Without a surface, or outside it, the answer is a Pixel with all four channels 0.
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return p;
    // Rows are pitch bytes apart, which may be more than width times 4.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
    // A format without alpha, such as RGB888, gives an alpha of 255 here.
    SDL_GetRGBA(v, surface_->format, &p.r, &p.g, &p.b, &p.a);
    return p;
}

std::string HeadlessCanvas::save_png(const std::string& path) const {
    if (!surface_) return error_;
    // Made in memory, then written as a new file renamed over `path`: the image library
    // does not tell a failed write (a full disk gives a cut-off file and success).
    std::string png;
    // A stream that appends to `png`. The string is reached through data1 because SDL takes plain
    // function pointers, which a lambda with captures cannot become.
    SDL_RWops* out = SDL_AllocRW();
    if (!out) return "cannot write " + path + ": " + SDL_GetError();
    out->hidden.unknown.data1 = &png;
    out->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL counts whole items here, not bytes; anything other than count would read as a short
        // write.
        return count;
    };
    out->size = [](SDL_RWops* rw) -> Sint64 { return Sint64(static_cast<std::string*>(rw->hidden.unknown.data1)->size()); };
    out->seek = [](SDL_RWops* rw, Sint64, int) -> Sint64 { return rw->size(rw); };  // written straight through
    out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    out->close = [](SDL_RWops* rw) -> int {
        SDL_FreeRW(rw);
        return 0;
    };
    // The 1 has SDL_image close the stream, and the close callback above frees it. The file at
    // `path` is touched only after the encoding has succeeded.
    if (IMG_SavePNG_RW(surface_, out, 1) != 0) return "cannot write " + path + ": " + IMG_GetError();
    return files::write_replacing(path, png);
}

namespace {
int headless_w = 0, headless_h = 0;
}  // namespace

void set_headless_size(int width, int height) {
    headless_w = width;
    headless_h = height;
}

std::string save_screenshot(World& world, const std::string& path) {
    // Width and height fall back separately, so setting 1920 by 0 keeps the logical height under a
    // width of 1920.
    HeadlessCanvas canvas(headless_w > 0 ? headless_w : screen::width(), headless_h > 0 ? headless_h : View::kHeight);
    if (!canvas.ok()) return canvas.error();
    canvas.draw(world);
    return canvas.save_png(path);
}

}  // namespace engine
