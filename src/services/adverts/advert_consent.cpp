/*
 * Refreshes the consent information, shows the form if one is required, then announces the end.
 * Each step is the callback of the one before, and a failed refresh skips the form and goes
 * straight to `OnConsentComplete`, so listeners hear the end either way.
 */
#include "services/adverts/advert_consent.h"

#include "engine/engine.h"
#include "services/services.h"

using platform::Failure;

Ref<UMPController> UMPController::Instance() {
    return &PerRun<UMPController>();
}

void UMPController::Start(const std::string& deviceId) {
    platform::ConsentRequest request;
    if (!deviceId.empty()) {
        request.testDevices = {deviceId};
        LogDebug("Consent debug settings are in use");
    }
    Services::Consent().UpdateInformation(request, CallBack<Failure>(this, &UMPController::OnInformationUpdated));
}

void UMPController::OnInformationUpdated(const Failure& failure) {
    if (failure) return OnConsentComplete(failure);
    LogDebug("ConsentInfoUpdated!");
    Services::Consent().ShowFormIfRequired(CallBack<Failure>(this, &UMPController::OnConsentComplete));
}

void UMPController::OnConsentComplete(const Failure& failure) {
    if (failure) {
        LogWarning("Consent: {}", *failure);
        failed = true;
    } else {
        // Asked only after a success; a failure leaves the last known answer in place.
        SetPrivacyOptionRequired(Services::Consent().PrivacyOptionsStatus() == platform::PrivacyOptions::required);
    }
    OnConsentCompleteEvent();
}

void UMPController::SetPrivacyOptionRequired(bool required) {
    // The new value is stored before the event, so a listener that calls `PrivacyOptionRequired`
    // sees it. Setting false over false raises nothing.
    if (std::exchange(privacyOptionRequired, required) != required) OnPrivacyOptionRequiredStateChangeEvent(required);
}

void UMPController::ShowPrivacyOptionsForm() {
    Services::Consent().ShowPrivacyOptions([](const Failure& failure) {
        if (failure) LogWarning("Privacy options: {}", *failure);
    });
}

void UMPController::Reset() {
    Services::Consent().Reset();
}
