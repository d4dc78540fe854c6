#pragma once

#include "core/enums.h"
#include "core/mono_singleton.h"
#include "engine/base/event.h"

/// The game-wide events: `MyEvent::Instance()->LoadSceneDone.Add(this, &Door::Shut)`.
class MyEvent : public PersistentSingleton<MyEvent> {
public:
    /// A room switch has begun, and the loading screen is up.
    Event<> startLoadingScene;
    /// The room being left is still shown: store what is to be kept of it.
    Event<> GetMyData;
    /// The new room is shown, behind the loading screen.
    Event<SceneNameType> LoadSceneDone;
    /// The loading screen is about to go.
    Event<SceneNameType> CloseLoading;

    Event<LToolsEnum> UpdateShow_ToyCollInScene;
    Event<bool> InOutLittleGame;
    Event<LToolsEnum> LTc_Used;
    Event<float> BannerHeightInPixel;

    void _StartLoadingScene() const { startLoadingScene(); }
    void _GetMyData() const { GetMyData(); }
    void _LoadSceneDone(SceneNameType room) const { LoadSceneDone(room); }
    void _CloseLoading(SceneNameType room) const { CloseLoading(room); }
    void _UpdateShow_ToyCollInScene(LToolsEnum tool) const { UpdateShow_ToyCollInScene(tool); }
    void _InOutLittleGame(bool entering) const { InOutLittleGame(entering); }
    void _LTc_Used(LToolsEnum tool) const { LTc_Used(tool); }
};
