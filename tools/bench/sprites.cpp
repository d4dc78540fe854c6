// What the engine adds to the cost of bare drawing, and the cost of one layer of pixels that rooms are held to.

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <limits>

#include "allocations.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sorting_group.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/runtime.h"
#include "fill.h"
#include "frame_times.h"
#include "platform/host.h"

namespace {

constexpr int kSprites = 300;
constexpr int kPictures = 60;

Sprite Stripes(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.At(x, y) = {uint8_t(x), uint8_t(y), uint8_t(width), 200};
    }
    return Sprite(std::make_shared<Texture>(std::move(image)));
}

/// A camera, a backdrop that fills its view, and some sprites in front; drawn once, so that all is uploaded.
class Stage {
public:
    explicit Stage(int sprites) {
        const Rect view = Object::Create("Camera")->Add<Camera>()->View();
        Object::Create("Backdrop")->Add<SpriteRenderer>()->sprite = Stripes(Screen::Width(), Screen::Height());
        std::vector<Sprite> pictures;
        while (pictures.size() < kPictures) pictures.push_back(Stripes(60 + pictures.size(), 100));
        for (int index = 0; index < sprites; ++index) {
            const Ref<Object> object = Object::Create("Sprite");
            const Vec2 place = view.At({Random::Real(0, 1), Random::Real(0, 1)});
            object->SetPosition({place, place.y - view.max.y});
            object->Add<SpriteRenderer>()->sprite = pictures[index % kPictures];
        }
        Frame();
    }

    /// As the game plays it: the renderer draws the frame while the next one is played.
    void Frame() {
        engine_.Step();
        Graphics::Current().DrawFrame();
    }

    /// The driver allocates as it likes, so this leaves the drawing itself out.
    size_t AllocationsOfAnIdleFrame() {
        const size_t before = Allocations();
        engine_.Step();
        Graphics::Current().BuildFrame();
        return Allocations() - before;
    }

private:
    platform::Host host_;
    Engine engine_{host_};
};

void DrawThroughEngine(benchmark::State& state, int sprites) {
    Stage stage(sprites);
    FrameTimes times(state);
    for (auto _ : state) times.Time([&] { stage.Frame(); });
    times.Report();
    state.counters["draw_calls"] = Graphics::Current().LastFrame().drawCalls;
    state.counters["allocations"] = stage.AllocationsOfAnIdleFrame();
}

/// Repeats the one draw call of the stage's first frame, whose buffers, shader and texture are still bound.
void DrawRaw(benchmark::State& state) {
    const Stage stage(kSprites);
    const int indices = Graphics::Current().LastFrame().quads * 6;
    // Frame after frame as the engine's go: the one before is waited for, and this one handed over.
    for (auto _ : state) {
        glFinish();
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_SHORT, nullptr);
        glFlush();
    }
}

}  // namespace

void MeasureFill(benchmark::State& state) {
    DrawThroughEngine(state, 0);
}

void MeasureFillOver(benchmark::State& state) {
    // Over every overlay, with the screen's pixels as its units.
    const Ref<Object> cover = Object::Create("Fill");
    const Ref<SortingGroup> group = cover->Add<SortingGroup>();
    group->overlay = true;
    group->sortingLayer = std::numeric_limits<int>::max();
    const Ref<Object> backdrop = Object::Create("Backdrop", cover);
    backdrop->Add<SpriteRenderer>()->sprite = Stripes(Screen::Width(), Screen::Height());
    backdrop->SetLocalXY(Screen::Size() / 2);
    backdrop->SetLocalScale(Sprite::kPixelsPerUnit);

    Graphics& graphics = Graphics::Current();
    graphics.CoverWith(cover);
    const auto frame = [&graphics] { graphics.DrawFrame(); };
    // Under a cover the atlas may start afresh and bring back a little of what lies beneath in each frame: the fill
    // is timed once that is done.
    constexpr int kMostReadyingFrames = 300;
    int readying = 0;
    do {
        frame();
    } while (graphics.AtlasUse().uploads > 0 && ++readying < kMostReadyingFrames);
    FrameTimes times(state);
    for (auto _ : state) times.Time(frame);
    times.Report();
    graphics.CoverWith({});
    cover->SetActive(false);
    cover->Destroy();
}

namespace {

BENCHMARK_CAPTURE(DrawThroughEngine, , kSprites)->Name("sprites/engine")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrawRaw)->Name("sprites/raw")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MeasureFill)->Name("frame/fill")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
