#include "areas/pet_area/pets.h"

#include "core/sound/sound.h"
#include "core/sound/sounds/areas.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "engine/tween/axis_moves.h"
#include "interaction/vessel.h"
#include "services/analytics/my_flurry.h"

REGISTER(Animal_Ctrl);

namespace {

constexpr const char* kIdle = "moren";
/// The food rises a little over the mouth and drops in, while it flies across and shrinks away.
constexpr float kFoodRise = 0.3f, kFoodRiseSeconds = 0.3f, kFoodDropSeconds = 0.2f, kFoodAcrossSeconds = 0.5f;
constexpr float kFoodShrinkAfter = 0.3f, kFoodShrinkSeconds = 0.5f;

/// Even odds from ten: the first half of 0 to 9, or the second.
bool FirstHalf() {
    return Random::Int(0, 10) <= 4;
}

/// A pet's cry at a touch; the parrot keeps quiet.
SoundType Voice(AnimalType animal) {
    switch (animal) {
        case AnimalType::Mao: return FirstHalf() ? Sound::PetArea_3 : Sound::PetArea_4;
        case AnimalType::Gou: return FirstHalf() ? Sound::PetArea_1 : Sound::PetArea_2;
        case AnimalType::Tu: return Sound::PetArea_5;
        case AnimalType::YinWu: break;
    }
    return kNoSound;
}

}  // namespace

void Animal_Ctrl::Describe(Fields& fields) {
    Goods::Describe(fields);
    FIELDS(delayTime, animalType, canClick, wardrobe);
}

void Animal_Ctrl::Reset() {
    Goods::Reset();
    using enum _MyTitleEnum;
    hitTitles = {ground, groundVessel, rock, chair, shelf, animal};
    // A pet cries in its own voice instead of the click.
    touchDownSoundType = kNoSound;
}

void Animal_Ctrl::Check(Problems& problems) const {
    Goods::Check(problems);
    problems.Require(!object->ChildList().empty(), "its first child marks its mouth");
    const Ref<Object> mouth = Child("mouthVes");
    problems.Require(mouth && mouth->Get<Vessel>(), "needs a child \"mouthVes\" with a drop target");
    if (const Ref<Rig> rig = Get<Rig>()) {
        rig->RequireClips(problems, {kIdle, "maimeng", "kaixin", "chi", animalType == AnimalType::Mao ? "doumao" : ""});
        for (const char* slot : {"yifu", "toushi", "quan"}) {
            problems.Require(rig->HasBone(slot), std::string("its rig needs the slot ") + slot);
        }
    } else {
        problems.Add("needs a rig");
    }
}

void Animal_Ctrl::Start() {
    Goods::Start();
    Ska = Get<Rig>();
    // A cat or a dog comes without its coat and hat; the others wear what they were drawn in.
    if (animalType == AnimalType::Mao || animalType == AnimalType::Gou) {
        ChangeYiFuSlot("yifu", Color::Clear());
        ChangeYiFuSlot("toushi", Color::Clear());
    }
    mouthVes = Child("mouthVes")->Get<Vessel>();
    mouthVes->onChildAdded.Add(this, &Animal_Ctrl::EatFood);
    MyOnTouchClick.Add(this, &Animal_Ctrl::ClickFunc);
    After(delayTime, [this] { Idle(); });
    MyOnTouchDown.Add(this, &Animal_Ctrl::Cry);
}

void Animal_Ctrl::Cry() {
    PlaySound(Voice(animalType));
}

void Animal_Ctrl::ClickFunc() {
    if (!canClick) return;
    MyFlurry::LogEvent("一楼宠物的点击次数");
    canClick = false;
    Ska->PlayOnce(FirstHalf() ? "maimeng" : "kaixin", {this, [this] { CompleteFunc(); }});
}

void Animal_Ctrl::CompleteFunc() {
    Idle();
}

// Whatever brings the pet back to idling gives it its taps back: a reaction that replaced a tap's clip has ended
// that clip's completion, and so would leave the pet deaf.
void Animal_Ctrl::Idle() {
    Ska->Loop(kIdle);
    canClick = true;
}

void Animal_Ctrl::EatFood(Ref<Goods> inGoods) {
    Ska->PlayOnce("chi", {this, [this] { CompleteFunc(); }});
    PlaySound(FirstHalf() ? Sound::PetArea_9 : Sound::PetArea_10);
    inGoods->wasInVessels.push_back(this_Coll2D());

    const Vec2 mouth = Child(0)->XY();
    inGoods->MoveAlong(Axis::y, MoveY(inGoods, mouth.y + kFoodRise, kFoodRiseSeconds))
        .OnComplete(this, [inGoods, mouth] {
            inGoods->MoveAlong(Axis::y, MoveY(inGoods, mouth.y, kFoodDropSeconds).Ease(InQuad));
        });
    inGoods->MoveAlong(Axis::x, MoveX(inGoods, mouth.x, kFoodAcrossSeconds));
    inGoods->SetCanDrag(false);
    inGoods->ScaleTo({}, kFoodShrinkSeconds).Delay(kFoodShrinkAfter).OnComplete(this, [inGoods] {
        inGoods->KillMoves();
        inGoods->onInTrash();
    });
}

void Animal_Ctrl::DouMao() {
    React(&Animal_Ctrl::doumao, "doumao");
}

void Animal_Ctrl::Animal_Happy() {
    React(&Animal_Ctrl::kaixin, "kaixin");
}

void Animal_Ctrl::React(bool Animal_Ctrl::*flag, const char* clip) {
    if (this->*flag) return;
    this->*flag = true;
    Ska->PlayOnce(clip);
    After(kReactionSeconds, [this, flag] {
        this->*flag = false;
        Idle();
    });
}

void Animal_Ctrl::ChangeYiFuSlot(std::string_view slotName, Color color) {
    if (slotName == "yifu" || slotName == "toushi" || slotName == "quan") Ska->SetSlotColor(slotName, color);
}
