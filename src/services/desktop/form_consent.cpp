/*
 * Keeps the grown-up's answer in the host's store and derives from it whether adverts may be
 * requested. UpdateInformation settles the status, ShowFormIfRequired asks when no answer is
 * stored, and ShowPrivacyOptions asks again at will.
 */
#include "services/desktop/form_consent.h"

#include "engine/runtime.h"
#include "platform/host.h"
#include "services/desktop/overlay_dialogs.h"

using platform::PrivacyOptions;
using platform::Reply;

namespace {

constexpr const char* kAnswerKey = "advertConsent";
/// The index of the button, which is stored as the answer.
constexpr int kAllow = 1;

platform::Alert Form() {
    if (Engine::Host().device.language == platform::Language::chinese) {
        return {"请家长确认", "是否允许游戏显示简短的广告卡片？我们不会收集或发送孩子的任何信息。", {"不允许", "允许"}};
    }
    return {"For a grown-up",
            "May the game show short advert cards? Nothing about your child is collected or sent anywhere.",
            {"No, thanks", "Allow"}};
}

}  // namespace

bool FormConsent::IsRequired() const {
    // The build's setting wins over the status, so Reset cannot lift it.
    return Engine::Host().settings.consentRequired || status_ == PrivacyOptions::required;
}

void FormConsent::UpdateInformation(const platform::ConsentRequest& request, Reply updated) {
    if (!updateFailure) {
        // IsRequired also reads the old status: once required, it stays so until Reset. A failed
        // update leaves it untouched.
        status_ = IsRequired() || !request.testDevices.empty() ? PrivacyOptions::required : PrivacyOptions::notRequired;
    }
    Engine::Host().replies.Post(std::move(updated), updateFailure);
}

void FormConsent::ShowFormIfRequired(Reply dismissed) {
    // A refusal is stored as 0, so the test is for the key and not its value; otherwise a refusal
    // would be asked about again.
    if (IsRequired() && !Engine::Host().store.HasKey(kAnswerKey)) return ShowPrivacyOptions(std::move(dismissed));
    Engine::Host().replies.Post(std::move(dismissed), std::nullopt);
}

void FormConsent::ShowPrivacyOptions(Reply dismissed) {
    if (formFailure) return Engine::Host().replies.Post(std::move(dismissed), formFailure);
    platform::Alert form = Form();
    form.closed = [dismissed](int answer) {
        // Stored before the reply, so that its receiver already sees the new answer in
        // CanRequestAdverts.
        Engine::Host().store.SetInt(kAnswerKey, answer);
        dismissed(std::nullopt);
    };
    dialogs_.ShowAlert(std::move(form), "services/consent_form");
}

bool FormConsent::CanRequestAdverts() const {
    return !IsRequired() || Engine::Host().store.GetInt(kAnswerKey) == kAllow;
}

void FormConsent::Reset() {
    Engine::Host().store.DeleteKey(kAnswerKey);
    status_ = PrivacyOptions::notDetermined;
}
