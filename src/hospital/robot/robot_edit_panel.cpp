/*
 * Runs the editor in which a robot's head, body, arms and legs are swapped. Show names the robot,
 * the record fills the preview and the four part lists, and a tap on a part sends the tool arm
 * down, to work and up again, with the part going on in between. Fitted parts wait in `CurSetPart`
 * by position; Confirm writes them to the record and has the robot dress again, while closing or
 * resetting drops them. `SpinePlaying` covers the whole run of the arm, so one part is fitted at a
 * time.
 */
#include "hospital/robot/robot_edit_panel.h"

#include "core/coroutine_helper.h"
#include "core/game_object_pool.h"
#include "core/record/save_read_info.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/hospital.h"
#include "core/sound/sounds/interface.h"
#include "core/sound/sounds/shared_tools.h"
#include "engine/content/require_fields.h"
#include "engine/particles/particles.h"
#include "engine/rig/rig.h"
#include "engine/tween/local_axis_moves.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_image.h"
#include "hospital/robot/robot.h"
#include "services/adverts/interstitial_adverts.h"
#include "services/analytics/my_flurry.h"

REGISTER(JqrEditPanel);

namespace {

constexpr std::string_view kPartSheet = "RobotEdit/parts";
constexpr std::string_view kTimeEvent = "机器人设计的时长";
constexpr float kArmDrop = 100, kArmSeconds = 1, kInstallSeconds = 2, kHeadPopSeconds = 2;

/// Where the belly of each body sits in the preview.
/// How far the chosen card's outline stands out beyond its edges, on each side.
constexpr float kOutlineMargin = 12;
// Indexed by BodyIndex, just as `DuZiSp` is: body_4 puts the belly at -90.3.
constexpr float kBellyY[] = {-87.6f, -87.6f, -87.6f, -87.6f, -90.3f, -94, -86.5f, -94.5f};

// Gives the number in the names body_0 to body_7, and nothing for any other name.
std::optional<int> BodyIndex(std::string_view partName) {
    for (int index = 0; index < 8; ++index)
        if (partName == "body_" + std::to_string(index)) return index;
    return std::nullopt;
}

/// The pictures that show a part on its button: an arm's two, or the part's own.
std::vector<Ref<Renderer>> PartPictures(Ref<Object> image) {
    std::vector<Ref<Renderer>> pictures;
    if (Contains(image->name, "arm")) {
        for (int side = 0; side < 2 && side < image->ChildCount(); ++side)
            pictures.push_back(image->Child(side)->Get<Renderer>());
    } else {
        pictures.push_back(image->Get<Renderer>());
    }
    return pictures;
}

void SetArmSprites(Ref<UiImage> left, Ref<UiImage> right, const std::string& arm) {
    left->sprite = Sprite::Find(kPartSheet, arm + "left");
    right->sprite = Sprite::Find(kPartSheet, arm + "right");
}

}  // namespace

void JqrEditPanel::Describe(Fields& fields) {
    FIELDS(TousShiParent, Body, LeftArm, RightArm, Leg, DuZi, DuZiSp, ToolSpine, LightSpine, WhiteStarEffect, HeadPanel,
           BodyPanel, ArmPanel, LegPanel, Head_Btn, Body_Btn, Arm_Btn, Leg_Btn, Back_Btn, Confirm_Btn, Resume_Btn,
           PartNew, PartSearch, OutLight);
}

void JqrEditPanel::Check(Problems& problems) const {
    REQUIRE_FIELDS(TousShiParent, Body, LeftArm, RightArm, Leg, DuZi, ToolSpine, LightSpine, WhiteStarEffect, HeadPanel,
                   BodyPanel, ArmPanel, LegPanel, Head_Btn, Body_Btn, Arm_Btn, Leg_Btn, Back_Btn, Confirm_Btn,
                   Resume_Btn, PartNew, PartSearch, OutLight);
    // SetHeart indexes this list by body number without a check of its own.
    problems.Require(DuZiSp.size() == 8, "needs a belly for each of the eight bodies");
    for (const Ref<Object>& list : {HeadPanel, BodyPanel, ArmPanel, LegPanel})
        if (list) problems.Require(list->Get<ScrollRect>() && list->Get<ScrollRect>()->content, "a list scrolls");
    if (ToolSpine) ToolSpine->RequireClips(problems, {"d", "moren"});
}

