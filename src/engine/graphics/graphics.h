#pragma once

#include <memory>
#include <optional>
#include <vector>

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

    /// Draws the cameras and then the overlays into the window. The renderer draws a frame while the game goes on to
    /// the next one, and the frame is shown at the start of the next call, once it has been drawn: each frame is seen
    /// one frame late. A headless run has no need to call it.
    void DrawFrame();
    /// All the work of `DrawFrame` but the drawing itself.
    void BuildFrame();
    /// Shows the frame that the last `DrawFrame` drew, if it is not shown yet: the last one, before the window goes.
    void ShowLastFrame();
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
    /// Whether the empty corners that the outline of a sprite's ink cuts off its box are left undrawn. Frames look the
    /// same either way.
    bool leaveOutCutCorners = true;
    /// Whether the scene's walk passes by what an `Extent` keeps out of view. Frames look the same either way.
    bool skipOutOfView = true;
    /// Whether a dark veil over a camera's whole view darkens the colours beneath it in place of being drawn over
    /// them. Frames look the same either way but for rounding: a level or two (three at most) in a few pixels.
    bool foldVeils = true;

    /// The screen as it would be drawn now, at its logical size.
    Image Screenshot();
    /// The window as the last `DrawFrame` left it: the frame that is shown next, where `Screenshot` draws the screen
    /// afresh.
    Image Shown();
    /// Any part of the world, without overlays.
    Image Render(const Rect& view, float pixelsPerUnit, const Color& background, int cullingMask = -1);

private:
    /// A camera's part of the screen, or the overlays over all of it, and the quads that go there.
    struct View {
        DrawList list;
        platform::Viewport viewport;
        /// What it is filled with before its quads are drawn.
        std::optional<Color> clear;
        /// The quads from here on are drawn; those before it are covered, and only brought into the atlas.
        size_t firstShown = 0;
        Sorter::Cover cover;
    };

    Gpu& RequireGpu();
    /// The next of the frame's views, with what it held last time still in it.
    View& NextView();
    /// Fills the views of a frame, and counts what they hold, without drawing anything.
    void BuildScreen(const platform::Viewport& screen);
    /// Draws the views that the last `BuildScreen` filled.
    void DrawScreen(Gpu& gpu);
    /// Shows the cover's still part from its kept picture, drawn first when there is none of it. Returns where the
    /// rest of the cover begins.
    size_t ShowStill(Gpu& gpu, const View& overlays);

    std::unique_ptr<Gpu> gpu_;
    Sorter sorter_;
    /// Each keeps its lists' room from frame to frame, so that a frame allocates nothing once a place has settled.
    std::vector<View> views_;
    size_t viewsUsed_ = 0;
    /// Whether the frame is black wherever no camera fills it, and whether the cover hides all beneath it.
    bool clearsScreen_ = false, covered_ = false;
    /// Whether the window holds a frame drawn after the one that it shows.
    bool unshown_ = false;
    Stats stats_;
    Ref<Object> cover_;
    /// What the kept picture of a cover's still part shows (the template it was made from), and at what size.
    std::string stillOf_;
    Ref<Object> still_;
    platform::Viewport stillScreen_;
};
