/*
 * Dresses a robot companion from the record and runs the functions behind its arrows. An arrow tap
 * closes what is open, steps to the next function and starts it; the three belly functions play an
 * opening clip and show their object after a delay, with the buttons locked meanwhile, while
 * sweeping just swaps the legs. `jqrState` says what the robot does now, and `CurFuncStateFlg`
 * remembers the last function chosen, so the cycle goes on from there after a walk. Gifts and
 * clothes are used up from lists, and then pills take their place.
 */
#include "hospital/robot/robot.h"

#include "core/coroutine_helper.h"
#include "core/game_object_pool.h"
#include "core/interface/game_ui.h"
#include "core/record/save_read_info.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/hospital.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/sorting_group.h"
#include "engine/rig/rig.h"
#include "engine/runtime.h"
#include "hospital/robot/robot_move.h"
#include "platform/host.h"

REGISTER(JiQiRen);
REGISTER(EnterJqrEditBtn);

namespace {

/// The sheet that holds every part, by the part's name.
constexpr std::string_view kPartSheet = "RobotEdit/parts";
constexpr int kFaces = 6;
constexpr float kFaceSeconds = 11;
constexpr Vec3 kClothesPillAt{0.97f, 3.68f, 0};

/// Which belly a body wears, and which of its four skins shows.
struct BellySkin {
    std::string_view body;
    bool second;
    int slot;
};
// Slots 16 to 19 belong to the first belly rig and 21 to 24 to the second. The number completes
// the slot name that ShowBellySkin builds.
constexpr BellySkin kBellySkins[] = {
    {"body_0", false, 19}, {"body_1", false, 18}, {"body_2", false, 17}, {"body_3", false, 16},
    {"body_4", true, 21},  {"body_5", true, 22},  {"body_6", true, 23},  {"body_7", true, 24},
};

platform::SettingsStore& Store() {
    return Engine::Host().store;
}

/// Shows the first of a list and takes it off; false for an empty list.
bool ShowFirst(std::vector<Ref<Object>>& list) {
    if (list.empty()) return false;
    SetActive(list.front(), true);
    list.erase(list.begin());
    return true;
}

}  // namespace

void JiQiRen::Describe(Fields& fields) {
    FIELDS(RobotId, TousShiParent, Body, LeftArm, RightArm, Leg, HeadSpine, ChuChanYiObj, LiWuObj, YiFuObj, YiFuList,
           TouShiList, YaoWanTrans, EditBtn, EnterJqrEditBtn, LeftArrow, RightArrow, jqrState);
}

void JiQiRen::Check(Problems& problems) const {
    REQUIRE_FIELDS(TousShiParent, Body, LeftArm, RightArm, Leg, HeadSpine, ChuChanYiObj, LiWuObj, YiFuObj, YaoWanTrans,
                   EditBtn, EnterJqrEditBtn, LeftArrow, RightArrow);
    problems.RequireChildren({"DuZi", "DuZi_2"});
    if (Leg) problems.Require(bool(Leg->object->Child("saodi")), "its legs need the sweeping legs `saodi`");
    if (YaoWanTrans)
        problems.Require(YaoWanTrans->ChildCount() > 0, "an empty hatch hands out a pill of `YaoWanTrans`");
    if (HeadSpine) {
        std::vector<std::string> faces;
        for (int face = 1; face <= kFaces; ++face) faces.push_back("bq" + std::to_string(face));
        HeadSpine->RequireClips(problems, faces);
    }
}

void JiQiRen::Awake() {
    jiQiRenMove = object->Get<JiQiRenMove>();
    SaoDiSpine = Leg->object->Child("saodi")->Get<Rig>();
    DuZiSpine = object->Child("DuZi")->Get<Rig>();
    DuZiSpine_2 = object->Child("DuZi_2")->Get<Rig>();
    CurDuZiSpine = DuZiSpine;
    LiWuList = LiWuObj->Children();
    // Comes last, because it hides the current belly and then picks one of the two rigs found
    // above.
    SetRobotPart();
}

void JiQiRen::Start() {
    LeftArrow->OnMouseClick.Add(this, [this] { ArrowTap("LeftArrow"); });
    RightArrow->OnMouseClick.Add(this, [this] { ArrowTap("RightArrow"); });
    EditBtn->OnMouseClick.Add(this, &JiQiRen::OpenEditUi);
    EnterJqrEditBtn->OnMouseClick.Add(this, &JiQiRen::OpenEditUi);
}

