#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "platform/services/adverts.h"

class Object;

/// Adverts that are cards of our own. The build's `adverts` setting says which kinds there are.
class CardAdverts : public platform::Adverts {
public:
    void Start() override;
    void Load(platform::AdvertKind kind, const std::string& unitId, Loaded loaded) override;
    void LoadBanner(const std::string& unitId, platform::Reply loaded) override;
    void SetBannerShown(bool shown) override;
    float BannerHeightInPixels() const override;

    /// For tests: how every load, and every showing, fails.
    platform::Failure loadFailure, showFailure;

private:
    class Card;

    /// Answers in a later frame, once the service has started.
    void Request(bool onOffer, platform::Reply reply);

    bool started_ = false;
    std::vector<std::function<void()>> waitingForStart_;
    int cardsShown_ = 0;
    Ref<Object> banner_;
};
