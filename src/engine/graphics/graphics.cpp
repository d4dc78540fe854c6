#include "engine/graphics/graphics.h"

#include <cmath>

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
    gpu.BeginFrame(true, skipCovered);
    DrawScreen(&gpu, Window().ScreenViewport());
    stats_.covering = gpu.CoveringQuads();
    Window().Present();
}

void Graphics::BuildFrame() {
    DrawScreen(nullptr, Window().ScreenViewport());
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
    DrawScreen(&gpu, {0, 0, width, height});
    cover_ = cover;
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
    list_.Begin(view, pixelsPerUnit);
    sorter_.skipOutOfView = skipOutOfView;
    sorter_.DrawWorld(list_, cullingMask);
    gpu.Clear(background);
    gpu.Draw(list_, whole);
    return target.Read();
}

void Graphics::DrawScreen(Gpu* gpu, const Viewport& screen) {
    // Enough to ready a room in a fraction of the time that the loading screen stays up, in a few milliseconds a frame.
    constexpr size_t kCoveredUploadBytes = size_t(2) << 20;
    const bool covered = cover_ && cover_->IsActive();
    // Under a cover, rather than halfway through readying the next view: this frame brings back only what the cover
    // shows.
    const size_t prefetchBytes = covered && gpu && gpu->StartAfreshIfStale() ? 0 : kCoveredUploadBytes;
    // The quads from `firstShown` on are drawn; those before it are covered, and only brought into the atlas.
    const auto submit = [&](const Viewport& viewport, size_t firstShown, const Sorter::Cover& cover = {}) {
        stats_.drawCalls += int(list_.Batches().size());
        stats_.quads += int(list_.Quads().size());
        stats_.layers += list_.Layers() * float(viewport.width * viewport.height) / float(screen.width * screen.height);
        if (!gpu) return;
        if (firstShown > 0) gpu->Prefetch(list_, prefetchBytes, firstShown);
        if (cover.still) firstShown = ShowStill(*gpu, viewport, cover);
        gpu->Draw(list_, viewport, firstShown);
    };
    stats_ = {};
    sorter_.skipOutOfView = skipOutOfView;
    if (gpu && !LowestCameraFillsTheWindow(screen)) gpu->Clear(Color::Black());

    bool overlaysFound = false;
    // Whether all that has been drawn into the window so far is black, which a veil leaves as it is.
    bool blackBeneath = true;
    for (const Ref<Camera>& camera : Camera::OnScreen()) {
        const Viewport viewport = PartOf(screen, camera->viewport);
        if (viewport.width <= 0 || viewport.height <= 0) continue;
        const bool clears = camera->clearColor.a > 0 && !covered, draws = camera->cullingMask != 0;
        if (draws) {
            list_.Begin(camera->View(), viewport.height / (2 * camera->orthographicSize));
            if (foldVeils && (clears || blackBeneath)) list_.FoldVeils();
            sorter_.DrawWorld(list_, camera->cullingMask);
        }
        // A veil folded into the list darkens the clear beneath it too.
        const Color clear = (camera->clearColor * (draws ? list_.Light() : 1)).WithAlpha(1);
        if (gpu && clears) gpu->Clear(clear, viewport);
        blackBeneath = blackBeneath && (!clears || clear == Color::Black());
        if (!draws) continue;
        submit(viewport, covered ? list_.Quads().size() : 0);
        blackBeneath = blackBeneath && list_.Quads().empty();
        overlaysFound = true;
    }

    list_.Begin({{}, Screen::Size()}, screen.height / Screen::Height());
    if (!overlaysFound) sorter_.DrawWorld(list_, 0);
    const Sorter::Cover cover = sorter_.DrawOverlays(list_, covered ? cover_.Pointer() : nullptr);
    submit(screen, cover.first, cover);
}

size_t Graphics::ShowStill(Gpu& gpu, const Viewport& screen, const Sorter::Cover& cover) {
    // A group made from a template looks the same each time it is made, as the loading screen's backdrop does.
    const Object& still = *cover.still->object;
    const bool alike = still.source.empty() ? still_ == &still : stillOf_ == still.source;
    if (!alike || stillScreen_.width != screen.width || stillScreen_.height != screen.height) {
        gpu.KeepStill(list_, screen, cover.first, cover.stillEnd);
    }
    stillOf_ = still.source;
    still_ = &still;
    stillScreen_ = screen;
    gpu.ShowStill(screen);
    return cover.stillEnd;
}
