#pragma once
// How the house ads look: a banner-style strip, a full-screen interstitial card
// with its close button, and a video with its countdown, progress bar and skip
// button. Drawn in logical screen pixels over the interface.
#include "platform/ads/ad_screen.hpp"

struct SDL_Renderer;

namespace engine::ads {

void paint_strip(SDL_Renderer* r, const Strip& s, const AdLabels& labels);
void paint_interstitial(SDL_Renderer* r, const FullScreen& f, double shown_for, bool button, const ui::Rect& button_rect,
                        const AdLabels& labels);
void paint_video(SDL_Renderer* r, const FullScreen& f, double shown_for, bool button, const ui::Rect& button_rect,
                 const AdLabels& labels);

}  // namespace engine::ads
