/*
 * Freezes the game behind a poster, counts real frames until the card is watched or closed, then
 * restores the time scale and reports which it was.
 */
#include "services/desktop/advert_card.h"

#include "engine/input/input.h"
#include "engine/ui/ui.h"

REGISTER(AdvertCard);

namespace {

constexpr float kRockDegrees = 5;
constexpr float kRockRadiansPerSecond = 4;

}  // namespace

void AdvertCard::Describe(Fields& fields) {
    FIELDS(seconds, posters, dancers, countdown, close);
}

void AdvertCard::Open(int poster, const CallBack<bool>& closed) {
    closed_ = closed;
    // The number wraps: 5 with three posters shows the third. There must be at least one poster.
    posters[poster % Count(posters)]->SetActive(true);
    close->onClick.Add(this, [this] { Close(false); });
    timeScaleBefore_ = Time::Scale();
    Time::SetScale(0);
    Input::Capture(this);
}

void AdvertCard::Update() {
    // Game time is frozen, and tweens with it.
    elapsed_ += Time::kFrameSeconds;
    if (elapsed_ >= seconds) return Close(true);
    // Rounding up shows 5 at 4.8 seconds left, and never 0 while the card is open.
    countdown->text = std::to_string(static_cast<int>(std::ceil(seconds - elapsed_)));
    for (int beat = 0; const Ref<Object>& dancer : dancers) {
        dancer->SetLocalAngle(kRockDegrees * std::sin(elapsed_ * kRockRadiansPerSecond + 2 * beat++));
    }
}

void AdvertCard::Close(bool watched) {
    Time::SetScale(timeScaleBefore_);
    object->SetActive(false);
    object->Destroy();
    closed_(watched);
}