// Notes where each part's picture sits on its button before InitPartState starts to move pictures
// between buttons. The place is kept by part name, because it belongs to the picture and not to
// the button.
void JqrEditPanel::Awake() {
    InitToolSpineParentY = ToolSpine->Parent()->LocalPosition().y;
    const std::pair<Ref<Object>, std::string> kinds[] = {
        {HeadPanel, "head"}, {BodyPanel, "body"}, {ArmPanel, "arm"}, {LegPanel, "leg"}};
    for (size_t kind = 0; kind < lists_.size(); ++kind) {
        PartList& list = lists_[kind];
        list.transContent = kinds[kind].first->Get<ScrollRect>()->content->object;
        list.partType = kinds[kind].second;
        for (const Ref<Object>& button : list.transContent->Children())
            if (button->ChildCount() > 0) list.intiPos[button->Child(0)->name] = button->Child(0)->LocalPosition().xy();
    }
}

void JqrEditPanel::OnEnable() {
    MyFlurry::LogEvent("机器人设计进入");
    MyFlurry::StartTime(std::string(kTimeEvent));
    // Until the panel is initialised there is nothing to refresh; Init fills the preview and the
    // lists itself. On later openings the lists are built again, so parts found meanwhile show up.
    if (!isInit) return;
    SetRobotPart();
    InitAllParts();
}

void JqrEditPanel::OnDisable() {
    MyFlurry::LogEvent("机器人设计退出");
    MyFlurry::EndTime(std::string(kTimeEvent));
    // Leaving while the arm works puts it back at rest at every stage, so no part is installed behind the child's back.
    if (SpinePlaying || curCor.IsRunning()) ResetArm();
    if (LastOutLight) LastOutLight->Destroy();
}

void JqrEditPanel::Init() {
    UIBase::Init();
    // The first tab and its list count as chosen from the start. PartBtnFunc needs both values,
    // since it begins by putting away the previous ones.
    LastClickBtnChild = Head_Btn->Child(0);
    LastClickBtnChild->SetLocalScale(1);
    LastShowPanel = HeadPanel;
    Back_Btn->onClick.Add(this, [this] {
        PlaySound(Sound::returnLastStep);
        // The panel closes from the callback handed to the advert service, not directly from the
        // tap; Confirm goes the same way.
        AdMobInterstitialAds::Instance()->ShowAds({this, &JqrEditPanel::ClosePanel});
    });
    Confirm_Btn->onClick.Add(this, [this] {
        PlaySound(Sound::confirm);
        AdMobInterstitialAds::Instance()->ShowAds({this, &JqrEditPanel::Confirm});
    });
    Resume_Btn->onClick.Add(this, [this] {
        PlaySound(Sound::click3);
        // Drops the parts fitted but not confirmed, then shows what the record holds. Badges
        // already cleared stay cleared, since that was saved at the tap.
        CurSetPart = {};
        SetRobotPart();
    });
    for (const Ref<Button>& tab : {Head_Btn, Body_Btn, Arm_Btn, Leg_Btn})
        tab->onClick.Add(this, [this, tab] {
            PlaySound(Sound::click2);
            PartBtnFunc(tab);
        });
    InitAllParts();
    SetRobotPart();
}

void JqrEditPanel::Show(const PanelArgs& args) {
    if (args.empty()) return;
    UIBase::Show(args);
    curEditRobot = Argument<JiQiRen>(args, 0);
    CurEditRobotId = curEditRobot->RobotId;
    // The panel may open for another robot than last time, so the preview is dressed again now
    // that the id is known.
    if (isInit) SetRobotPart();
}

