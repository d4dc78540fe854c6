#include "engine/graphics/graphics.h"

#include <cmath>
#include <span>

#include "engine/graphics/camera.h"
#include "engine/graphics/gpu.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sorting_group.h"
#include "engine/runtime.h"
#include "platform/host.h"

namespace {

using platform::Viewport;

platform::Window& Window() {
    return Engine::Host().window;
}

int Rounded(float value) {
    return int(std::lround(value));
}

Viewport PartOf(const Viewport& whole, const Rect& share) {
    const int left = Rounded(whole.width * share.min.x), bottom = Rounded(whole.height * share.min.y);
    return {whole.x + left, whole.y + bottom, Rounded(whole.width * share.max.x) - left,
            Rounded(whole.height * share.max.y) - bottom};
}

bool LowestCameraFillsTheWindow(const Viewport& screen) {
    const auto cameras = Camera::OnScreen();
    const bool hasBars = screen.x != 0 || screen.y != 0;
    return !hasBars && !cameras.empty() && cameras[0]->clearColor.a > 0 && cameras[0]->viewport == Rect{{0, 0}, {1, 1}};
}

}  // namespace

Graphics::Graphics() = default;
Graphics::~Graphics() = default;

Gpu& Graphics::RequireGpu() {
    Window().RequireContext();
    if (!gpu_) gpu_ = std::make_unique<Gpu>(atlasSide);
    return *gpu_;
}

Atlas::Use Graphics::AtlasUse() const {
    return gpu_ ? gpu_->AtlasUse() : Atlas::Use();
}

void Graphics::DrawFrame() {
    Gpu& gpu = RequireGpu();
    const Viewport screen = Window().ScreenViewport();
    // The lists are made while the renderer still draws the frame before; only then is that one waited for and shown,
    // and this one handed over, to be drawn while the game plays the next.
    BuildScreen(screen);
    ShowLastFrame();
    gpu.BeginFrame(true, skipCovered);
    DrawScreen(gpu);
    stats_.covering = gpu.CoveringQuads();
    stats_.layers -= gpu.PixelsLeftOut() / float(screen.width * screen.height);
    gpu.StartDrawing();
    unshown_ = true;
}

void Graphics::BuildFrame() {
    BuildScreen(Window().ScreenViewport());
}

void Graphics::ShowLastFrame() {
    if (!std::exchange(unshown_, false)) return;
    // A window's swap waits for the renderer; this waits for it without one too, so that frames never pile up.
    gpu_->Finish();
    Window().Present();
}

void Graphics::Finish() {
    RequireGpu().Finish();
}

Image Graphics::Screenshot() {
    Gpu& gpu = RequireGpu();
    const auto [width, height] = Window().Screen();
    const RenderTarget target(width, height);
    // A picture's place in the atlas sways the last bit of its pixels, and must not depend on earlier frames.
    gpu.EmptyAtlas();
    const Ref<Object> cover = std::exchange(cover_, {});
    BuildScreen({0, 0, width, height});
    cover_ = cover;
    DrawScreen(gpu);
    return target.Read();
}

Image Graphics::Shown() {
    RequireGpu();
    return Gpu::Read(Window().ScreenViewport());
}

Image Graphics::Render(const Rect& view, float pixelsPerUnit, const Color& background, int cullingMask) {
    Gpu& gpu = RequireGpu();
    const Viewport whole{0, 0, Rounded(view.Width() * pixelsPerUnit), Rounded(view.Height() * pixelsPerUnit)};
    const RenderTarget target(whole.width, whole.height);
    gpu.BeginFrame(false);
    viewsUsed_ = 0;
    DrawList& list = NextView().list;
    list.Begin(view, pixelsPerUnit, leaveOutCutCorners);
    sorter_.skipOutOfView = skipOutOfView;
    sorter_.DrawWorld(list, cullingMask);
    gpu.Clear(background);
    gpu.Draw(list, whole);
    return target.Read();
}

Graphics::View& Graphics::NextView() {
    if (viewsUsed_ == views_.size()) views_.emplace_back();
    return views_[viewsUsed_++];
}

