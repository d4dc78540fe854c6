/*
 * Takes in what is thrown at the cauldron and answers with an effect. CanInVessel decides on the
 * item, HowDoInVessel glides it to the first child's place and fires onChildAddedFin, and
 * ChildAddedFin chooses the sound and effect, sinks the item and disposes of it. The effects are
 * pooled copies of models that stand in the room. leftStuffCount carries over from one item to the
 * next and decides when CreatBottle sends up a bottle. The toy class at the end supplies a smoke
 * colour and hides its own particles while it is rebuilt.
 */
#include "quest/home/magic_cauldron.h"

#include "core/coroutine_helper.h"
#include "core/game_object_pool.h"
#include "core/my_const.h"
#include "core/sound/sound.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/math/hsv.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "engine/tween/colours.h"
#include "engine/tween/local_axis_moves.h"
#include "interaction/food/food.h"
#include "interaction/hit_sth.h"
#include "quest/dragged_tool.h"
#include "quest/magic_tools.h"

REGISTER(Ho_MagicPotVessel);
REGISTER(Ho_ToysGuoPs);

namespace {

/// Orange, for a magic tool.
constexpr Color kToolFlash{1, 0.4371257f, 0.1084906f, 1};
constexpr float kFlashSaturation = 0.89f, kFlashSeconds = 0.8f;
constexpr float kSecondsPerUnitToLanding = 0.1f;
constexpr float kSunkY = -1.5f, kSinkSeconds = 1;
/// Every third or fourth thing after a bottle gives the next one.
constexpr int kFewestBeforeBottle = 3, kMostBeforeBottle = 4;
constexpr float kBottleBelow = 1.5f, kBottleRisenY = 0.65f, kBottleRiseSeconds = 1, kBottleDropsAfter = 2;
constexpr float kBottleLeastFall = 0.05f, kBottleMostFall = 0.2f;

/// A pooled copy of an object of the room, where the original stands and under the same parent.
Ref<Object> CopyInPlace(Ref<Object> model) {
    return GameObjectPool::Instance()->CreateObject(model, model->Position(), model->Parent(), model->Angle());
}

}  // namespace

void Ho_MagicPotVessel::Describe(Fields& fields) {
    LToVessel::Describe(fields);
    FIELDS(glodGhostObj, putLToAnimObj, bottleObjs, starEffect, smokeEffect, starSprs, leftStuffCount, inPotSound,
           bottleSound);
    OPERATION(ChangePotState);
}

void Ho_MagicPotVessel::Check(Problems& problems) const {
    LToVessel::Check(problems);
    REQUIRE_FIELDS(glodGhostObj, putLToAnimObj, starEffect, smokeEffect);
    // HowDoInVessel reads Child(0) without testing it, so a cauldron with no child has to be
    // caught here.
    problems.Require(!object->ChildList().empty(), "needs a first child, where things land");
}

void Ho_MagicPotVessel::Start() {
    LToVessel::Start();
    bottles_ = Random_Round<Template>(bottleObjs);
}

// An item passes if it accepts this vessel's title or the cd title. Each size limit counts only
// when its flag is set, and the item's bounds are first divided by dragScale: at a scale of 2, an
// item 3 wide needs 1.5 of room. The count is checked last, and not at all when canOverride is set
// or maxCount is unlimited.
bool Ho_MagicPotVessel::CanInVessel(Ref<Goods> inGoods) {
    const bool accepted = inGoods->Accepts(Mytitle) || inGoods->Accepts(_MyTitleEnum::cd);
    if (limitWidth || limitHeight) {
        const Vec2 room = this_Coll2D()->Bounds().Size(), needed = inGoods->Bounds().Size() / MyConst::dragScale;
        if ((limitWidth && room.x < needed.x) || (limitHeight && room.y < needed.y)) return false;
    }
    if (canOverride || maxCount == kUnlimited) return accepted;
    return accepted && itemCount < maxCount;
}

void Ho_MagicPotVessel::HowDoInVessel(Ref<Goods> inGoods, Vec3) {
    const Vec3 landing = Child(0)->LocalPosition();
    // The same time for every drop, wherever it was let go.
    const float seconds = kSecondsPerUnitToLanding * Distance(object->LocalPosition().xy(), landing.xy());
    // Earlier moves end first, or they would compete with the glide to the landing place.
    inGoods->KillMoves();
    inGoods->MoveLocalTo(landing, seconds).Ease(InSine).OnComplete(this, [this, inGoods] {
        if (inGoods) onChildAddedFin(inGoods);
    });
    HitSth::SortingGoods(this, landing, inGoods);
}

// Dragging is turned off for tools and other things alike. Only a ToyCollect whose kind is not
// none is used up and reported through onUnlock.
void Ho_MagicPotVessel::UnlockTool(Ref<Goods> inGoods) {
    inGoods->SetCanDrag(false);
    const auto tool = inGoods.As<ToyCollect>();
    if (!tool || tool->lToolsEnum == LToolsEnum::none) return;
    UseUpTool(tool->lToolsEnum);
    onUnlock();
}

