/*
 * Runs a load behind a full-screen panel. Load_ByProgress stores the DataLoad, spawns the panel
 * and starts Load, which calls the load's handles in turn: start, progress every frame, finish,
 * then the wait to close. loadPanel doubles as the busy flag behind IsShowing; callers ask that
 * first, since a second call would replace dataLoad under the running routine.
 */
#include "core/app/loading.h"

#include "core/game_object_pool.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/graphics.h"

REGISTER(Loading);

namespace {

constexpr float kDefaultCloseSeconds = 0.5f;

struct TheScreen {
    Ref<Loading> instance;
};

}  // namespace

Ref<Loading> Loading::Instance() {
    Ref<Loading>& instance = PerRun<TheScreen>().instance;
    if (!instance) {
        instance = Instantiate(Template::Load("ui/Loading"))->Get<Loading>();
        instance->object->KeepAcrossScenes();
    }
    return instance;
}

bool Loading::IsShowing() {
    const Ref<Loading> instance = PerRun<TheScreen>().instance;
    return instance && instance->loadPanel;
}

void Loading::Check(Problems& problems) const {
    problems.RequireDescendants({"Canvas"});
}

void Loading::Load_ByProgress(DataLoad load) {
    dataLoad = std::move(load);
    const Ref<Object> canvas = Find("Canvas");
    loadPanel = Spawn(Template::Load("UI/uiLoading"), canvas->Position(), canvas);
    loadPanel->name = "uiloading";
    Graphics::Current().CoverWith(canvas);
    object->SetActive(true);
    Run(Load());
}

Routine Loading::Load() {
    ShowProgress(0);
    // Gives the empty bar a frame before startHandle begins its work.
    co_await NextFrame();
    dataLoad.startHandle();
    for (float shown = 0; shown < 1 - Time::kTolerance;) {
        // The bar gains at most Delta / minDuration a frame: 0.05 s over 2.5 adds 0.02, so even a
        // finished load takes about 50 frames. updateProgressHandle must come to about 1, or the
        // loop never ends.
        shown = std::min(dataLoad.updateProgressHandle(), shown + Time::Delta() / dataLoad.minDuration);
        ShowProgress(shown);
        co_await NextFrame();
    }

    loadPanel->Get<AudioSource>()->Stop();
    dataLoad.finishedHandle();
    // The first load drops the panel as soon as the bar is full; later ones keep it through the
    // wait below.
    if (std::exchange(firstFlag, false)) {
        LogDebug("---进入");
        loadPanel->SetActive(false);
        Graphics::Current().CoverWith({});
    }
    const Wait mayClose = dataLoad.allowClose ? Until(dataLoad.allowClose) : Seconds(kDefaultCloseSeconds);
    co_await mayClose;

    SetActive(std::exchange(loadPanel, {}), false);
    Graphics::Current().CoverWith({});
    object->SetActive(false);
}

void Loading::ShowProgress(float progress) {
    const Ref<Renderer> bar = loadPanel->Find("fillImg")->Get<Renderer>();
    bar->look.fillAmount = progress;
    const float width = bar->LocalBounds().Width();
    // Takes the bar's position as its middle: a bar 6 wide at x 0 puts the hint at -3 for 0 and at
    // 3 for 1.
    loadPanel->Find("progress_hint")->SetLocalX(bar->object->LocalPosition().x + width * (progress - 0.5f));
}
