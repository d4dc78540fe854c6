/*
 * Shows alerts one at a time from a queue, and keeps at most one current toast and one spinner. An
 * alert stays at the front of the queue while its card is up; the tap comes back to OnTapped,
 * which removes it and presents the next.
 */
#include "services/desktop/overlay_dialogs.h"

#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/ui/ui.h"
#include "platform/host.h"
#include "services/desktop/overlay.h"

REGISTER(AlertCard);

namespace {

constexpr float kShortToastSeconds = 2;
constexpr float kLongToastSeconds = 3.5f;

}  // namespace

void AlertCard::Describe(Fields& fields) {
    FIELDS(title, message, buttons);
}

void AlertCard::Open(const platform::Alert& alert, const CallBack<int>& tapped) {
    title->text = alert.title;
    message->text = alert.message;
    // The last buttons are used, so that the one that agrees always looks the same.
    const int unused = std::max(0, Count(buttons) - Count(alert.buttons));
    // With three buttons on the card and two in the alert, the index runs -1, 0, 1: the first
    // button is hidden and the others take texts 0 and 1. The capture below both stores the index
    // and advances it.
    for (int index = -unused; const Ref<Button>& button : buttons) {
        button->object->SetActive(index >= 0);
        if (index >= 0) button->GetInChildren<UiText>()->text = alert.buttons[index];
        button->onClick.Add(this, [this, tapped, index = index++] {
            object->SetActive(false);
            object->Destroy();
            tapped(index);
        });
    }
    Input::Capture(this);
}

void OverlayDialogs::ShowAlert(platform::Alert alert, std::string card) {
    alerts_.push_back({std::move(alert), std::move(card)});
    // A longer queue means that a card is already up, and OnTapped will reach this alert in turn.
    if (alerts_.size() == 1) PresentFirst();
}

void OverlayDialogs::PresentFirst() {
    const Waiting& first = alerts_.front();
    ShowOverlay(first.card)->Get<AlertCard>()->Open(first.alert, {this, &OverlayDialogs::OnTapped});
}

void OverlayDialogs::OnTapped(int buttonIndex) {
    // Copied into the reply before the pop destroys the alert. Posting lets the queue move on
    // before the callback runs.
    if (const auto& closed = alerts_.front().alert.closed) Engine::Host().replies.Post([=] { closed(buttonIndex); });
    alerts_.pop_front();
    if (!alerts_.empty()) PresentFirst();
}

void OverlayDialogs::ShowToast(const std::string& message, bool isLong) {
    // A new toast replaces the old one at once instead of waiting for its time to end.
    if (toast_) toast_->Destroy();
    toast_ = ShowOverlay("services/toast");
    toast_->GetInChildren<UiText>()->text = message;
    toast_->Destroy(isLong ? kLongToastSeconds : kShortToastSeconds);
}

void OverlayDialogs::SetSpinnerShown(bool shown) {
    if (shown && !spinner_) spinner_ = ShowOverlay("services/spinner");
    SetActive(spinner_, shown);
}