void JiQiRen::OnEnable() {
    face_ = Run(RandomFace());
}

void JiQiRen::OnDisable() {
    CloseSaoDi();
    CloseCurStateFunc();
    face_.Stop();
}

void JiQiRen::FixedUpdate() {
    // The lower a robot stands, the further in front it is drawn: y = -2.5 gives 1250 and y = 1
    // gives 900.
    object->Get<SortingGroup>()->order = 1000 + static_cast<int>(object->LocalPosition().y * -100);
}

// The record's list is read by position: head, body, arms, legs. A robot without an entry makes
// `at` throw. It may be called again at any time after Awake, as the editor does once a change is
// confirmed.
void JiQiRen::SetRobotPart() {
    const std::vector<std::string>& parts = Record().JiQiRenPartData.at(RobotId);
    if (LastShowTouShi) SetActive(LastShowTouShi, false);
    LastShowTouShi = TousShiParent->Child(parts[0]);
    SetActive(LastShowTouShi, true);

    SetActive(CurDuZiSpine->object, false);
    for (const BellySkin& skin : kBellySkins) {
        if (skin.body != parts[1]) continue;
        // Chosen before the skin is set, since ShowBellySkin colours whichever rig is current. A
        // body outside the table keeps the rig it had.
        CurDuZiSpine = skin.second ? DuZiSpine_2 : DuZiSpine;
        skin.second ? ChangeDuZiSpine_2(skin.slot) : ChangeDuZiSpine_1(skin.slot);
    }
    SetActive(CurDuZiSpine->object, true);

    Body->sprite = Sprite::Find(kPartSheet, parts[1]);
    // The arm entry is only the front of a sprite name and already ends in an underscore; "left"
    // or "right" completes it.
    LeftArm->sprite = Sprite::Find(kPartSheet, parts[2] + "left");
    RightArm->sprite = Sprite::Find(kPartSheet, parts[2] + "right");
    Leg->sprite = Sprite::Find(kPartSheet, parts[3]);
    // The sweeping legs would otherwise stay in place of the new ones.
    if (SaoDiSpine->object->IsActive()) CloseSaoDi();
}

void JiQiRen::ChangeDuZiSpine_1(int index) {
    ShowBellySkin("Jiqiren_", 16, index);
}

void JiQiRen::ChangeDuZiSpine_2(int index) {
    ShowBellySkin("Jqr_", 21, index);
}

// The four skins are slots of one rig, told apart by alpha alone. For body_1 the index is 18, so
// Jiqiren_18 gets alpha 1 and 16, 17 and 19 get 0.
void JiQiRen::ShowBellySkin(std::string_view prefix, int first, int index) {
    for (int slot = first; slot < first + 4; ++slot)
        CurDuZiSpine->SetSlotColor(std::string(prefix) + std::to_string(slot), {1, 1, 1, slot == index ? 1.f : 0.f});
}

// While the stored value is 997 or less, a tap opens the editor instead of switching. It stores
// 999 first, so the next tap switches.
void JiQiRen::ArrowTap(std::string_view clickName) {
    if (Store().GetInt(kFirstUseKey) > 997) {
        SwitchingFunction(clickName);
        return;
    }
    Store().SetInt(kFirstUseKey, 999);
    OpenEditUi();
}

void JiQiRen::SwitchingFunction(std::string_view clickName) {
    // A walking robot is halted through its mover; otherwise the function that is open gets
    // closed.
    if (jqrState == JqrState::moving) {
        jiQiRenMove->StopSwim();
    } else {
        CloseCurStateFunc();
    }
    // The functions are 1 to 4 and wrap round: left from 1 gives 4, and right from 4 gives 1. From
    // `normal`, which is 0, left gives 4 and right gives 1.
    const int current = static_cast<int>(CurFuncStateFlg);
    const int next =
        clickName == "LeftArrow" ? (current - 1 > 0 ? current - 1 : 4) : (current + 1 < 5 ? current + 1 : 1);
    jqrState = CurFuncStateFlg = static_cast<JqrState>(next);
    switch (jqrState) {
        case JqrState::chuchan: OpenChuChan(); break;
        // Sweeping returns here and so skips the click sound below.
        case JqrState::saodi: OpenSaoDi(); return;
        case JqrState::songliwu: OpenSonLiWu(); break;
        case JqrState::songyifu: OpenSonYiFu(); break;
        default: return;
    }
    PlaySound(Random::Int(11, 20) > 14 ? Sound::clickJqr2 : Sound::clickJqr1);
}