void Graphics::BuildScreen(const Viewport& screen) {
    const auto count = [&](const View& view) {
        const DrawList& list = view.list;
        stats_.drawCalls += int(list.Batches().size());
        stats_.quads += int(list.Quads().size());
        stats_.layers +=
            list.Layers() * float(view.viewport.width * view.viewport.height) / float(screen.width * screen.height);
    };
    stats_ = {};
    viewsUsed_ = 0;
    covered_ = cover_ && cover_->IsActive();
    clearsScreen_ = !LowestCameraFillsTheWindow(screen);
    sorter_.skipOutOfView = skipOutOfView;

    bool overlaysFound = false;
    // Whether all that has been drawn into the window so far is black, which a veil leaves as it is.
    bool blackBeneath = true;
    for (const Ref<Camera>& camera : Camera::OnScreen()) {
        const Viewport viewport = PartOf(screen, camera->viewport);
        if (viewport.width <= 0 || viewport.height <= 0) continue;
        const bool clears = camera->clearColor.a > 0 && !covered_, draws = camera->cullingMask != 0;
        View& view = NextView();
        view.viewport = viewport;
        view.list.Begin(camera->View(), viewport.height / (2 * camera->orthographicSize), leaveOutCutCorners);
        if (draws) {
            if (foldVeils && (clears || blackBeneath)) view.list.FoldVeils();
            sorter_.DrawWorld(view.list, camera->cullingMask);
            overlaysFound = true;
        }
        // A veil folded into the list darkens the clear beneath it too.
        const Color clear = (camera->clearColor * view.list.Light()).WithAlpha(1);
        view.clear.reset();
        if (clears) view.clear = clear;
        blackBeneath = blackBeneath && (!clears || clear == Color::Black()) && view.list.Quads().empty();
        view.firstShown = covered_ ? view.list.Quads().size() : 0;
        view.cover = {};
        count(view);
    }

    View& overlays = NextView();
    overlays.viewport = screen;
    overlays.clear.reset();
    overlays.list.Begin({{}, Screen::Size()}, screen.height / Screen::Height(), leaveOutCutCorners);
    if (!overlaysFound) sorter_.DrawWorld(overlays.list, 0);
    overlays.cover = sorter_.DrawOverlays(overlays.list, covered_ ? cover_.Pointer() : nullptr);
    overlays.firstShown = overlays.cover.first;
    count(overlays);
}

void Graphics::DrawScreen(Gpu& gpu) {
    // Enough to ready a room in a fraction of the time that the loading screen stays up, in a few milliseconds a frame.
    constexpr size_t kCoveredUploadBytes = size_t(2) << 20;
    // Under a cover, rather than halfway through readying the next view: this frame brings back only what the cover
    // shows.
    const size_t prefetchBytes = covered_ && gpu.StartAfreshIfStale() ? 0 : kCoveredUploadBytes;
    if (clearsScreen_) gpu.Clear(Color::Black());
    for (const View& view : std::span(views_).first(viewsUsed_)) {
        if (view.clear) gpu.Clear(*view.clear, view.viewport);
        size_t firstShown = view.firstShown;
        if (firstShown > 0) gpu.Prefetch(view.list, prefetchBytes, firstShown);
        if (view.cover.still) firstShown = ShowStill(gpu, view);
        gpu.Draw(view.list, view.viewport, firstShown);
    }
}

size_t Graphics::ShowStill(Gpu& gpu, const View& overlays) {
    const Sorter::Cover& cover = overlays.cover;
    const Viewport& screen = overlays.viewport;
    // A group made from a template looks the same each time it is made, as the loading screen's backdrop does.
    const Object& still = *cover.still->object;
    const bool alike = still.source.empty() ? still_ == &still : stillOf_ == still.source;
    if (!alike || stillScreen_.width != screen.width || stillScreen_.height != screen.height) {
        gpu.KeepStill(overlays.list, screen, cover.first, cover.stillEnd);
    }
    stillOf_ = still.source;
    still_ = &still;
    stillScreen_ = screen;
    gpu.ShowStill(screen);
    return cover.stillEnd;
}
