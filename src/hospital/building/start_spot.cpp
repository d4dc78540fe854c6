/*
 * Moves the tray character called `charaName` to this object's position a few frames after start,
 * then destroys the object.
 */
#include "hospital/building/start_spot.h"

#include "characters/tray/tray.h"
#include "characters/tray/tray_strip.h"
#include "core/cast_names.h"
#include "interaction/character_roles.h"
#include "interaction/vessel.h"

REGISTER(St_CharaPoint_Def);

void St_CharaPoint_Def::Describe(Fields& fields) {
    FIELDS(parentVessel, charaName);
}

void St_CharaPoint_Def::Check(Problems& problems) const {
    problems.Require(ParseEnum<CharaNameEnum>(charaName).has_value(), "`charaName` names nobody of the cast");
}

void St_CharaPoint_Def::Start() {
    Run(Arrive());
}

Routine St_CharaPoint_Def::Arrive() {
    co_await Frames(kFramesBeforeArrival);
    const Ref<Object> inTray = BanShi::Instance()->FitScroll()->object->Find(charaName);
    // Nobody of that name is in the tray, so the routine ends before the Destroy and the spot
    // stays in the scene.
    if (!inTray) co_return;
    inTray->Get<IChara>()->PutInScene(object->Position(), parentVessel, true);
    object->Destroy();
}