void JqrEditPanel::SetRobotPart() {
    const std::vector<std::string>& parts = Record().JiQiRenPartData.at(CurEditRobotId);
    if (LastShowTouShi) SetActive(LastShowTouShi, false);
    LastShowTouShi = TousShiParent->Child(parts[0]);
    SetActive(LastShowTouShi, true);
    Body->sprite = Sprite::Find(kPartSheet, parts[1]);
    SetHeart(parts[1]);
    SetArmSprites(LeftArm, RightArm, parts[2]);
    Leg->sprite = Sprite::Find(kPartSheet, parts[3]);
}

// For a name that is not one of the eight bodies the picture and height stay as they were.
void JqrEditPanel::SetHeart(const std::string& partName) {
    if (const std::optional<int> body = BodyIndex(partName)) {
        DuZi->sprite = DuZiSp[*body];
        DuZi->object->SetLocalY(kBellyY[*body]);
    }
    DuZi->SetNativeSize();
}

// The old tab and list are put away before the new ones are shown, so a tap on the tab already
// chosen leaves it open.
void JqrEditPanel::PartBtnFunc(Ref<Button> tab) {
    LastClickBtnChild->SetLocalScale(0);
    LastClickBtnChild = tab->Child(0);
    LastClickBtnChild->SetLocalScale(1);
    SetActive(LastShowPanel, false);
    const std::string& name = tab->Name();
    LastShowPanel = name == "Head_Btn"   ? HeadPanel
                    : name == "Body_Btn" ? BodyPanel
                    : name == "Arm_Btn"  ? ArmPanel
                                         : LegPanel;
    SetActive(LastShowPanel, true);
}

void JqrEditPanel::InitAllParts() {
    for (const PartList& list : lists_) InitPartState(list);
}

// Sorts the parts over the buttons and then sets up each button for the part it now carries. It
// runs again on later openings, so it first removes the badges and handlers of the run before.
void JqrEditPanel::InitPartState(const PartList& list) {
    // One stack a state, in table order; taking from each in turn interleaves the states, newest part first.
    std::array<std::vector<std::string>, 4> stacks;
    // The state's number picks the stack, and `at` throws for a state beyond the four.
    for (const auto& [name, state] : Record().JiQiRenPartState)
        if (Contains(name, list.partType)) stacks.at(static_cast<int>(state)).push_back(name);
    std::vector<std::string> order;
    // With stacks [a1, a2] and [b1] the order becomes a2, b1, a1: one from the end of each stack
    // per round, with empty stacks passed over.
    while (std::ranges::any_of(stacks, [](const auto& stack) { return !stack.empty(); })) {
        for (std::vector<std::string>& stack : stacks) {
            if (stack.empty()) continue;
            order.push_back(stack.back());
            stack.pop_back();
        }
    }

    std::vector<Ref<Object>> buttons;
    for (const Ref<Object>& child : list.transContent->Children())
        if (child->name != "OutLight") buttons.push_back(child);
    // All pictures are gathered before the first one moves, because moving them changes which
    // button holds which.
    std::map<std::string, Ref<Object>> images;
    for (const Ref<Object>& button : buttons)
        for (const Ref<Object>& image : button->Children()) images[image->name] = image;
    for (size_t i = 0; i < order.size() && i < buttons.size(); ++i) {
        const auto image = images.find(order[i]);
        if (image == images.end()) continue;
        image->second->SetParent(buttons[i], Keep::LocalPose);
        // The picture must be the first child: the loop below takes child 0 as the button's part.
        image->second->SetSiblingIndex(0);
        image->second->SetLocalXY(list.intiPos.at(order[i]));
    }

    for (const Ref<Object>& button : buttons) {
        DeleteState(button);
        const Ref<Object> image = button->Child(0);
        const std::string part = image->name;
        const PartState state = Record().JiQiRenPartState.at(part);
        // Parts still to be found are grey. `get` adds the new badge and `search` the search
        // badge; parts in other states are plain and have none.
        const Shade shade = state == PartState::search ? Shade::Grey : Shade::Plain;
        for (const Ref<Renderer>& picture : PartPictures(image)) picture->look.shade = shade;
        if (state == PartState::get || state == PartState::search) {
            const Ref<Object> model = state == PartState::get ? PartNew : PartSearch;
            const Ref<Object> badge = GameObjectPool::Instance()->CreateObject(model, {}, button);
            // DeleteState and SetPart find badges by name, so a pooled copy takes the name of its
            // model.
            badge->name = model->name;
            badge->SetLocalPosition(model->LocalPosition());
        }
        const Ref<Button> tap = button->Get<Button>();
        // Without this, a button set up twice would answer one tap twice, and might still fit the
        // part it carried before.
        tap->onClick.RemoveAll(this);
        if (state == PartState::search) {
            // A part still hidden in the rooms cannot be put on, and says so kindly.
            tap->onClick.Add(this, [this, button] {
                PlaySound(Sound::wrongNum);
                SetBtnOutLight(button);
            });
        } else {
            tap->onClick.Add(this, [this, part, button] { SetPart(part, button); });
        }
    }
}

