#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    std::function<void(int buttonIndex)> closed;
};

/// Messages that stand above everything the game draws.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    /// Takes all input until a button is tapped. Alerts wait their turn.
    virtual void ShowAlert(Alert alert) = 0;
    virtual void ShowToast(const std::string& message, bool isLong) = 0;
    virtual void SetSpinnerShown(bool shown) = 0;
};

}  // namespace platform
