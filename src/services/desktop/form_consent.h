#pragma once

#include "platform/services/consent.h"

class OverlayDialogs;

/// Consent by our own form, asked once where the build's settings require it.
class FormConsent : public platform::Consent {
public:
    explicit FormConsent(OverlayDialogs& dialogs) : dialogs_(dialogs) {}

    void UpdateInformation(const platform::ConsentRequest& request, platform::Reply updated) override;
    void ShowFormIfRequired(platform::Reply dismissed) override;
    void ShowPrivacyOptions(platform::Reply dismissed) override;
    bool CanRequestAdverts() const override;
    platform::PrivacyOptions PrivacyOptionsStatus() const override { return status_; }
    void Reset() override;

    /// For tests: how the update and the form fail.
    platform::Failure updateFailure, formFailure;

private:
    bool IsRequired() const;

    OverlayDialogs& dialogs_;
    platform::PrivacyOptions status_ = platform::PrivacyOptions::notDetermined;
};
