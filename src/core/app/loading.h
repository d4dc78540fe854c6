#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

/// What the loading screen needs to know of one load.
struct DataLoad {
    /// The real progress, from 0 to 1.
    std::function<float()> updateProgressHandle;
    /// The bar never fills faster than this.
    float minDuration = 2.5f;
    /// Called once the screen is up, and once the bar is full.
    CallBack<> startHandle = {}, finishedHandle = {};
    /// Without one, the screen closes half a second after the bar is full.
    std::function<bool()> allowClose = {};
};

/// The one loading screen, which covers the way into the hospital and every room switch.
class Loading : public Component {
public:
    static Ref<Loading> Instance();
    /// From the start of a load until the screen has closed.
    static bool IsShowing();

    void Load_ByProgress(DataLoad load);

    void Check(Problems& problems) const override;

private:
    Routine Load();
    void ShowProgress(float progress);

    DataLoad dataLoad;
    Ref<Object> loadPanel;
    bool firstFlag = true;
};
