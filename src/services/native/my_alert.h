#pragma once

#include <string>
#include <vector>

#include "core/mono_singleton.h"
#include "engine/base/event.h"

/// Shows an alert of the device, and reports the code of the button that closed it.
class MyAlert : public MonoSingleton<MyAlert> {
public:
    static constexpr int kFirstButton = -1;
    static constexpr int kSecondButton = -2;
    static constexpr int kOnlyButton = -3;

    /// An alert reports to whoever is listening here when it is shown.
    static Event<int>& CallBack();

    /// The title, the message, and one or two buttons.
    void ShowAlertDialog(const std::vector<std::string>& strings);
};
