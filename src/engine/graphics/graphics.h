#pragma once

#include <memory>

#include "engine/base/per_run.h"
#include "engine/graphics/atlas.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/sorter.h"

class Gpu;
namespace platform {
struct Viewport;
}

/// Draws frames. It asks for a drawing context only when something is really drawn.
class Graphics {
public:
    /// What the last frame held.
    struct Stats {
        int drawCalls = 0;
        int quads = 0;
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

    /// The world lies under an opaque overlay, such as the loading screen: frames draw only the overlays, and bring a
    /// few of the world's pictures into the atlas each, so that the world is ready at once when it is uncovered.
    void CoverWorld(bool covered) { worldCovered_ = covered; }
    /// In pixels; a test may make it small before the first drawing.
    int atlasSide = Atlas::kSide;

    /// The screen as it would be drawn now, at its logical size.
    Image Screenshot();
    /// Any part of the world, without overlays.
    Image Render(const Rect& view, float pixelsPerUnit, const Color& background, int cullingMask = -1);

private:
    Gpu& RequireGpu();
    void DrawScreen(Gpu* gpu, const platform::Viewport& screen);

    std::unique_ptr<Gpu> gpu_;
    Sorter sorter_;
    DrawList list_;
    Stats stats_;
    bool worldCovered_ = false;
};
