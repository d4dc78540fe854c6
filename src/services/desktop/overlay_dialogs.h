#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "platform/services/dialogs.h"

class Button;
class UiText;

/// One alert on the screen. It has all input until one of its buttons is tapped.
class AlertCard : public Component {
public:
    Ref<UiText> title, message;
    std::vector<Ref<Button>> buttons;

    void Describe(Fields& fields) override;
    void Open(const platform::Alert& alert, const CallBack<int>& tapped);
};

/// Alerts, toasts and the spinner, drawn by the game itself.
class OverlayDialogs : public platform::Dialogs, public Entity {
public:
    void ShowAlert(platform::Alert alert) override { ShowAlert(std::move(alert), "services/alert"); }
    /// `card` is a template with an `AlertCard`.
    void ShowAlert(platform::Alert alert, std::string card);
    void ShowToast(const std::string& message, bool isLong) override;
    void SetSpinnerShown(bool shown) override;

private:
    struct Waiting {
        platform::Alert alert;
        std::string card;
    };

    void PresentFirst();
    void OnTapped(int buttonIndex);

    /// The first is on the screen.
    std::deque<Waiting> alerts_;
    Ref<Object> toast_, spinner_;
};
