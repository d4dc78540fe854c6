#include "hospital/examination/drip.h"

#include "engine/content/require_fields.h"
#include "engine/rig/rig.h"

REGISTER(DianDiSpine);

namespace {

constexpr float kSettleSeconds = 1;

}  // namespace

void DianDiSpine::Describe(Fields& fields) {
    FIELDS(TargetVessel, TargetSpine);
}

void DianDiSpine::Check(Problems& problems) const {
    REQUIRE_FIELDS(TargetVessel, TargetSpine);
}

void DianDiSpine::Start() {
    TargetVessel->onChildAdded.Add(this, [this](Ref<Goods>) { TargetSpine->Loop("dj"); });
    // Waits on even when the room is left, and settles even if someone else has lain down meanwhile.
    TargetVessel->onChildRemoved.Add(
        this, [this](Ref<Goods>) { After(kSettleSeconds, [this] { TargetSpine->PlayOnce("moren"); }); });
}