// Also locks the button that controls walking, so neither a walk nor another function can be
// started from the buttons while the belly is opening.
void JiQiRen::FuncBtnCanClick(bool val) {
    LeftArrow->canClick = RightArrow->canClick = jiQiRenMove->MoveCtrlBtn->canClick = val;
}

void JiQiRen::OpenChuChan() {
    CloseSaoDi();
    FuncBtnCanClick(false);
    CurDuZiSpine->PlayOnce("kai3");
    // The delayed halves run on the shared host, so a robot hidden meanwhile still gets its hatch back.
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo({this,
                                                                     [this] {
                                                                         SetActive(ChuChanYiObj, true);
                                                                         FuncBtnCanClick(true);
                                                                     }},
                                                                    1.25f));
}

void JiQiRen::OpenSaoDi() {
    // Only the renderer is switched off: the sweeping legs are a child of this object and would
    // vanish with it.
    Leg->SetEnabled(false);
    SetActive(SaoDiSpine->object, true);
}

void JiQiRen::OpenSonLiWu() {
    OpenHatch("kai", LiWuObj, 1.7f, &JiQiRen::GiveGift);
}

void JiQiRen::OpenSonYiFu() {
    OpenHatch("kai2", YiFuObj, 1.4f, &JiQiRen::GiveClothes);
}

// `give` runs after the hatch is shown, `seconds` after the clip starts. The buttons come back in
// that same step, so every opening must reach it.
void JiQiRen::OpenHatch(const std::string& look, Ref<Object> hatch, float seconds, void (JiQiRen::*give)()) {
    CloseSaoDi();
    FuncBtnCanClick(false);
    CurDuZiSpine->PlayOnce(look);
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo({this,
                                                                     [this, hatch, give] {
                                                                         SetActive(hatch, true);
                                                                         FuncBtnCanClick(true);
                                                                         (this->*give)();
                                                                     }},
                                                                    seconds));
}

// The gifts are the hatch's children as listed in Awake. Each leaves the list when shown, so it is
// given once, and from then on a random pill is made inside the hatch.
void JiQiRen::GiveGift() {
    if (!ShowFirst(LiWuList)) GivePill(LiWuObj, {0, 0, 0});
}

// Hands out up to two from each list. A pill comes only when both lists were empty: with one entry
// left in `YiFuList` and none in `TouShiList`, that one is shown and no pill is made.
void JiQiRen::GiveClothes() {
    bool shown = false;
    for (int i = 0; i < 2; ++i) shown |= ShowFirst(YiFuList);
    for (int i = 0; i < 2; ++i) shown |= ShowFirst(TouShiList);
    if (!shown) GivePill(YiFuObj, kClothesPillAt);
}

void JiQiRen::GivePill(Ref<Object> hatch, Vec3 at) const {
    const Ref<Object> pill = GameObjectPool::Instance()->CreateObject(Random::Pick(YaoWanTrans->Children()), {}, hatch);
    pill->SetLocalPosition(at);
}

// Goes by `jqrState`, so it must run before a new state is set. Sweeping and the states without a
// hatch fall through to the return and leave the belly clip alone.
void JiQiRen::CloseCurStateFunc() {
    switch (jqrState) {
        case JqrState::chuchan: SetActive(ChuChanYiObj, false); break;
        case JqrState::songliwu: SetActive(LiWuObj, false); break;
        case JqrState::songyifu: SetActive(YiFuObj, false); break;
        default: return;
    }
    CurDuZiSpine->PlayOnce("moren");
}

// Harmless when the robot is not sweeping, so callers need not check first.
void JiQiRen::CloseSaoDi() {
    Leg->SetEnabled(true);
    SetActive(SaoDiSpine->object, false);
}

// Two fingers on its buttons at once open the one editor.
void JiQiRen::OpenEditUi() {
    if (GameUI::Instance()->IsOpen(UIPanelEnum::UI_JiQiRenPanel)) return;
    CloseSaoDi();
    GameUI::Instance()->ShowUI(UIPanelEnum::UI_JiQiRenPanel, {Ref<JiQiRen>(this)});
}

Routine JiQiRen::RandomFace() {
    while (true) {
        // The upper end is exclusive, which gives bq1 to bq6, the clips that Check asks for.
        HeadSpine->Loop("bq" + std::to_string(Random::Int(1, kFaces + 1)));
        co_await Seconds(kFaceSeconds);
    }
}
