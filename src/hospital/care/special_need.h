#pragma once

#include "core/enums.h"
#include "hospital/care/need.h"

/// A special visitor's wish for one of three treatment games. It has no dial, earns no ball, and comes back.
class SpecialNeed : public Component {
public:
    CharaNameEnum nameEnum{};
    int CurNeedId = CharaNeed::kNone;

    void Check(Problems& problems) const override;
    void Awake() override;
    void Start() override;

    void RandNeed();
    /// A treatment game has been won with this visitor in the seat.
    void ResumeState();
    /// Clears the need and plans the next.
    void StateSetting();

private:
    Ref<Object> ShowObj;
    /// The icons for dentistry, emergency and surgery.
    std::vector<Ref<Object>> NeedObjs;
    Ref<Object> LastNeedObj;
};
