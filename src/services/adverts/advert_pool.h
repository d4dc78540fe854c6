#pragma once

#include <list>

#include "engine/base/callback.h"
#include "platform/services/adverts.h"

/// Keeps full-screen adverts of one kind loaded, mutes the game while one shows, and tells how each showing went.
class AdvertPool : public Entity {
public:
    /// What the debug log says at each turn.
    struct Messages {
        const char *loading, *loadFailed, *opened, *closed, *showFailed;
    };

    struct Outcome {
        bool isContentOpened = false;
        bool isReward = false;
    };

    AdvertPool(platform::AdvertKind kind, Messages messages) : kind_(kind), messages_(messages) {}

    /// Requests `adCount` adverts, and as many whenever a showing finds none on order.
    void Fill(int adCount);
    bool HasReady() const;
    /// False when no advert is ready, or one is showing. Otherwise `done` runs from `RunFinished`, after the advert has
    /// gone.
    bool Show(const CallBack<Outcome>& done);
    /// Call this every frame.
    void RunFinished();

    static void ChangeAudioVolume(int volume);
    static void ShowConnectError();

private:
    /// A slot is empty while its load is pending. In a list, it stays itself when others come and go.
    using Slots = std::list<std::shared_ptr<platform::Advert>>;

    void Request();
    platform::AdvertEvents EventsFor(Slots::iterator slot);

    platform::AdvertKind kind_;
    Messages messages_;
    int adsCount = 1;
    Slots slots_;
    CallBack<Outcome> done_;
    bool showing_ = false;
    Outcome outcome_;
    bool canCallBack = false;
};
