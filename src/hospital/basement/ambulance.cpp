/*
 * Sends the ambulance out and back and decides who lies on its stretcher. A tap enters Drive: on
 * the way out CarOut shuts the doors and the car leaves after a pause, on the way back CarIn picks
 * the passenger before the car moves, and Arrived opens the back door at the end. The mermaid, a
 * chance special and a tray patient are tried in that order, and the first to claim the turn ends
 * the choice. SpecialCharaLock in the saved record tells which specials have already come, while
 * the stretcher's own listeners set how its passenger looks.
 */
#include "hospital/basement/ambulance.h"

#include "behaviours/cabinets.h"
#include "characters/character.h"
#include "characters/placeholders.h"
#include "characters/special_character.h"
#include "characters/tray/tray.h"
#include "core/cast_names.h"
#include "core/record/save_read_info.h"
#include "core/room_slots.h"
#include "core/sound/sounds/hospital.h"
#include "engine/base/random.h"
#include "engine/tween/moves.h"
#include "hospital/basement/back_door.h"
#include "hospital/care/special_need.h"
#include "interaction/hit_sth.h"
#include "interaction/tap_target.h"
#include "services/analytics/my_flurry.h"

REGISTER(JiuHuChe);
REGISTER(CarBed_Vessel);

namespace {

constexpr float kPressedSeconds = 0.3f, kEngineStartSeconds = 1, kDriveSeconds = 5;
constexpr auto kMermaid = CharaNameEnum::Special_MeiRenYu;

// Goes by the object's name alone, so "Special_XueRen" is left out of the tray search, and
// renaming an object can change who is picked.
bool IsSpecial(const Object& character) {
    return character.name.find("Special") != std::string::npos;
}

/// The first ordinary character in the tray, in tray order, that the rule lets come.
Ref<Character> FirstInTray(bool (*may)(CharaState)) {
    for (const Ref<Object>& inTray : BanShi::Instance()->CharaParentTrans->ChildList()) {
        const Ref<Character> character = inTray->Get<Character>();
        if (character && !IsSpecial(*inTray) && may(character->State())) return character;
    }
    return {};
}

void FallIll(Ref<Character> patient) {
    MyFlurry::LogEvent("生病的人数");
    patient->curCharaNeed->FallIll();
    patient->SetState(CharaState::sick);
}

// The visitor's name must be one of CharaNameEnum, as value() has no fallback; both callers have
// matched it beforehand.
void Arrive(Ref<Character_Spine> visitor, Ref<Vessel> stretcher) {
    Record().SpecialCharaLock[ParseEnum<CharaNameEnum>(visitor->object->name).value()] = true;
    SaveRecord();
    // The visitor is moved to the stretcher's first child before the vessel takes them in.
    visitor->object->SetPosition(stretcher->Child(0)->Position());
    stretcher->InVessel(visitor);
    visitor->GetInChildren<SpecialNeed>(Hidden::Include)->RandNeed();
    // This changes the list the callers are searching, which is why they loop over a copy of it.
    std::erase(BanShi::Instance()->outBanshiSpecialChara, visitor);
}

}  // namespace

void JiuHuChe::Describe(Fields& fields) {
    FIELDS(carBed_Vessel, car_HouMenSwitch, QianMenSwitch, YouXiang, CarInOutBtn, CarInOutBtn_2, TargetPos, isOut,
           SpecialName);
}

void JiuHuChe::Check(Problems& problems) const {
    problems.Require(carBed_Vessel && car_HouMenSwitch && QianMenSwitch && YouXiang, "needs its stretcher and doors");
    for (const Ref<MyCollButton>& button : {CarInOutBtn, CarInOutBtn_2}) {
        problems.Require(button && button->object->ChildCount() > 0, "needs two buttons, each with a pressed look");
    }
}

void JiuHuChe::Awake() {
    // The place the car returns to, in its parent's space like TargetPos. It has to be read before
    // the first drive moves the car.
    initPos = object->LocalPosition();
}

