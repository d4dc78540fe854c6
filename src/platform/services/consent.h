#pragma once

#include <vector>

#include "platform/services/replies.h"

namespace platform {

enum class PrivacyOptions { notDetermined = 0, notRequired = 1, required = 2 };

struct ConsentRequest {
    bool underAgeOfConsent = false;
    /// Devices that are asked as if they were in the EEA, to try the form out.
    std::vector<std::string> testDevices;
};

/// Asks whether adverts may be shown, where the law wants that asked, and remembers the answer.
class Consent {
public:
    virtual ~Consent() = default;
    virtual void UpdateInformation(const ConsentRequest& request, Reply updated) = 0;
    /// Replies also when no form is needed.
    virtual void ShowFormIfRequired(Reply dismissed) = 0;
    /// Lets the player change an earlier answer.
    virtual void ShowPrivacyOptions(Reply dismissed) = 0;
    virtual bool CanRequestAdverts() const = 0;
    virtual PrivacyOptions PrivacyOptionsStatus() const = 0;
    virtual void Reset() = 0;
};

}  // namespace platform
