/*
 * Turns a patient laid in the bed into a request for food and rewards the right meal with a colour
 * swatch. Adding a patient picks a food, opens the bubble and sets a callback on the patient's
 * mouth; that callback compares what was eaten with the request. A match or the patient's leaving
 * detaches the callback and closes the bubble. The flag haveRen marks a request as open, and
 * FixedUpdate drops it once the bed is empty.
 */
#include "hospital/ward/food_bed.h"

#include "characters/body/mouth.h"
#include "characters/special_character.h"
#include "core/record/save_read_info.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/hospital.h"
#include "core/sound/sounds/interface.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/tween/grow_and_shrink.h"
#include "engine/tween/moves.h"
#include "engine/tween/shaped_scales.h"
#include "hospital/ward/swatches.h"
#include "interaction/food/food_title.h"
#include "interaction/vessels/seats.h"
#include "services/analytics/my_flurry.h"

REGISTER(BedNeedVessel);

namespace {

// The order must match the pictures under NeedGoods, since one index serves both. Check compares
// only the counts. The strings are also matched exactly against FoodTitle::foodName.
const std::vector<std::string> kFoods{"芒果果酱", "草莓果酱", "玉米卷", "草莓冰淇淋", "热狗", "葡萄", "橘子", "苹果"};
constexpr float kBubbleDelay = 0.3f;
constexpr float kBubbleOpenSeconds = 0.5f;
constexpr float kBubbleCloseSeconds = 0.3f;
/// Where an earned swatch falls, to the right of the bed.
constexpr float kSwatchAside = 1.5f;

}  // namespace

void BedNeedVessel::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(NeedGoods, Displayer);
}

void BedNeedVessel::Reset() {
    Mytitle = _MyTitleEnum::justCharacter;
    UseSinglePlaceDefaults();
}

void BedNeedVessel::Check(Problems& problems) const {
    Vessel::Check(problems);
    REQUIRE_FIELDS(NeedGoods, Displayer);
    if (NeedGoods) problems.Require(NeedGoods->ChildCount() == int(kFoods.size()), "needs a picture for each food");
}

void BedNeedVessel::Start() {
    Vessel::Start();
    FoodNeed = kFoods;
    onChildAddedFin.Add(this, &BedNeedVessel::AskForFood);
    onChildRemoved.Add(this, &BedNeedVessel::HideQiPao);
}

void BedNeedVessel::HowDoInVessel(Ref<Goods> inGoods, Vec3) {
    LayInBed(this, inGoods);
}

// A patient with a Character_Spine, or without a "Mouth" object that carries a CharaMouthVessel,
// lies here without asking.
void BedNeedVessel::AskForFood(Ref<Goods> patient) {
    if (patient->Get<Character_Spine>()) return;
    const Ref<Object> mouth = patient->object->Find("Mouth");
    if (!mouth || !mouth->Get<CharaMouthVessel>()) return;
    haveRen = true;
    // The upper bound is exclusive: eight foods give 0 to 7.
    CurIndex = Random::Int(0, int(FoodNeed.size()));
    NeedGoods->Child(CurIndex)->SetActive(true);
    // The x scale ends at -1, so the open bubble is mirrored. With the delay it is fully open
    // after 0.8 seconds.
    tween1.Replace(ScaleX(NeedGoods, -1, kBubbleOpenSeconds).Delay(kBubbleDelay));
    tween2.Replace(ScaleY(NeedGoods, 1, kBubbleOpenSeconds).Delay(kBubbleDelay));
    PlaySound(Sound::headNeed);
    Displayer->Loop("dong");
    curMouthVessel = mouth->Get<CharaMouthVessel>();
    curMouthVessel->SetEatCompleteCallback({this, &BedNeedVessel::EatComplete});
}

void BedNeedVessel::EatComplete(Ref<Goods> inGoods) {
    // A patient who went to the tray with a change of rooms keeps the callback: only food eaten here counts.
    const Ref<Goods> patient = curMouthVessel ? curMouthVessel->GetInParent<Goods>() : nullptr;
    if (!haveRen || !patient || !Contains(Contents(), patient)) return;
    const Ref<FoodTitle> title = inGoods->Get<FoodTitle>();
    // A wrong or untitled food leaves the request, the bubble and the callback as they are, so the
    // patient can try again.
    if (!title || title->foodName != FoodNeed[CurIndex]) return;
    MyFlurry::LogEvent("病房满足病床病人需求的次数");
    PlaySound(Sound::needDone);
    // Cleared before the reward, so further food cannot earn a second swatch for the same request.
    haveRen = false;
    HideQiPao(inGoods);
    GiveColor();
}

void BedNeedVessel::HideQiPao(Ref<Goods>) {
    if (curMouthVessel) curMouthVessel->SetEatCompleteCallback({});
    // Forgotten, so that a later patient's leaving cannot clear the callback that another bed has given it.
    curMouthVessel = nullptr;
    CloseBubble();
}

void BedNeedVessel::CloseBubble() {
    Displayer->Loop("moren");
    // Both opening tweens must end first; one still running or waiting out its delay would scale
    // the bubble up against the shrinking.
    tween1.Kill();
    tween2.Kill();
    NeedGoods->Child(CurIndex)->SetActive(false);
    ShrinkAway(NeedGoods, kBubbleCloseSeconds);
}

void BedNeedVessel::FixedUpdate() {
    if (!haveRen || itemCount > 0) return;
    haveRen = false;
    CloseBubble();
}

// Entry [0] of a swatch's record is 0 until it is earned. The first unearned swatch in a shuffled
// list is given, so a meal earns at most one, and none when all are owned.
void BedNeedVessel::GiveColor() {
    std::vector<BfColorEnum> swatches;
    for (const BfColorEnum swatch : EnumValues<BfColorEnum>())
        if (swatch != BfColorEnum::none) swatches.push_back(swatch);
    for (const BfColorEnum swatch : RandomSort(swatches)) {
        if (Record().BfColor[swatch][0] != 0) continue;
        // Recorded before the item is activated, because BfColorItem::Start hides a swatch whose
        // entry is still 0.
        Record().BfColor[swatch][0] = 1;
        SaveRecord();
        const Ref<Object> item = SeKuaiCtrl::Instance()->Item(swatch);
        if (!item) return;
        const Vec3 at = item->Position();
        // Only x changes: a bed at x = 4 puts the swatch at 5.5, at its former height and depth.
        item->SetPosition({object->Position().x + kSwatchAside, at.y, at.z});
        After(Frames(1), [item] {
            item->SetActive(true);
            if (const Ref<Goods> goods = item->Get<Goods>()) goods->HitVessel();
        });
        return;
    }
}