void JqrEditPanel::DeleteState(Ref<Object> button) {
    for (const Ref<Object>& child : button->Children())
        if (child->name == "PartNew" || child->name == "PartSearch") GameObjectPool::Instance()->MyDestory(child);
}

// Only one outline exists at a time; the previous one goes back to the pool first.
void JqrEditPanel::SetBtnOutLight(Ref<Object> button) {
    if (LastOutLight) GameObjectPool::Instance()->MyDestory(LastOutLight);
    LastOutLight = GameObjectPool::Instance()->CreateObject(OutLight, {}, button->Parent());
    LastOutLight->name = "OutLight";
    // The outline fits a card of any size: the cards of a short list are larger and taller, to fill their panel.
    const float scale = button->LocalScale().x;
    LastOutLight->SetLocalScale(scale);
    const Ref<RectTransform> card = button->Get<RectTransform>();
    // A card of 200 by 260 gets an outline of 224 by 284, before scaling. A card without a size of
    // its own leaves the outline at its picture's size.
    if (card && card->SizeDelta() != Vec2()) {
        LastOutLight->Get<RectTransform>()->SetSizeDelta(card->SizeDelta() +
                                                         Vec2(2 * kOutlineMargin, 2 * kOutlineMargin));
    } else {
        LastOutLight->Get<UiImage>()->SetNativeSize();
    }
    // The shift grows with the card: at scale 1.5 it is -15 and 15.
    LastOutLight->SetLocalPosition({button->LocalPosition().xy() + Vec2(-10, 10) * scale, 0});
    // First among its siblings, so it is drawn behind the cards.
    LastOutLight->SetSiblingIndex(0);
    SetActive(LastOutLight, true);
}

// The outline and the badge react to any tap, even while the arm is busy. The part itself is taken
// up only when the arm is at rest.
void JqrEditPanel::SetPart(const std::string& partName, Ref<Object> button) {
    SetBtnOutLight(button);
    if (const Ref<Object> badge = button->Child("PartNew"); badge && badge->IsActive()) {
        GameObjectPool::Instance()->MyDestory(badge);
        // The part stops being new as soon as it is tapped, and this is saved at once, whether or
        // not the change is confirmed.
        Record().JiQiRenPartState[partName] = PartState::have;
        SaveRecord();
    }
    if (SpinePlaying) return;
    PlaySound(Sound::jqrHuanZhuang);
    SpinePlaying = true;
    // The run takes 1 s down, 2 s of work and 1 s up, so the part appears after 3 s and the next
    // can be chosen after 4. Both moves aim at heights worked out from the resting height noted in
    // Awake, so repeated runs do not drift.
    arm_.Replace(MoveLocalY(ToolSpine->Parent(), InitToolSpineParentY - kArmDrop, kArmSeconds))
        .OnComplete({this, [this, partName] { WorkOn(partName); }});
}

void JqrEditPanel::WorkOn(const std::string& partName) {
    ToolSpine->PlayOnce("d");
    curCor = CoroutineUtils::StartCoroutine_z(
        DelayToInvoke::DelayToInvokeDo({this, [this, partName] { FinishWork(partName); }}, kInstallSeconds));
}

