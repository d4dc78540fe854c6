#pragma once

#include "engine/scene/component.h"

/// Tells the player when the device is offline, one alert at a time. A build with no web host needs no network, and
/// is never checked.
class ConnectedInternet : public Component {
public:
    static bool IsConnectedInternet();

    void Awake() override;

private:
    Routine DetectConnectedInternet();
    void callBackFunc(int result);

    /// An alert is up.
    bool isCall = false;
};
