/*
 * Decides what a character will eat and plays out the eating: sound, faces, colour effects and a
 * puff of smoke. A dropped food passes CanInVessel, then PutInVessel, which has it swallowed and
 * calls EatFood; a bite from an item held elsewhere enters at EatFood directly. From there a
 * coloured lab drink goes to TasteColour and other food to Chew, whose timed faces end in the
 * listener's callback. Potions are also reported to the pharmacy board.
 */
#include "characters/body/mouth.h"

#include "characters/character.h"
#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "core/sound/sounds/shared.h"
#include "engine/base/random.h"
#include "hospital/basement/pharmacy_board.h"
#include "hospital/surgery/beaker.h"
#include "interaction/food/cup.h"
#include "interaction/food/food.h"
#include "interaction/food/food_title.h"

REGISTER(CharaMouthVessel);

using enum CharacterFace;

namespace {

constexpr float kChewSeconds = 2;
constexpr float kTasteSeconds = 1.5f;
constexpr int kMuddyColour = 8;
constexpr int kFountainsColour = 4;
constexpr float kColourEffectLift = 1, kFountainsLift = 1.5f;

/// The pills that make a healthy patient ill.
bool IsSickeningPill(Ref<Goods> food) {
    const Ref<FoodTitle> title = food->Get<FoodTitle>();
    return title && Contains(std::vector<std::string>{"10", "11", "12", "13"}, title->foodName);
}

}  // namespace

void CharaMouthVessel::Describe(Fields& fields) {
    BodyPart::Describe(fields);
    FIELDS(_effectPoint);
}

void CharaMouthVessel::Check(Problems& problems) const {
    BodyPart::Check(problems);
    problems.RequireComponent<CantEatTitle>();
}

bool CharaMouthVessel::CanEatFood(Ref<FoodTitle> foodTitle) const {
    // An item without a title is refused, as are the types listed in CantEatTitle.
    if (!foodTitle || Contains(Get<CantEatTitle>()->CantEat, foodTitle->foodType)) return false;
    // A mouth with no ordinary character above it has nothing that could absorb its owner, so the
    // title alone decides.
    return !Chara() || !Chara()->IsAbsorbed();
}

bool CharaMouthVessel::CanInVessel(Ref<Goods> inGoods) {
    return IsOpen() && CanEatFood(inGoods->Get<FoodTitle>()) && IsReachedBy(inGoods);
}

void CharaMouthVessel::PutInVessel(Ref<Goods> inGoods) {
    const Ref<Food> food = inGoods.As<Food>();
    if (!food) return inGoods->HitVessel();
    // The food is sent to the effect point first, then the eater reacts, and the food's own
    // follow-up comes last.
    food->BeSwallowedAt(EffectPoint()->Position());
    EatFood(food);
    food->EatFoodCall(this);
}

void CharaMouthVessel::EatFood(Ref<Goods> eatFood) {
    const Ref<WK_ShaoBei> labDrink = eatFood.As<WK_ShaoBei>();
    const bool isDrink = eatFood->Get<Cup>() || labDrink;
    PlaySound(isDrink ? Sound::drink : Random::Coin() ? Sound::eatFood1 : Sound::eatFood2);
    const Ref<CastMember> eater = GetInParent<CastMember>();
    // A lab drink without a colour, or with CanEat off, is treated like ordinary food.
    if (eater && labDrink && labDrink->ColorId != -1 && labDrink->CanEat) {
        TasteColour(eater, labDrink->ColorId);
    } else if (eater && eater->GetNowFace() != kaixin) {
        Chew(eater, eatFood);
    }
    const Ref<FoodTitle> title = eatFood->Get<FoodTitle>();
    if (eater.As<Character>() && title && title->foodType == FoodEnum::potion) EatPotionCheck(eatFood);
    Puff();
}

// The item must have a FoodTitle, because its name is read unchecked; EatFood makes sure of that
// before calling.
void CharaMouthVessel::EatPotionCheck(Ref<Goods> eatPotion) const {
    if (const Ref<FuYi_QuYao> board = FuYi_QuYao::Existing()) {
        board->CheckYao(Parent()->name, eatPotion->Get<FoodTitle>()->foodName);
    }
}

void CharaMouthVessel::TasteColour(Ref<CastMember> drinker, int colourId) {
    const Ref<Character> character = drinker.As<Character>();
    // A character already being sick is not made to retch again; the muddy colour then shows its
    // effect like the others.
    const bool retching = character && Contains(std::vector{outu, outu2}, character->GetNowFace());
    if (colourId == kMuddyColour && !retching) {
        // Only a sprite-part character is sick; a special shows nothing.
        if (character) character->Retch(outu2, object);
        return;
    }
    const Vec3 mouth = object->Position();
    // With the mouth at y = 2, colour 4 appears at 3.5 and the other colours at 3.
    const float lift = colourId == kFountainsColour ? kFountainsLift : kColourEffectLift;
    MyGlobal::Instance()->ShowColorEffect(colourId, {mouth.x, mouth.y + lift, 0}, object);
}

void CharaMouthVessel::Chew(Ref<CastMember> eater, Ref<Goods> food) {
    const bool bingdu = IsSickeningPill(food);
    const CharacterFace taste = bingdu ? bukaixin : kaixin;
    // This is the last link of the chain: chewing for 2 seconds, the taste for 1.5, then the
    // resting face and the callback, 3.5 seconds after the bite. Each face is started by the end
    // of the one before, so a chain that is cut off does not get here.
    const CallBack<> finish(this, [this, eater, food] {
        eater->ChangeFace(moren);
        callback(food);
    });
    eater->ChangeFaceAMinites(
        chi, kChewSeconds, {this, [eater, taste, finish] { eater->ChangeFaceAMinites(taste, kTasteSeconds, finish); }});
}

void CharaMouthVessel::Puff() const {
    // The smoke belongs to the scene and not to the mouth, so it stays where the bite was taken.
    Spawn(MyGlobal::Smoke_Food(), object->Position(), MyGlobal::Instance()->ActiveScene_Tf());
}
