#pragma once

#include <string>

#include "core/mono_singleton.h"
#include "interaction/tap_target.h"

/// Asks for a rating, and takes the player's parent to the store's review page.
class GetHighPraise : public Component {
public:
    /// The code that an alert's rate button reports on each kind of device, so that the reply names the store.
    enum class Paltform { ios = 1, android = -2 };

    /// The rating alert; its rate button asks the parental gate, and a grown-up's answer opens the store.
    static void HighPraise();
    /// `paltform` is a `Paltform`; the store opens once a grown-up has answered the gate. Any other code opens
    /// nothing.
    static void OpenAppStore(int paltform);
    static void OpenHighPraise() { OpenAppStore(static_cast<int>(Paltform::android)); }
};

/// Update reminders. The game has none to give while no store is asked what its newest version is.
class GetNewVersion : public Component {
public:
    static void HintNewVersion() {}
    /// The update alert; its update button asks the parental gate before the store's page opens.
    static void RemindUpdate();
};

/// Would ask the store for its newest version; the game asks nothing, and the checker goes.
class MyVersionChecker : public MonoSingleton<MyVersionChecker> {
public:
    void CheckVersion();
};

/// The device's own review sheet, which a desktop does not have.
struct RequestStoreReview {
    static void RequestReview() {}
};

/// The store's pages for this game: the review page, or its front page when `review` is false. Empty without a store.
std::string AppleStoreLink(bool review);

class Button;
class ParentVerify;

/// A rate button on an interface button, or else on a tap target in a room: it goes to the store's review page
/// without the alert, once a grown-up has answered the gate. On an object with neither it does nothing.
class HighPraiseBtn : public Component {
public:
    void HighPraiseBtnClick();
    void Start() override;
};

/// A rate button that is a tap target in a room: a tap goes to the store's review page, after the gate.
class HaoPingBtn : public MyCollButton {
public:
    void Start() override;
};

/// The privacy policy's button: it opens the policy's page in the browser once a grown-up has answered its `gate`,
/// and is hidden while no host serves one.
class YinSiBtnUI : public Component {
public:
    Ref<Button> YinSiBtn;
    Ref<ParentVerify> gate;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
};