void JiuHuChe::Start() {
    for (const Ref<MyCollButton>& button : {CarInOutBtn, CarInOutBtn_2}) {
        button->OnMouseClick.Add(this, [this, button] { Drive(button); });
    }
}

void JiuHuChe::Drive(Ref<MyCollButton> button) {
    // Only the tapped button is switched off, but both are tested, so neither can start a second
    // drive while one is under way.
    if (!CarInOutBtn->canClick || !CarInOutBtn_2->canClick) return;
    button->canClick = false;
    ShowPressed(button, true);
    After(kPressedSeconds, [button] { ShowPressed(button, false); });

    if (!isOut) {
        CarOut();
        // The doors shut at once and the car leaves a second later. With 5 seconds of driving, the
        // button is usable again 6 seconds after the tap; the way back has no pause and takes 5.
        driveOut = After(kEngineStartSeconds, [this, button] {
            drive.Replace(MoveLocal(this, TargetPos, kDriveSeconds)).OnComplete(this, [button] {
                button->canClick = true;
            });
        });
        return;
    }
    // The passenger is chosen while the car is still away, so they are already on the stretcher as
    // it drives in.
    CarIn();
    drive.Replace(MoveLocal(this, initPos, kDriveSeconds)).OnComplete(this, [this, button] { Arrived(button); });
}

void JiuHuChe::Arrived(Ref<MyCollButton> button) {
    button->canClick = true;
    car_HouMenSwitch->ChangeState(true, true);
    // Only a return called with CarInOutBtn plays a greeting. After one called with the other
    // button, SpecialName keeps its value.
    if (button != CarInOutBtn) return;
    // The snowman and the alien say hello once they are in; the others are quiet.
    if (SpecialName == "Special_XueRen") {
        PlaySound(Sound::xueGuai);
        SpecialName.clear();
    } else if (SpecialName == "Special_WaiXingRen") {
        PlaySound(Sound::waiXingRen);
        SpecialName.clear();
    }
}

// The pressed look is the button's first child, shown in place of the button's own sprite. Check
// makes sure there is such a child.
void JiuHuChe::ShowPressed(Ref<MyCollButton> button, bool pressed) {
    button->Get<SpriteRenderer>()->SetEnabled(!pressed);
    button->object->Child(0)->SetActive(pressed);
}

void JiuHuChe::CarOut() {
    PlaySound(Sound::jiuhucheMove);
    isOut = true;
    // Passing false for isPlay keeps a door that is already shut silent; an open one is still
    // heard.
    car_HouMenSwitch->ChangeState(false, false);
    QianMenSwitch->ChangeState(false);
    YouXiang->ChangeState(false);
}

void JiuHuChe::CarIn() {
    PlaySound(Sound::jiuhucheXiHuo);
    isOut = false;
    // Must come before the count is read, or someone who has left would still fill the stretcher
    // and nobody new would come.
    ForgetAbsentPatient();
    // Whoever is still lying there simply rides back in.
    if (carBed_Vessel->itemCount != 0) return;
    // A true result ends the choice even if no visitor was laid down, so the car can return empty.
    if (BringTheMermaid() || BringASpecial()) return;
    BringAPatient();
}

void JiuHuChe::ForgetAbsentPatient() {
    for (const Ref<Goods>& absent : carBed_Vessel->Absentees()) {
        const Ref<CastMember> character = absent.As<CastMember>();
        if (const Ref<CharacterPoint> point =
                character ? CharacterPoint::Find(character, SceneNameType::School) : nullptr) {
            point->Spend();
        }
        carBed_Vessel->Uncount(absent);
    }
}

bool JiuHuChe::BringTheMermaid() {
    if (Record().SpecialCharaLock[kMermaid]) return false;
    // She is marked as come before she is looked for, so her turn is used up once, whether or not
    // she is among the waiting visitors.
    Record().SpecialCharaLock[kMermaid] = true;
    SaveRecord();
    for (const Ref<Character_Spine>& visitor : std::vector(BanShi::Instance()->outBanshiSpecialChara)) {
        if (visitor->object->name == EnumName(kMermaid)) {
            Arrive(visitor, carBed_Vessel);
            break;
        }
    }
    return true;
}

