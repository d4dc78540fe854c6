/*
 * Shows the poll as a grid of picture answers and swaps it for a thank-you once one is tapped.
 * BuildOptions runs when VoteManager is ready and makes one VoteItem for each answer, copied from
 * a hidden template. A tap goes from the item to the manager's DoVote, whose OnVoted event comes
 * back here as ShowResult. Opening the panel is likewise an event of the manager, ShowVote, fired
 * by the poll's button.
 */
#include "services/polls/vote_panel.h"

#include <algorithm>

#include "core/sound/sound.h"
#include "core/sound/sounds/interface.h"
#include "core/sound/sounds/shared.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "platform/host.h"
#include "services/polls/vote_manager.h"

namespace LumoWorldVote {

REGISTER(VotePanel);

namespace {

/// More would not fit the panel; a reply that asks for more is cut short.
constexpr int kMostOptions = 12;

}  // namespace

VoteItem::VoteItem(Ref<Object> view, int number) : view(view) {
    view->SetActive(true);
    const Ref<UiImage> picture = view->Child("Picture")->Get<UiImage>();
    // The bundle names its answer pictures by number, so answer 3 wears the asset "3". The same
    // number goes to DoVote.
    VoteManager::Instance().Ab()->LoadAssetAsync(
        std::to_string(number), {picture, [picture](Sprite loaded) { picture->sprite = std::move(loaded); }});
    view->Get<Button>()->onClick.Add(view, [number] {
        PlaySound(Sound::click2);
        VoteManager::Instance().DoVote(number);
    });
}

void VotePanel::Describe(Fields& fields) {
    FIELDS(content, btnClose, voteContent, resultObj, titleImg, resultImg, titleZh, resultZh, gridObj, gridBox,
           optionTpl);
}

void VotePanel::Check(Problems& problems) const {
    problems.Require(optionTpl && optionTpl->Get<Button>() && optionTpl->Child("Picture"),
                     "needs an optionTpl with a Button and a child Picture");
    problems.Require(resultObj && resultObj->Get<AudioSource>(), "needs a resultObj with the thanks' AudioSource");
}

void VotePanel::Start() {
    VoteManager& manager = VoteManager::Instance();
    manager.ShowVote.Add(this, &VotePanel::Show);
    btnClose->onClick.Add(this, [this] {
        PlaySound(Sound::closeConfirm);
        content->SetActive(false);
    });
    if (Engine::Host().device.language == platform::Language::chinese) {
        titleImg->sprite = titleZh;
        titleImg->SetNativeSize();
        resultImg->sprite = resultZh;
        resultImg->SetNativeSize();
    }
    // If the manager is ready already, OnReady has been fired and waiting for it would leave the
    // grid empty.
    if (manager.Ready()) {
        BuildOptions();
    } else {
        manager.OnReady.Add(this, &VotePanel::BuildOptions);
    }
}

/// A poll whose answer did not reach the service is asked again, so its answers come back.
void VotePanel::Show() {
    content->SetActive(true);
    if (VoteManager::Instance().Voted()) return;
    voteContent->SetActive(true);
    resultObj->SetActive(false);
}

void VotePanel::BuildOptions() {
    VoteManager& manager = VoteManager::Instance();
    if (manager.Voted()) return;
    manager.OnVoted.Add(this, &VotePanel::ShowResult);
    // Config() is set whenever this runs, since Settle fills it before it makes the manager ready.
    const VoteConfig& config = *manager.Config();
    const int options = std::clamp(config.options, 0, kMostOptions);
    // Half as many columns as answers, and the rows rounded up: 6 answers make 3 by 2, 5 make 2
    // columns and 3 rows. The lower bounds keep 0 or 1 answer from dividing by zero.
    const int columns = std::max(1, options / 2), rows = std::max(1, (options + columns - 1) / columns);
    gridObj->columns = columns;
    gridObj->pitch = {float(config.w) + config.sw, float(config.h) + config.sh};
    // Each pitch includes the gap after its cell, so the last gap is taken off again. Three
    // columns of 400 with gaps of 50 are 3 * 450 - 50 = 1300 wide, and a box of 1200 scales them
    // to about 0.92. Smaller grids keep scale 1.
    const Vec2 whole{columns * gridObj->pitch.x - config.sw, rows * gridObj->pitch.y - config.sh};
    // A poll without sizes would divide by zero here, so its grid keeps the scale it has.
    if (whole.x > 0 && whole.y > 0)
        gridObj->object->SetLocalScale(std::min({1.f, gridBox.x / whole.x, gridBox.y / whole.y}));
    for (int number = 1; number <= options; ++number) {
        const Ref<Object> view = optionTpl->Copy(gridObj->object);
        view->name = optionTpl->name + std::to_string(number);
        if (const Ref<RectTransform> cell = view->Get<RectTransform>())
            cell->SetSizeDelta({float(config.w), float(config.h)});
        items.push_back(std::make_unique<VoteItem>(view, number));
    }
}

// Called from within DoVote, before the vote is sent.
void VotePanel::ShowResult() {
    resultObj->SetActive(true);
    voteContent->SetActive(false);
    resultObj->Get<AudioSource>()->Play();
}

void VotePanel::OnDestroy() {
    VoteManager& manager = VoteManager::Instance();
    // The events belong to the manager, so handlers bound to this panel are taken out before it
    // goes.
    for (Event<>* event : {&manager.ShowVote, &manager.OnReady, &manager.OnVoted}) {
        event->RemoveAll(this);
    }
}

}  // namespace LumoWorldVote
