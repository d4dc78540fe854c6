/*
 * Runs a make-up tool that works on a head when its tip is held there. MouseDown starts the
 * particle effect, a looping sound and a routine that watches for a head; MouseUp stops all three.
 * Once the routine settles on a head, MakeUp changes the character's face, ends the drag itself
 * and passes the tool to the character's hand.
 */
#include "characters/dressing/make_up.h"

#include "characters/body/hand.h"
#include "characters/body/head.h"
#include "characters/character.h"
#include "core/app/dont_destory.h"
#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "core/sound/sounds/characters.h"
#include "engine/particles/particles.h"
#include "interaction/hit_sth.h"
#include "interaction/touch_frame.h"

REGISTER(HuaZhuang);

namespace {

constexpr float kReach = 1;
constexpr float kDwellSeconds = 0.2f;

}  // namespace

void HuaZhuang::Describe(Fields& fields) {
    Toys::Describe(fields);
    FIELDS(dragPlaySound);
}

void HuaZhuang::Check(Problems& problems) const {
    Toys::Check(problems);
    problems.RequireDescendants({"huaZhuangPoint"});
    problems.Require(bool(GetInChildren<Particles>(Hidden::Include)), "a make-up tool needs a particle effect");
}

void HuaZhuang::Start() {
    Toys::Start();
    // Hidden children are searched too, because the effect may be switched off already.
    effect = GetInChildren<Particles>(Hidden::Include)->object;
    effect->SetActive(false);
}

void HuaZhuang::MouseDown() {
    Toys::MouseDown();
    // Set anew on each press, since MakeUp leaves it false.
    isHitAllVessel = true;
    effect->SetActive(true);
    watching_ = Run(HitTou());
    sourceItem = LoopSound(dragPlaySound);
}

void HuaZhuang::MouseUp() {
    Toys::MouseUp();
    effect->SetActive(false);
    watching_.Stop();
    sourceItem.Stop();
}

void HuaZhuang::ToHitAllVessel() {
    if (isHitAllVessel) Toys::ToHitAllVessel();
}

Ref<CharaTouVessel> HuaZhuang::HitTouOnDrag() const {
    const Vec2 tip = Find("huaZhuangPoint")->XY();
    for (const Ref<CharaVessel>& part : FrontFirst(DontDestory::AllCharaVesselDic()[_MyTitleEnum::characters_Tou])) {
        const Ref<CharaTouVessel> head = part.As<CharaTouVessel>();
        // Passes over heads that are not open, have no character or belong to one that is
        // absorbed, so a head behind them can still be found.
        if (!head || !head->IsOpen() || !head->Chara() || head->Chara()->IsAbsorbed()) continue;
        if (Distance(head->HitPointTf()->XY(), tip) < kReach) return head;
    }
    return {};
}

Routine HuaZhuang::HitTou() {
    Ref<CharaTouVessel> head;
    do {
        head = HitTouOnDrag();
        // The same head must be found before and after this 0.2 second wait, so a tip that merely
        // brushes past does not count. The wait also paces the search while no head is near, to
        // about five looks a second.
        co_await Seconds(kDwellSeconds);
    } while (!head || head != HitTouOnDrag());
    MakeUp(head);
}

void HuaZhuang::MakeUp(Ref<CharaTouVessel> head) {
    PlaySound(Sound::huazhuangpin);
    Spawn(MyGlobal::Smoke_HuaZhuang(), head->HitPointTf()->Position());

    // Not one of the timed faces, which end with the character being hidden and would leave it locked.
    const Ref<Character> character = head->Chara();
    character->After(character->ChangeFace(CharacterFace::huazhuang), [character] {
        character->canChangeFace = true;
        character->ChangeFace(CharacterFace::moren);
    });
    // Holds the face until the callback above runs; that callback lifts the lock before it asks
    // for moren.
    character->canChangeFace = false;

    // Must come before the release below, so that ToHitAllVessel does nothing and the tool is left
    // for _HitHand to place.
    isHitAllVessel = false;
    TouchFrame::Instance()->RemoveTouchItem_Up(this);
    HitSth::_HitHand(character->lArm_Hand->object, object);
}
