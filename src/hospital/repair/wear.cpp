/*
 * Wears a machine down with use and lets a robot restore it. Each patient added to xiuLiObj lowers
 * count, which is kept equal to the saved record; at 0 the machine is locked, and it turns grey
 * with a tip once the patient leaves. A robot enters through BeginXiuLi, and ResumeCount refills
 * the gauge when the repair is over. A set serviceTip also marks that the machine already looks
 * broken.
 */
#include "hospital/repair/wear.h"

#include "characters/special_character.h"
#include "core/game_object_pool.h"
#include "core/my_event.h"
#include "core/record/save_read_info.h"
#include "core/rooms/my_global.h"
#include "core/sound/sounds/hospital.h"
#include "engine/content/require_fields.h"
#include "hospital/repair/robots.h"
#include "hospital/repair/service_tip.h"
#include "services/analytics/my_flurry.h"

REGISTER(XiuLi);

namespace {

constexpr int kFull = MyDataInfo::kFullGauge;
constexpr float kRepairSeconds = 3;
/// Laid over the grey shade; any darker and the outlines are lost.
constexpr Color kBrokenTint{0.8f, 0.8f, 0.8f, 1};
/// In front of the machine's own buttons.
constexpr float kTipZ = -0.5f;

}  // namespace

void XiuLi::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(BrokeRecordName, WeiXiuRecordName, PutGrayObjs, xLEnum, xiuLiObj);
}

void XiuLi::Reset() {
    Mytitle = _MyTitleEnum::xiuLiRobot;
    UseSinglePlaceDefaults();
}

void XiuLi::Loaded() {
    if (BrokeRecordName.empty()) BrokeRecordName = EnumName(xLEnum) + "损坏的次数";
    if (WeiXiuRecordName.empty()) WeiXiuRecordName = EnumName(xLEnum) + "维修的次数";
}

void XiuLi::Check(Problems& problems) const {
    Vessel::Check(problems);
    problems.RequireChildren({"count"});
    // The base template is no machine yet.
    if (xLEnum != kNoMachine) REQUIRE_FIELDS(PutGrayObjs, xiuLiObj);
}

void XiuLi::InitState() {
    countSr = Child("count")->Get<SpriteRenderer>();
    // The height of a full gauge, measured before ShowCount shrinks the picture.
    srInitHeight = countSr->LocalBounds().Height();
    count = Record().XLCount[xLEnum];
    ShowCount();
}

void XiuLi::Start() {
    // A machine saved at 0 starts locked and grey. LookBroken is called directly, so the breaking
    // sound does not play.
    StopXiuLiObjUse();
    LookBroken();
    xiuLiObj->onChildAdded.Add(this, &XiuLi::Wear);
    xiuLiObj->onChildRemoved.Add(this, [this] { IfXiuLi(); });
    // A robot dropped in by the player comes out of the stock, hence true; the repair panel passes
    // false.
    onChildAdded.Add(this, [this](Ref<Goods> robot) { BeginXiuLi(robot, true); });
    // Its last patient may have left by way of the tray while another room was shown.
    MyEvent::Instance()->CloseLoading.Add(this, [this] {
        if (IsRunning() && xiuLiObj->Contents().empty()) LookBroken();
    });
}

void XiuLi::Wear(Ref<Goods> patient) {
    // Patients with a Character_Spine use the machine without wearing it.
    if (patient->Get<Character_Spine>()) return;
    MinusCount();
    // Tests the count that MinusCount has just lowered, so it has to come second.
    StopXiuLiObjUse();
}

void XiuLi::MinusCount() {
    SetCount(std::max(count - 1, 0));
    if (count == 0) MyFlurry::LogEvent(BrokeRecordName);
}

void XiuLi::SetCount(int uses) {
    Record().XLCount[xLEnum] = count = uses;
    SaveRecord();
    ShowCount();
}

void XiuLi::ShowCount() {
    // Multiplying by the height first keeps the fraction: count / kFull on its own is an integer
    // division, and gives 0 for anything below full.
    countSr->size.y = srInitHeight * count / kFull;
    // A height of 0 would mean the picture's own.
    countSr->SetEnabled(count > 0);
    // A partly worn machine takes a robot too; only a full one, or one under repair, refuses it.
    SetVesselCanUse(count < kFull && !IsRepairing());
}

void XiuLi::StopXiuLiObjUse() const {
    if (count == 0) xiuLiObj->SetVesselCanUse(false);
}

void XiuLi::IfXiuLi() {
    if (LookBroken()) PlaySound(Sound::xiuliBroke);
}

bool XiuLi::LookBroken() {
    // True is returned only on the change to broken, so IfXiuLi plays its sound once per
    // breakdown.
    if (count > 0 || serviceTip) return false;
    SetGrey(true);
    CreateServiceTip();
    return true;
}

void XiuLi::CreateServiceTip() {
    // The first grey part carries the tip at its top edge, so PutGrayObjs must not be empty.
    const Ref<Renderer> body = PutGrayObjs.front();
    serviceTip = Spawn(MyGlobal::ServiceTip(), body->object->Position(), body->object);
    serviceTip->SetLocalPosition({0, body->LocalBounds().max.y, kTipZ});
    serviceTip->Get<ServiceTip>()->xiuLi = this;
}

void XiuLi::SetGrey(bool grey) const {
    for (const Ref<Renderer>& part : PutGrayObjs) {
        part->color = grey ? kBrokenTint : Color::White();
        part->look.shade = grey ? Shade::Grey : Shade::Plain;
    }
}

void XiuLi::BeginXiuLi(Ref<Goods> inGoods, bool isMinus) {
    if (isMinus) {
        Record().XiuLiRobotCount = std::max(Record().XiuLiRobotCount - 1, 0);
        SaveRecord();
    }
    // No second robot can enter during the repair, and this one cannot be dragged out.
    SetVesselCanUse(false);
    inGoods->SetCanDrag(false);
    inGoods->Get<RobotToys>()->PlaySpine();
    Spawn(MyGlobal::BigSmoke_Effect(), inGoods->object->Position(), inGoods->object);
    PlaySound(Sound::xiuliDone);

    repair_ = After(kRepairSeconds, [this, inGoods] {
        // The robot leaves the vessel's count before it is destroyed, and only then does the gauge
        // refill.
        Uncount(inGoods);
        inGoods->object->Destroy();
        ResumeCount();
    });
}

void XiuLi::ResumeCount() {
    MyFlurry::LogEvent(WeiXiuRecordName);
    // Once it is back in the pool, the tip may be another machine's.
    SetActive(std::exchange(serviceTip, {}), false);
    SetGrey(false);
    SetCount(kFull);
    // Undoes the lock that StopXiuLiObjUse set when the count reached 0.
    xiuLiObj->SetVesselCanUse(true);
}
