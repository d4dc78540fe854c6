/*
 * Requests the main scene and lets the loading screen poll that request, reporting any progress
 * from 0.9 upwards as a full 1.
 */
#include "core/title/title_screen.h"

#include "core/app/loading.h"
#include "engine/content/load_request.h"

constexpr float kSceneReady = 0.9f;

void Start_Anim::LoadMainScene() {
    const Ref<LoadRequest> request = LoadRequest::ForScene("Main");
    Loading::Instance()->Load_ByProgress({
        .updateProgressHandle = [request] { return request->Progress() < kSceneReady ? request->Progress() : 1; },
        .allowClose = [] { return true; },
    });
}
