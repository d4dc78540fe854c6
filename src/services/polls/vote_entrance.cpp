/*
 * Puts the poll's button on screen once VoteManager has a poll ready, and turns a tap into the
 * manager's ShowVote event, which the poll's panel listens to. The manager holds the state; this
 * component asks it again at each room change and hides as soon as OnVoted fires.
 */
#include "services/polls/vote_entrance.h"

#include "core/my_event.h"
#include "core/rooms/my_global.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/interface.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "services/polls/vote_manager.h"

namespace LumoWorldVote {

REGISTER(VoteEntrance);

void VoteEntrance::Check(Problems& problems) const {
    problems.RequireComponent<UiImage>();
    problems.RequireComponent<Button>();
}

void VoteEntrance::Start() {
    VoteManager& manager = VoteManager::Instance();
    // The manager may have become ready before this button started. OnReady would then not come
    // again, so the step is run directly.
    if (manager.Ready()) {
        ReadyStep();
    } else {
        Hide();
        manager.OnReady.Add(this, &VoteEntrance::ReadyStep);
    }
    MyEvent::Instance()->LoadSceneDone.Add(this, &VoteEntrance::ShowIn);
}

void VoteEntrance::ReadyStep() {
    VoteManager& manager = VoteManager::Instance();
    if (manager.Voted()) return Hide();
    manager.OnVoted.Add(this, &VoteEntrance::Hide);
    // The tap handler is added together with the picture, so a tap does nothing until the picture
    // has arrived.
    manager.Ab()->LoadAssetAsync("btn", {this, [this](Sprite picture) {
                                             object->SetActive(true);
                                             const Ref<UiImage> image = Get<UiImage>();
                                             image->sprite = std::move(picture);
                                             image->SetNativeSize();
                                             Get<Button>()->onClick.Add(this, [] {
                                                 PlaySound(Sound::openConfirm);
                                                 VoteManager::Instance().ShowVote();
                                             });
                                         }});
}

void VoteEntrance::ShowIn(SceneNameType room) {
    // Voted is read afresh for each room. A vote that failed to send is taken back by the manager,
    // and this is where the button then returns.
    const VoteManager& manager = VoteManager::Instance();
    object->SetActive(!manager.Voted() && manager.Ready() && Contains(MyGlobal::Instance()->hideBackBtnScenes, room));
}

void VoteEntrance::OnDestroy() {
    VoteManager::Instance().OnReady.RemoveAll(this);
    VoteManager::Instance().OnVoted.RemoveAll(this);
}

}  // namespace LumoWorldVote
