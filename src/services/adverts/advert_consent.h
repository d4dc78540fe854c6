#pragma once

#include <string>

#include "engine/base/event.h"
#include "platform/services/replies.h"

/// The request for permission to track. No device that the game runs on has one.
struct ATT {
    static void OnReady(const CallBack<bool>& completeAction) { completeAction(true); }
};

/// Runs the consent flow that comes before adverts, and knows whether privacy options must be offered.
class UMPController : public Entity {
public:
    static Ref<UMPController> Instance();

    /// Raised at the end of each flow, successful or not.
    Event<> OnConsentCompleteEvent;
    Event<bool> OnPrivacyOptionRequiredStateChangeEvent;
    bool failed = false;

    /// A `deviceId` has that device asked wherever it is, to try the form out.
    void Start(const std::string& deviceId);
    void ShowPrivacyOptionsForm();
    void Reset();

    bool PrivacyOptionRequired() const { return privacyOptionRequired; }
    void SetPrivacyOptionRequired(bool required);

private:
    void OnInformationUpdated(const platform::Failure& failure);
    void OnConsentComplete(const platform::Failure& failure);

    bool privacyOptionRequired = false;
};
