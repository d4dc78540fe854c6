#pragma once

#include "core/enums.h"
#include "engine/scene/component.h"

namespace LumoWorldVote {

/// The poll's button, in the rooms that have no back button, while the poll is ready and unanswered. It wears the
/// picture that the poll's bundle brings, and opens the poll's panel.
class VoteEntrance : public Component {
public:
    void Check(Problems& problems) const override;
    void Start() override;
    void OnDestroy() override;

private:
    void ReadyStep();
    void ShowIn(SceneNameType room);
    void Hide() { object->SetActive(false); }
};

}  // namespace LumoWorldVote
