/*
 * Answers advert requests on a desktop with overlay cards. Load and LoadBanner both go through
 * Request, which holds answers until Start and afterwards posts them to the host's replies. A load
 * that succeeds hands over a Card, which can be shown once and posts its events the same way.
 * Cards keep a reference to their CardAdverts, so it has to outlive them.
 */
#include "services/desktop/card_adverts.h"

#include "engine/graphics/screen.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "platform/host.h"
#include "services/desktop/advert_card.h"
#include "services/desktop/overlay.h"

using platform::AdvertKind;
using platform::AdvertMode;
using platform::Failure;

namespace {

/// In the units of a canvas.
constexpr float kBannerHeight = 135;

platform::Replies& Replies() {
    return Engine::Host().replies;
}

AdvertMode Mode() {
    return Engine::Host().settings.adverts;
}

}  // namespace

class CardAdverts::Card : public platform::Advert {
public:
    Card(CardAdverts& source, AdvertKind kind) : source_(source), kind_(kind) {}

    bool CanShow() const override { return !shown_; }

    void Show(platform::AdvertEvents events) override {
        // Spent before the failure is looked at, so a showing that fails also uses the card up.
        shown_ = true;
        if (const Failure failure = source_.showFailure) return Replies().Post([=] { events.failed(*failure); });

        const Ref<AdvertCard> card = ShowOverlay("services/advert_card")->Get<AdvertCard>();
        const auto closed = [events, pays = kind_ == AdvertKind::rewarded](bool watched) {
            // The reward is posted ahead of the closing, and only for a rewarded card that was
            // watched.
            if (watched && pays) Replies().Post([events] { events.rewarded("reward", 1); });
            Replies().Post(events.closed);
        };
        // The first card opened gets 0, the next 1; failed showings do not count.
        card->Open(source_.cardsShown_++, {card, closed});
        Replies().Post(events.opened);
    }

private:
    CardAdverts& source_;
    AdvertKind kind_;
    bool shown_ = false;
};

void CardAdverts::Start() {
    started_ = true;
    // The exchange empties the list, so a second Start posts nothing twice.
    for (auto& answer : std::exchange(waitingForStart_, {})) Replies().Post(std::move(answer));
}

void CardAdverts::Request(bool onOffer, platform::Reply reply) {
    const auto answer = [this, onOffer, reply = std::move(reply)] {
        // `loadFailure` is read when the answer runs, not when the request is made. While it is
        // unset, the reply reports success.
        reply(onOffer ? loadFailure : "there are none of this kind");
    };
    started_ ? Replies().Post(answer) : waitingForStart_.push_back(answer);
}

void CardAdverts::Load(AdvertKind kind, const std::string&, Loaded loaded) {
    // Demo offers both kinds of request; local offers only rewarded adverts.
    const bool onOffer = Mode() == AdvertMode::demo || (Mode() == AdvertMode::local && kind == AdvertKind::rewarded);
    Request(onOffer, [this, kind, loaded](const Failure& failure) {
        loaded(failure ? nullptr : std::make_shared<Card>(*this, kind), failure);
    });
}

void CardAdverts::LoadBanner(const std::string&, platform::Reply loaded) {
    Request(Mode() == AdvertMode::demo, std::move(loaded));
}

void CardAdverts::SetBannerShown(bool shown) {
    // Made at the first showing and then only switched on and off. Hiding before that makes no
    // overlay.
    if (shown && !banner_) banner_ = ShowOverlay("services/banner");
    SetActive(banner_, shown);
}

float CardAdverts::BannerHeightInPixels() const {
    // On a screen twice as high as the canvas this gives 270.
    return kBannerHeight * Screen::Height() / Canvas::kHeight;
}
