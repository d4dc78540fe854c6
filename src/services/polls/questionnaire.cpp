/*
 * Offers a one-question survey and sends the answer to the vote service. The button decides from
 * the saved record and the date whether it takes part at all, then shows itself again on each
 * entry to the room SelectRoom. A tap opens the panel, where the first answer runs through Answer,
 * which posts it, and 0.4 seconds later through ShowThanks, which marks the record. The two
 * classes share the record's wenJuan_2: once it is set, by the closing date or by an answer, the
 * button stays hidden.
 */
#include "services/polls/questionnaire.h"

#include <fmt/core.h>

#include <chrono>

#include "core/my_event.h"
#include "core/record/save_read_info.h"
#include "core/room_slots.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/interface.h"
#include "core/sound/sounds/shared.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime.h"
#include "engine/tween/scales.h"
#include "engine/ui/button.h"
#include "platform/host.h"

REGISTER(WenJuanBtn);
REGISTER(WenJuanPanel);

namespace {

/// The survey closes on July 30th, 2023.
constexpr std::chrono::year kClosingYear{2023};
constexpr std::chrono::month kClosingMonth = std::chrono::July;
constexpr std::chrono::day kClosingDay{30};
/// The answer is poll 3 of the vote service.
constexpr int kPollId = 3;
constexpr float kPopScale = 1.1f, kPopSeconds = 0.2f;
constexpr float kThanksAfterSeconds = 0.4f;
constexpr double kPatienceSeconds = 20;

}  // namespace

// The closing day itself counts as closed: on 29 July 2023 this gives false, on 30 July 2023 true.
bool WenJuanBtn::IsPastClosing(platform::LocalTime now) {
    // `now` is a count of seconds that is local already, so it is cut to whole days with no time
    // zone applied.
    const std::chrono::sys_days day =
        std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds(std::chrono::seconds(now)));
    const std::chrono::year_month_day date(day);
    // The month and the day are read whatever the year: an August or a late July of an earlier year counts as past.
    return date.year() > kClosingYear || date.month() > kClosingMonth ||
           (date.month() == kClosingMonth && date.day() >= kClosingDay);
}

void WenJuanBtn::Describe(Fields& fields) {
    FIELDS(WenJuan_Panel);
}

void WenJuanBtn::Start() {
    MyDataInfo& record = Record();
    // A survey that has run out is saved with the same flag as an answered one, so setting the
    // device's clock back later does not bring the button back.
    if (!record.wenJuan_2 && IsPastClosing(Engine::Host().device.Now())) {
        record.wenJuan_2 = true;
        SaveRecord();
    }
    // Without the vote service's host there is nowhere to send an answer, so nothing is offered.
    if (record.wenJuan_2 || Engine::Host().settings.pollHost.empty()) return object->SetActive(false);
    MyEvent::Instance()->LoadSceneDone.Add(this, &WenJuanBtn::ShowIn);
    Get<Button>()->onClick.Add(this, [this] {
        PlaySound(Sound::openConfirm);
        WenJuan_Panel->SetActive(true);
    });
    // The flag is cleared and saved before the panel opens, so one setting of it opens the panel
    // by itself once.
    if (record.wenJuanShow_2) {
        record.wenJuanShow_2 = false;
        SaveRecord();
        WenJuan_Panel->SetActive(true);
    }
}

void WenJuanBtn::ShowIn(SceneNameType room) {
    object->SetActive(room == SceneNameType::SelectRoom && !Record().wenJuan_2);
}

void WenJuanBtn::OnDestroy() {
    MyEvent::Instance()->LoadSceneDone.RemoveAll(this);
}

void WenJuanPanel::Describe(Fields& fields) {
    FIELDS(ResultBtns, Panel, ResultPanel, QE, QC, WenJuanBtn, Back_Btn, Close_Btn);
}

void WenJuanPanel::Check(Problems& problems) const {
    // ShowThanks plays this source without testing for it.
    problems.Require(ResultPanel && ResultPanel->Get<AudioSource>(),
                     "needs a ResultPanel with the thanks' AudioSource");
}

void WenJuanPanel::Start() {
    const bool chinese = Engine::Host().device.language == platform::Language::chinese;
    QE->SetActive(!chinese);
    QC->SetActive(chinese);
    for (const Ref<Button>& button : {Back_Btn, Close_Btn}) {
        button->onClick.Add(this, [this] {
            PlaySound(Sound::closeConfirm);
            object->SetActive(false);
        });
    }
    for (int index = 0; index < int(ResultBtns.size()); ++index) {
        ResultBtns[index]->onClick.Add(this, [this, index] { Answer(index); });
    }
}

/// Only the first answer counts: a second tap before the thanks come posts nothing.
void WenJuanPanel::Answer(int index) {
    // Zero means that no answer was given. The stored number is the index plus one, so that the
    // first button, index 0, also closes the way for later taps.
    if (resultIndex != 0) return;
    const Ref<Object> button = ResultBtns[index]->object;
    PlaySound(Sound::click2);
    // Growing and shrinking take 0.2 seconds each, 0.4 together, which is just when the thanks
    // replace the question.
    Scale(button, kPopScale, kPopSeconds).OnComplete(button, [button] { Scale(button, 1, kPopSeconds); });
    resultIndex = index + 1;
    LogDebug("---选择结果->{}", resultIndex);
    // Sent by the web layer whether the panel is shown or not; the answer is not sent again.
    Engine::Host().http.Send({.method = "POST",
                              .url = platform::ServiceUrl(Engine::Host().settings.pollHost, "/vote/sbt"),
                              .contentType = "application/json",
                              .body = fmt::format(R"({{"key":{},"id":{}}})", resultIndex, kPollId),
                              .timeoutSeconds = kPatienceSeconds},
                             [](const platform::HttpResponse& response) {
                                 // The reply is only logged. ShowThanks saves the survey as
                                 // answered whether or not the post went through.
                                 if (response.ok) return LogDebug("上传成功.服务器返回 {}", response.bytes);
                                 LogWarning("the questionnaire's answer did not go: {}", response.error);
                             });
    After(kThanksAfterSeconds, [this] { ShowThanks(); });
}

void WenJuanPanel::ShowThanks() {
    QE->SetActive(false);
    QC->SetActive(false);
    Panel->SetActive(false);
    ResultPanel->SetActive(true);
    Record().wenJuan_2 = true;
    SaveRecord();
    // Hides the button at once; later room changes find the flag in the record through ShowIn.
    WenJuanBtn->SetActive(false);
    Close_Btn->object->SetActive(true);
    ResultPanel->Get<AudioSource>()->Play();
}
