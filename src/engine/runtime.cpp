#include "engine/runtime.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/content/resources.h"
#include "engine/graphics/graphics.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_press.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/tween/playback.h"
#include "engine/ui/ui_system.h"
#include "platform/host.h"

namespace {

Engine* gRunning = nullptr;

}  // namespace

Engine::Engine(platform::Host& host) : host_(host) {
    if (gRunning) throw std::logic_error("an engine is running already");
    gRunning = this;

    const std::string home = platform::ProgramFolder();
    Resources::SetFolders(home + "/content", home + "/baked");
    PerRun<RandomSource>() = RandomSource(host.seed);
    if (!host.window.Headless()) Audio::OpenDevice();
}

Engine::~Engine() {
    // The frame drawn last is shown only when the next one is drawn.
    if (!host_.window.Headless()) Graphics::Current().ShowLastFrame();
    Scene::Current().Quit();
    EndRun();
    gRunning = nullptr;
}

Engine& Engine::Current() {
    if (!gRunning) throw std::logic_error("no engine is running");
    return *gRunning;
}

void Engine::Step(bool draw) {
    Time& time = PerRun<Time>();
    Scene& scene = Scene::Current();
    Scheduler& routines = PerRun<Scheduler>();

    time.BeginFrame();
    // Before the input, so that whatever a tap asks of the web is answered in a later frame.
    host_.http.Poll();
    PerRun<InputSystem>().BeginFrame(host_.window);
    PerRun<UiSystem>().Dispatch(PerRun<InputSystem>());
    Guarded(nullptr, [&] { host_.replies.Deliver(); });
    scene.RunStarts();
    time.RunFixedSteps([&] {
        scene.RunFixedUpdates();
        PerRun<Physics>().UpdateTriggers();
        routines.Resume(Scheduler::Moment::FixedStep);
    });
    PerRun<PointerPress>().Update();
    scene.RunUpdates();
    PerRun<Tweens>().Update();
    routines.Resume(Scheduler::Moment::Frame);
    // What this frame created starts now, so that nothing is ever drawn before it has set itself up.
    scene.RunStarts();
    scene.RunLateUpdates();
    if (draw && !host_.window.Headless()) Graphics::Current().DrawFrame();
    routines.Resume(Scheduler::Moment::EndOfFrame);
    scene.EndFrame();
    host_.EndFrame(Time::kFrameSeconds);
    if (const auto failure = host_.store.TakeWriteFailure()) LogWarning("{}", *failure);
}