bool JiuHuChe::BringASpecial() {
    // Draws from 0 to 29 give the turn to the specials; 30 and above leave it to the tray.
    if (Random::Int(0, 100) >= kSpecialChances) return false;
    const auto& arrived = Record().SpecialCharaLock;
    // Once every special in the record has come, the turn always passes to the tray.
    if (std::ranges::all_of(arrived, [](const auto& entry) { return entry.second; })) return false;
    for (const Ref<Character_Spine>& visitor : std::vector(BanShi::Instance()->outBanshiSpecialChara)) {
        const auto name = ParseEnum<CharaNameEnum>(visitor->object->name);
        // Skips visitors whose name the enum does not know and those who have come before. The
        // record must hold an entry for the rest, as at() does not add one.
        if (!name || arrived.at(*name)) continue;
        SpecialName = visitor->object->name;
        Arrive(visitor, carBed_Vessel);
        break;
    }
    return true;
}

void JiuHuChe::BringAPatient() {
    // Anyone in the tray who is not asleep may come. Only a normal character falls ill on the way;
    // one in another state keeps it.
    const Ref<Character> patient = FirstInTray([](CharaState state) { return state != CharaState::sleep; });
    if (!patient) return;
    if (patient->State() == CharaState::normal) FallIll(patient);
    patient->PutInScene(carBed_Vessel->object->Position(), carBed_Vessel, false);
}

void CarBed_Vessel::Reset() {
    Mytitle = _MyTitleEnum::justCharacter;
    onlyInclude = true;
    pointCount = 1;
    maxCount = 1;
}

void CarBed_Vessel::OnEnable() {
    // The flag is set on the first enabling, so hiding and showing the stretcher again brings
    // nobody. The patient comes a frame later, not during the enabling itself.
    if (std::exchange(welcomed_, true)) return;
    After(NextFrame(), [this] { BringFirstPatient(); });
}

void CarBed_Vessel::Start() {
    onChildAdded.Add(this, [](Ref<Goods> goods) {
        const Ref<CastMember> lying = goods.As<CastMember>();
        if (!lying) return;
        // A Character_Spine is a special visitor, who stays awake with a sad face; any other cast
        // member is put to sleep. Goods that are not cast members are left alone.
        if (lying.As<Character_Spine>()) {
            lying->ChangeFace(CharacterFace::nanguo);
            lying->SetBodyVesselCanUse(false);
        } else {
            lying->SetAsleep(true);
        }
    });
    onChildRemoved.Add(this, [](Ref<Goods> goods) {
        if (const Ref<CastMember> lying = goods.As<CastMember>()) lying->SetAsleep(false);
    });
}

void CarBed_Vessel::BringFirstPatient() {
    // Stricter than BringAPatient: only a normal character will do, since they are made ill here
    // without a further test.
    const Ref<Character> patient = FirstInTray([](CharaState state) { return state == CharaState::normal; });
    if (!patient) return;
    FallIll(patient);
    patient->PutInScene(Child(0)->Position(), this, false);
}

// With a single point, the goods take the position and angle of the first child; with any other
// count they go to the vessel's origin, unturned.
void CarBed_Vessel::HowDoInVessel(Ref<Goods> inGoods, Vec3) {
    const Ref<Object> point = pointCount == 1 ? Child(0) : object;
    const Vec3 place = pointCount == 1 ? point->LocalPosition() : Vec3();
    // Earlier moves and turns are stopped first, or they would pull against the ones started
    // below.
    inGoods->KillMoves();
    inGoods->KillTurn();
    // Listeners to onChildAddedFin hear of the goods only when the 0.3 second move is complete,
    // not when they are dropped.
    inGoods->MoveLocalTo(place.xy(), kLieDownSeconds).OnComplete(this, [this, inGoods] { onChildAddedFin(inGoods); });
    inGoods->TurnLocalTo(pointCount == 1 ? point->LocalAngle() : 0, kLieDownSeconds);
    HitSth::SortingGoods(this, place, inGoods);
}
