/*
 * Runs a baby's face and the slots around it. Cot and mouth answer their child events by calling
 * PlayFaceAnim on the baby, which keeps at most one pending return to "moren". The clothes slot
 * leaves the face alone and switches how a piece sorts and whether it can be touched.
 */
#include "hospital/obstetrics/baby.h"

#include <array>

#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "core/sound/sounds/specialists.h"
#include "engine/base/random.h"
#include "engine/graphics/sorting_group.h"
#include "engine/rig/rig.h"
#include "services/analytics/my_flurry.h"

REGISTER(CharaBaoBao);
REGISTER(BabyBedVessel);
REGISTER(BabyMouthVessel);
REGISTER(BaobaoClothesVessel);
REGISTER(BaoBaoCloth);

namespace {

constexpr std::string_view kMoren = "moren";
constexpr std::array kCries{Sound::dragBaby1, Sound::dragBaby2, Sound::dragBaby3,
                            Sound::dragBaby4, Sound::dragBaby5, Sound::dragBaby6};

// Empty for goods that are not a baby, so callers test the result before using it.
Ref<CharaBaoBao> BabyOf(Ref<Goods> goods) {
    return goods.As<CharaBaoBao>();
}

}  // namespace

void CharaBaoBao::Awake() {
    Toys::Awake();
    BabyHeadSpine = Child("BabyHead")->Get<Rig>();
}

void CharaBaoBao::Check(Problems& problems) const {
    Toys::Check(problems);
    // Awake reads the face from this child without a test, so a baby lacking it has to be reported
    // here.
    problems.RequireChildren({"BabyHead"});
}

void CharaBaoBao::MouseDown() {
    Toys::MouseDown();
    PlaySound(Random::Pick(kCries));
    PlayFaceAnim("ku");
}

float CharaBaoBao::PlayFaceAnim(const std::string& animNBame, bool) {
    // A return still pending from the previous face would otherwise cut into the new one: after a
    // 3 second face, another begun at second 2 would be replaced at second 3.
    backToMoren_.Stop();
    if (animNBame == kMoren) {
        BabyHeadSpine->Queue(kMoren, Random::Real(kMorenMinDelay, kMorenMaxDelay)).Times(0);
    } else {
        BabyHeadSpine->PlayOnce(animNBame);
        backToMoren_ = After(BabyHeadSpine->ClipLength(animNBame), [this] { BabyHeadSpine->Loop(kMoren); });
    }
    return BabyHeadSpine->ClipLength(animNBame);
}

void BabyBedVessel::Reset() {
    Bed_Vessel::Reset();
    Mytitle = _MyTitleEnum::baby;
}

void BabyBedVessel::Start() {
    Bed_Vessel::Start();
    onChildAdded.Add(this, [](Ref<Goods> goods) {
        if (const Ref<CharaBaoBao> baby = BabyOf(goods)) baby->PlayFaceAnim("shui");
    });
    onChildRemoved.Add(this, [](Ref<Goods> goods) {
        if (const Ref<CharaBaoBao> baby = BabyOf(goods)) baby->PlayFaceAnim(std::string(kMoren));
    });
}

void BabyMouthVessel::Start() {
    Trash::Start();
    onChildAdded.Add(this, [this](Ref<Goods>) {
        // Parented to the room, so the puff stays where the feeding took place; the clothes puff
        // hangs on the slot's parent instead and moves along with it.
        Spawn(MyGlobal::Smoke_Food(), object->Position(), MyGlobal::Instance()->ActiveScene_Tf());
        if (const Ref<CharaBaoBao> baby = object->Parent()->Get<CharaBaoBao>()) baby->PlayFaceAnim("chi");
    });
}

void BaobaoClothesVessel::Start() {
    Vessel::Start();
    onChildAdded.Add(this, [this](Ref<Goods>) {
        MyFlurry::LogEvent("妇产科给宝宝换装的次数");
        Spawn(MyGlobal::BabySmoke_Effect(), object->Position(), object->Parent());
    });
    onChildAddedFin.Add(this, [](Ref<Goods> piece) { Wear(piece, true); });
    onChildRemoved.Add(this, [](Ref<Goods> piece) { Wear(piece, false); });
}

void BaobaoClothesVessel::Wear(Ref<Goods> piece, bool worn) {
    if (const Ref<SortingGroup> group = piece->Get<SortingGroup>()) group->SetEnabled(!worn);
    if (piece.As<BaoBaoCloth>()) piece->canTouch = !worn;
}

void BaobaoClothesVessel::OutGoodsMove(Ref<Goods> lastTfGoods) {
    // Set ahead of the base call, so that the new target is in place when the piece is moved. A
    // slot at (3, 1) sends it to (1.8, 1).
    endPos = {object->XY() - Vec2(kTakenOffAside, 0), 0};
    Vessel::OutGoodsMove(lastTfGoods);
}