// The part goes on before the arm rises, under the stars and the light. `SpinePlaying` stays set
// until RestArm, so a tap during the rise fits nothing.
void JqrEditPanel::FinishWork(const std::string& partName) {
    curCor = {};
    WhiteStarEffect->Play();
    SetActive(LightSpine->object, true);
    Install(partName);
    arm_.Replace(MoveLocalY(ToolSpine->Parent(), InitToolSpineParentY, kArmSeconds))
        .OnComplete({this, &JqrEditPanel::RestArm});
}

void JqrEditPanel::RestArm() {
    SpinePlaying = false;
    SetActive(LightSpine->object, false);
    ToolSpine->PlayOnce("moren");
}

// The move and the delayed step are stopped first, so neither can carry on the run after the arm
// is back at its height. RestArm then clears the flag, without which no further part could be
// fitted.
void JqrEditPanel::ResetArm() {
    arm_.Kill();
    curCor.Stop();
    curCor = {};
    ToolSpine->Parent()->SetLocalY(InitToolSpineParentY);
    RestArm();
}

// The first three letters of the name tell the kind, so "body_3" goes to SetBody. A name of
// another kind changes nothing.
void JqrEditPanel::Install(const std::string& partName) {
    const std::string_view kind = std::string_view(partName).substr(0, 3);
    if (kind == "hea") SetHead(partName);
    if (kind == "bod") SetBody(partName);
    if (kind == "arm") SetArm(partName);
    if (kind == "leg") SetLeg(partName);
}

void JqrEditPanel::SetHead(const std::string& name) {
    if (LastShowTouShi) SetActive(LastShowTouShi, false);
    LastShowTouShi = TousShiParent->Child(name);
    SetActive(LastShowTouShi, true);
    // This head has a rig of its own: it plays its pop-up clip once and, 2 s later, loops its
    // resting clip.
    if (name == "head_2") {
        const Ref<Rig> pop = LastShowTouShi->Get<Rig>();
        pop->PlayOnce("tanchu");
        CoroutineUtils::StartCoroutine_z(
            DelayToInvoke::DelayToInvokeDo({pop, [pop] { pop->Loop("moren"); }}, kHeadPopSeconds));
    }
    // Positions 0 to 3 match the record's list, which lets Confirm copy them across by index.
    CurSetPart[0] = name;
}

void JqrEditPanel::SetBody(const std::string& name) {
    Body->sprite = Sprite::Find(kPartSheet, name);
    SetHeart(name);
    CurSetPart[1] = name;
}

void JqrEditPanel::SetArm(const std::string& name) {
    SetArmSprites(LeftArm, RightArm, name + "_");
    // The underscore is stored as well, because the record's arm entry is joined directly to
    // "left" and "right".
    CurSetPart[2] = name + "_";
}

void JqrEditPanel::SetLeg(const std::string& name) {
    Leg->sprite = Sprite::Find(kPartSheet, name);
    CurSetPart[3] = name;
}

// An empty position means that part was not changed and keeps its saved value. The saved list must
// already have its four entries, since they are written by index.
void JqrEditPanel::Confirm() {
    std::vector<std::string>& saved = Record().JiQiRenPartData[CurEditRobotId];
    bool logged = false;
    for (size_t i = 0; i < CurSetPart.size(); ++i) {
        if (CurSetPart[i].empty()) continue;
        // Counted once per confirmation, however many parts changed, and not at all when none did.
        if (!std::exchange(logged, true)) MyFlurry::LogEvent("给机器人换零件的次数");
        saved[i] = CurSetPart[i];
    }
    SaveRecord();
    // Reads the record, so it must follow the copying above. ClosePanel comes last because it
    // empties `CurSetPart`.
    curEditRobot->SetRobotPart();
    ClosePanel();
}

void JqrEditPanel::ClosePanel() {
    CurSetPart = {};
    GameUI::Instance()->HideUI(UIPanelEnum::UI_JiQiRenPanel);
}
