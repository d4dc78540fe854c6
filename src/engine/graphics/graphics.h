#pragma once

#include <memory>

#include "engine/base/per_run.h"
#include "engine/graphics/atlas.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/sorter.h"
#include "engine/scene/object.h"
#include "platform/window.h"

class Gpu;

/// Draws frames. It asks for a drawing context only when something is really drawn.
class Graphics {
public:
    /// What the last frame held.
    struct Stats {
        int drawCalls = 0;
        int quads = 0;
        /// How many screens' worth of pixels were drawn: what a frame costs a renderer that has no graphics card.
        float layers = 0;
        /// How many quads left undrawn what they cover of others.
        int covering = 0;
    };

    static Graphics& Current() { return PerRun<Graphics>(); }
    Graphics();
    ~Graphics();

    /// Draws the cameras and then the overlays into the window. A headless run has no need to call it.
    void DrawFrame();
    /// All the work of `DrawFrame` but the drawing itself.
    void BuildFrame();
    /// Waits until all that was asked for has been drawn.
    void Finish();
    const Stats& LastFrame() const { return stats_; }
    /// Nothing before the first drawing.
    Atlas::Use AtlasUse() const;

    /// An opaque overlay that fills the screen, such as the loading screen, hides the world and the overlays beneath
    /// it: while it is shown, frames draw only it and what lies above it, and bring a few of the pictures beneath into
    /// the atlas each, so that all is ready at once when it goes. An empty one uncovers.
    void CoverWith(Ref<Object> cover) { cover_ = cover; }
    /// In pixels; a test may make it small before the first drawing.
    int atlasSide = Atlas::kSide;
    /// Whether pixels that an opaque picture drawn later covers are left undrawn. Frames look the same either way.
    bool skipCovered = true;
    /// Whether the scene's walk passes by what an `Extent` keeps out of view. Frames look the same either way.
    bool skipOutOfView = true;
    /// Whether a dark veil over a camera's whole view darkens the colours beneath it in place of being drawn over
    /// them. Frames look the same either way, to a level or two of rounding.
    bool foldVeils = true;

    /// The screen as it would be drawn now, at its logical size.
    Image Screenshot();
    /// The window as the last `DrawFrame` left it: what was really shown, where `Screenshot` draws the screen afresh.
    Image Shown();
    /// Any part of the world, without overlays.
    Image Render(const Rect& view, float pixelsPerUnit, const Color& background, int cullingMask = -1);

private:
    Gpu& RequireGpu();
    void DrawScreen(Gpu* gpu, const platform::Viewport& screen);
    /// Shows the cover's still part from its kept picture, drawn first when there is none of it. Returns where the
    /// rest of the cover begins.
    size_t ShowStill(Gpu& gpu, const platform::Viewport& screen, const Sorter::Cover& cover);

    std::unique_ptr<Gpu> gpu_;
    Sorter sorter_;
    DrawList list_;
    Stats stats_;
    Ref<Object> cover_;
    /// What the kept picture of a cover's still part shows (the template it was made from), and at what size.
    std::string stillOf_;
    Ref<Object> still_;
    platform::Viewport stillScreen_;
};