void Ho_MagicPotVessel::ChildAddedFin(Ref<Goods> inGoods) {
    const bool isTool = bool(inGoods.As<ToyCollect>());
    PlaySound(isTool ? unlockSoundType : inPotSound);
    if (isTool) {
        PlayLightAnim(true, kToolFlash);
    } else {
        // Smoke is tested before food, so an item with both components gives smoke. One with
        // neither gets stars and a flash of random hue.
        if (const auto smokeToy = inGoods->Get<Ho_ToysGuoPs>()) {
            CreateSmokePS(smokeToy->lightColor);
        } else if (inGoods->Get<Food>()) {
            CopyInPlace(glodGhostObj);
        } else {
            CreateStarPS();
            PlayLightAnim(false);
        }
        // The count starts at -1 unless the room's data sets it, so the first thing that is not a
        // tool brings a bottle at once. If 3 is then drawn, the next three things lower it to 0
        // and the fourth brings a bottle.
        if (leftStuffCount <= 0) {
            leftStuffCount = Random::Int(kFewestBeforeBottle, kMostBeforeBottle + 1);
            CreatBottle();
        } else {
            --leftStuffCount;
        }
    }

    // Tools and other things sink alike and part ways only at the bottom: a thing goes through its
    // own onInTrash, while a tool is taken off the count and handed to the pool.
    inGoods->MoveAlong(Axis::y, MoveLocalY(inGoods->object, kSunkY, kSinkSeconds))
        .OnComplete(this, [this, inGoods, isTool] {
            if (!inGoods) return;
            if (!isTool) return inGoods->onInTrash();
            Uncount(inGoods);
            GameObjectPool::Instance()->MyDestory(inGoods->object);
        });
}

void Ho_MagicPotVessel::PlayLightAnim(bool isShowStar, std::optional<Color> lightColor) {
    const Color colour = lightColor.value_or(FromHsv(Random::Real(0, 1), kFlashSaturation, 1));
    const Ref<Object> flash = CopyInPlace(putLToAnimObj);
    for (const Ref<SpriteRenderer>& picture : flash->GetAllInChildren<SpriteRenderer>()) {
        // This replaces the alpha as well, so the fade does not start from whatever alpha the
        // picture had before.
        picture->color = colour;
        Fade(picture, 0, kFlashSeconds).Ease(InQuad);
    }
    if (const Ref<Particles> stars = flash->GetInChildren<Particles>(Hidden::Include)) {
        // Set either way, so that a reused copy does not keep the choice made for an earlier
        // flash.
        stars->object->SetActive(isShowStar);
    }
}

void Ho_MagicPotVessel::CreateSmokePS(Color lightColor) {
    const Ref<Object> smoke = CopyInPlace(smokeEffect);
    for (const Ref<Object>& part : smoke->ChildList()) {
        if (!Contains(part->name, "steam")) continue;
        if (const Ref<Particles> steam = part->Get<Particles>()) {
            // Only the hue follows the toy; the steam keeps its own alpha and so stays as thin as
            // it was designed.
            steam->startColor = {lightColor.r, lightColor.g, lightColor.b, steam->startColor.a};
        }
    }
}

Ref<Particles> Ho_MagicPotVessel::CreateStarPS() {
    const Ref<Particles> burst = CopyInPlace(starEffect)->GetInChildren<Particles>(Hidden::Include);
    if (burst && !starSprs.empty()) {
        // An effect without pictures gets one slot first, since index 0 would otherwise be out of
        // range.
        if (burst->sprites.empty()) burst->sprites.resize(1);
        burst->sprites[0] = Random::Pick(starSprs);
    }
    return burst;
}

void Ho_MagicPotVessel::CreatBottle() {
    const Template source = bottles_.GetRandomItem();
    if (!source) return;
    PlaySound(bottleSound);
    // The bottle starts 1.5 below the cauldron as its child, so the height of 0.65 it rises to is
    // measured from the cauldron.
    const Vec3 below = object->Position() - Vec3{0, kBottleBelow, 0};
    const Ref<Object> made = Spawn(source, below, object);
    const Ref<Goods> bottle = made->Get<Goods>();
    if (!bottle) return;
    bottle->SetCanDrag(false);
    bottle->MoveAlong(Axis::y, MoveLocalY(made, kBottleRisenY, kBottleRiseSeconds));
    // It drops before the cauldron even if the room is left meanwhile.
    const Ref<Object> floor = object->Parent();
    CoroutineHelper::Instance()->After(kBottleDropsAfter, [bottle, floor] {
        // The rise takes 1 second and this runs after 2, so the bottle hangs in place for about a
        // second before it can be dragged. Either object may be gone by then.
        if (!bottle || !floor) return;
        bottle->SetCanDrag(true);
        const float fall = Random::Real(kBottleLeastFall, kBottleMostFall);
        // With the floor object at y = -2, the bottle is aimed between -2.05 and -2.2, straight
        // below where it hangs.
        bottle->HitVessel(Vec2{bottle->object->Position().x, floor->Position().y - fall});
    });
}

void Ho_ToysGuoPs::Describe(Fields& fields) {
    Toys::Describe(fields);
    FIELDS(psObj, lightColor);
}

void Ho_ToysGuoPs::Start() {
    Toys::Start();
    onRebuildFin.Add(this, [this] {
        if (ChildPS()) ChildPS()->object->SetActive(true);
    });
}

void Ho_ToysGuoPs::RebuildReset() {
    Toys::RebuildReset();
    if (ChildPS()) ChildPS()->object->SetActive(false);
}

Ref<Particles> Ho_ToysGuoPs::ChildPS() {
    // The search includes hidden objects because RebuildReset may already have hidden the effect.
    // A failed search is not remembered and runs again on the next call.
    if (!childPS_) childPS_ = GetInChildren<Particles>(Hidden::Include);
    return childPS_;
}
