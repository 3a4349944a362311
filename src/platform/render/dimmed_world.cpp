// The picture behind a modal panel: the world and the interface up to the
// panel's full-screen dim, drawn once into a texture and copied while the
// signature of what it shows holds. A panel freezes the game, and a
// full-screen translucent fill costs as much as the rest of the frame.
#include "platform/fnv_hash.hpp"
#include "platform/render/frame_renderer.hpp"
#include "platform/render/frame_signature.hpp"
#include "platform/render/sprite_library.hpp"
#include "platform/ui/ui_assets.hpp"
#include "platform/ui/ui_system.hpp"

namespace engine {

void FrameRenderer::drop_dimmed() {
    if (dimmed_) SDL_DestroyTexture(dimmed_);
    dimmed_ = nullptr;
    dimmed_w_ = dimmed_h_ = 0;
}

bool FrameRenderer::draw_dimmed(World& world, const Frame& f, std::uint64_t interface_signature) {
    Fnv key;
    key.add(frame_signature(entries_, f.view, f.out_w, f.out_h));
    key.add(interface_signature);
    key.add(sprite_library().generation());
    // Scaled copies still to be made would change a shade of the picture.
    key.add(scaled_changes_);
    key.add(ui::scaled_changes(renderer_));
    if (dimmed_ && (dimmed_w_ != f.out_w || dimmed_h_ != f.out_h)) drop_dimmed();
    const bool kept = dimmed_ && key.h == dimmed_key_;
    // A level that runs on behind its panel changes every frame: drawn straight
    // to the screen then, and kept only once a frame came out as the one before.
    if (!kept && key.h != last_key_) {
        last_key_ = key.h;
        return false;
    }
    const bool fresh = !dimmed_;
    if (fresh) {
        dimmed_ = SDL_CreateTexture(renderer_, screen_format_, SDL_TEXTUREACCESS_TARGET, f.out_w, f.out_h);
        if (!dimmed_) return false;
        SDL_SetTextureBlendMode(dimmed_, SDL_BLENDMODE_NONE);
        dimmed_w_ = f.out_w;
        dimmed_h_ = f.out_h;
    }
    if (!kept) {
        if (SDL_SetRenderTarget(renderer_, dimmed_) != 0) {
            drop_dimmed();
            return false;
        }
        draw_world(f);
        begin_interface(f.box);
        ui::draw_part(world, renderer_, true);
        end_interface();
        SDL_SetRenderTarget(renderer_, nullptr);
        dimmed_key_ = key.h;
        ++dimmed_draws_;
    } else {
        ++dimmed_reuses_;
    }
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, dimmed_, nullptr, nullptr);
    return true;
}

}  // namespace engine
