/*
 * Prepares the logo video unseen, reveals it shortly after it starts, and ends it once. `PlayAnim`
 * runs `InitAnim` itself, so calling that earlier only gives the video a head start. The video's
 * end and a tap on the background both lead to `FinAnim`.
 */
#include "services/logo/logo_video.h"

#include "engine/audio/audio_source.h"
#include "engine/graphics/sorting_group.h"
#include "engine/ui/button.h"
#include "platform/services/video.h"

REGISTER(RuzuredorAnim);

namespace {

/// A video's first frames may be blank, so it plays unseen for a moment.
constexpr float kUnseenSeconds = 0.1f;
constexpr float kVideoScale = 1.5f;

}  // namespace

Ref<RuzuredorAnim> RuzuredorAnim::Instance() {
    for (const Ref<Object>& root : Scene::Roots()) {
        if (const Ref<RuzuredorAnim> logo = root->Get<RuzuredorAnim>()) return logo;
    }
    return {};
}

void RuzuredorAnim::Describe(Fields& fields) {
    FIELDS(onAnimFin);
}

void RuzuredorAnim::Check(Problems& problems) const {
    problems.RequireDescendants({"bg"});
    problems.Require(bool(GetInChildren<platform::Video>(Hidden::Include)), "needs a video below it");
}

Ref<Object> RuzuredorAnim::VideoObject() const {
    return videoPlayer.As<Component>()->object;
}

void RuzuredorAnim::InitAnim() {
    // A second call must not add the tap handler again.
    if (std::exchange(isInit, true)) return;
    object->SetActive(true);
    if (!Scene::FindFirst<AudioListener>()) object->Add<AudioListener>();

    videoPlayer = GetInChildren<platform::Video>(Hidden::Include);
    videoPlayer->ended = CallBack<>(this, &RuzuredorAnim::FinAnim);
    // Zero alpha and zero scale both hide the video until `Play` undoes them.
    VideoObject()->GetOrAdd<SortingGroup>()->alpha = 0;
    VideoObject()->SetLocalScale(0);
    videoPlayer->Prepare();
    Find("bg")->GetOrAdd<Button>()->onClick.Add(this, &RuzuredorAnim::FinAnim);
}

void RuzuredorAnim::PlayAnim() {
    InitAnim();
    playing_.Stop();
    // After `FinAnim` nothing starts again; before it, a repeated call replaces the running
    // routine.
    if (!finished_) playing_ = RunEvenHidden(Play());
}

Routine RuzuredorAnim::Play() {
    while (!videoPlayer->IsPrepared()) co_await NextFrame();
    videoPlayer->Play();
    co_await Seconds(kUnseenSeconds);
    // The size is restored one frame before the alpha, while the video is still transparent.
    VideoObject()->SetLocalScale(kVideoScale);
    co_await NextFrame();
    VideoObject()->Get<SortingGroup>()->alpha = 1;
}

void RuzuredorAnim::FinAnim() {
    if (std::exchange(finished_, true)) return;
    playing_.Stop();
    // `videoPlayer` is empty if this is called before `InitAnim`.
    if (videoPlayer) videoPlayer->Stop();
    object->SetActive(false);
    onAnimFin();
}
