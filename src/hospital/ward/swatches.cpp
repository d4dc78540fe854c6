/*
 * Recolours the beds, floor and walls when a swatch is put into their vessel, and restores the
 * saved choice at the start. ColorTarget does the shared work on the layers its subclasses list: a
 * target picture, a temporary one for the former look, the set of looks, and the last look worn.
 * Added and Removed set these pictures, save the record and call Reveal, which plays the change
 * and then frees the vessel again. In a swatch's record, entry [0] tells whether it is owned and
 * entry [1] where it is applied, with 0 for nowhere.
 */
#include "hospital/ward/swatches.h"

#include "core/record/save_read_info.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/hospital.h"
#include "core/sound/sounds/interface.h"
#include "engine/content/require_fields.h"
#include "engine/tween/local_axis_moves.h"
#include "engine/tween/moves.h"
#include "services/analytics/my_flurry.h"

REGISTER(SeKuaiCtrl);
REGISTER(BfColorItem);
REGISTER(ChangeBedColorSp);
REGISTER(ChangeColorSp);

namespace {

constexpr float kRevealSeconds = 3;
constexpr int kColours = 5;
/// Two frames, after a swatch has taken its place on its peg.
constexpr int kSettleFrames = 2;

void SetMasked(const Ref<SpriteRenderer>& renderer, bool masked) {
    renderer->maskInteraction = masked ? MaskInteraction::Inside : MaskInteraction::None;
}

}  // namespace

// Reads the number after the first underscore, so a name ending in "_3" gives 3. A name without an
// underscore gives 0; text there that does not start with a number makes std::stoi throw.
int SwatchNumber(BfColorEnum swatch) {
    const std::string& name = EnumName(swatch);
    const size_t bar = name.find('_');
    return bar == std::string::npos ? 0 : std::stoi(name.substr(bar + 1));
}

bool IsSwatchOf(BfColorEnum swatch, std::string_view kind) {
    return EnumName(swatch).find(kind) != std::string::npos;
}

void SeKuaiCtrl::Describe(Fields& fields) {
    FIELDS(BedSeKuai, FloorSeKuai, WallSeKuai);
}

void SeKuaiCtrl::Check(Problems& problems) const {
    for (const auto* list : {&BedSeKuai, &FloorSeKuai, &WallSeKuai})
        problems.Require(list->size() == kColours, "needs five swatches of each kind");
}

// Whatever is neither Floor nor Wall is looked up among the bed swatches. Numbers start at 1 and
// list places at 0, so swatch 3 is list[2]; a number outside the list gives null.
Ref<Object> SeKuaiCtrl::Item(BfColorEnum swatch) const {
    const auto& list = IsSwatchOf(swatch, "Floor") ? FloorSeKuai : IsSwatchOf(swatch, "Wall") ? WallSeKuai : BedSeKuai;
    const int n = SwatchNumber(swatch);
    return n >= 1 && n <= int(list.size()) ? list[n - 1] : nullptr;
}

void BfColorItem::Describe(Fields& fields) {
    FIELDS(bfColorItem);
}

void BfColorItem::Start() {
    if (Record().BfColor[bfColorItem][0] == 0) object->SetActive(false);
}

void ColorTarget::Describe(Fields& fields) {
    FIELDS(ShowEffect, ShowEffectTargetY);
}

void ColorTarget::Check(Problems& problems) const {
    REQUIRE_FIELDS(ShowEffect);
    problems.RequireComponent<Vessel>();
}

void ColorTarget::Start() {
    ShowEffectInitPos = ShowEffect->LocalPosition();
    CurVessel = Get<Vessel>();
    // Layers() builds a new list on each call, so last has to refer to the owner's field for this
    // value to persist. It is read before InitColor, which may replace the sprite.
    for (const Layer& layer : Layers()) layer.last = layer.target->sprite;
    CurVessel->onChildAdded.Add(this, &ColorTarget::Added);
    CurVessel->onChildRemoved.Add(this, &ColorTarget::Removed);
    InitColor();
}

// Applies the first swatch of this kind whose saved mark is this target's own. The looks change at
// once, without a reveal; the swatch itself follows two frames later.
void ColorTarget::RestoreSwatch(std::string_view kind, const std::vector<Ref<Object>>& items) {
    for (const BfColorEnum swatch : EnumValues<BfColorEnum>()) {
        if (!IsSwatchOf(swatch, kind) || Record().BfColor[swatch][1] != AppliedMark()) continue;
        const int n = SwatchNumber(swatch);
        for (const Layer& layer : Layers()) layer.target->sprite = layer.sprites.at(n);
        // The swatch first settles on its peg in its own first frame; it is taken from there.
        const Ref<Goods> item = items.at(n - 1)->Get<Goods>();
        if (item) After(Frames(kSettleFrames), [this, item] { CurVessel->InVessel(item); });
        return;
    }
}

void ColorTarget::Added(Ref<Goods> swatch) {
    LogBeforeReveal();
    PlaySound(Sound::changColor);
    swatch->SetCanDrag(false);
    CurVessel->SetVesselCanUse(false);
    // MyLastGoods tells whether this swatch replaced another. It is cleared at once, so that the
    // next swatch on an empty peg isn't taken for a replacement.
    const bool pushedOut = bool(CurVessel->MyLastGoods);
    CurVessel->MyLastGoods = nullptr;
    const Ref<Goods> wearing = CurVessel->GetLastGoods();
    const std::string number = wearing ? wearing->object->name : "";
    // The look comes from the object's name, which must be a single digit from 1 to 5: "3" picks
    // sprites.at(3). With any other name n is -1 and the target keeps its picture.
    const int n = number.size() == 1 && number[0] >= '1' && number[0] <= '5' ? number[0] - '0' : -1;
    for (const Layer& layer : Layers()) {
        // If swatch 4 replaces swatch 2 and Removed has stored look 2 in last, the reveal goes
        // from look 2 to look 4. Without a replacement it starts from the plain look 0.
        layer.temp->sprite = pushedOut ? layer.last : layer.sprites.at(0);
        if (n > 0) layer.target->sprite = layer.sprites.at(n);
    }
    Save(swatch, AppliedMark());
    Reveal(swatch);
    LogAfterReveal();
}

void ColorTarget::Removed(Ref<Goods> swatch) {
    CurVessel->SetVesselCanUse(false);
    for (const Layer& layer : Layers()) {
        // The worn look must be copied before the next line overwrites the target with the plain
        // one.
        layer.temp->sprite = layer.last = layer.target->sprite;
        layer.target->sprite = layer.sprites.at(0);
    }
    Save(swatch, 0);
    Reveal(nullptr);
}

// Shows the former look in temp while the target is limited to the masked area, for the 3 seconds
// that ShowEffect travels. Callers shut the vessel first, and Added also stops the swatch from
// being dragged; the completion handler undoes both, so a reveal that never completes would leave
// them locked.
void ColorTarget::Reveal(Ref<Goods> swatch) {
    for (const Layer& layer : Layers()) {
        SetMasked(layer.target, true);
        layer.temp->object->SetActive(true);
    }
    ShowEffect->SetActive(true);
    // Each run starts from the position stored in Start, wherever the last one left the effect.
    ShowEffect->SetLocalPosition(ShowEffectInitPos);
    reveal_.Replace(MoveLocalY(ShowEffect, ShowEffectTargetY, kRevealSeconds).Ease(Linear))
        .OnComplete(this, [this, swatch] {
            for (const Layer& layer : Layers()) {
                SetMasked(layer.target, false);
                layer.temp->object->SetActive(false);
            }
            ShowEffect->SetActive(false);
            ShowEffect->SetLocalPosition(ShowEffectInitPos);
            CurVessel->SetVesselCanUse(true);
            if (swatch) swatch->SetCanDrag(true);
        });
}

void ColorTarget::Save(Ref<Goods> swatch, int mark) const {
    const Ref<BfColorItem> item = swatch->Get<BfColorItem>();
    // Goods without a BfColorItem can still change the look, but nothing is saved for them.
    if (!item) return;
    Record().BfColor[item->bfColorItem][1] = mark;
    SaveRecord();
}

void ChangeBedColorSp::Describe(Fields& fields) {
    ColorTarget::Describe(fields);
    FIELDS(BedIndex, ZhenTou, BeiZi, ChuangWei, ZhenTouSp, BeiZiSp, ChuangWeiSp, TempTargetZhentou, TempTargetBeizi,
           TempTargetChuangwei);
}

void ChangeBedColorSp::Check(Problems& problems) const {
    ColorTarget::Check(problems);
    REQUIRE_FIELDS(ZhenTou, BeiZi, ChuangWei, TempTargetZhentou, TempTargetBeizi, TempTargetChuangwei);
    problems.Require(BedIndex >= 1, "needs its BedIndex, from 1");
    // Index 0 is the plain look and 1 to 5 are the swatch numbers, hence one more look than there
    // are colours.
    for (const auto* list : {&ZhenTouSp, &BeiZiSp, &ChuangWeiSp})
        problems.Require(list->size() == kColours + 1, "needs six looks of each piece, the plain one first");
}

std::vector<ColorTarget::Layer> ChangeBedColorSp::Layers() {
    return {{ZhenTou, TempTargetZhentou, ZhenTouSp, LastZhenTouSprite},
            {BeiZi, TempTargetBeizi, BeiZiSp, LastBeiZiSprite},
            {ChuangWei, TempTargetChuangwei, ChuangWeiSp, LastChuangWeiSprite}};
}

void ChangeBedColorSp::InitColor() {
    RestoreSwatch("Bed", SeKuaiCtrl::Instance()->BedSeKuai);
}

void ChangeBedColorSp::LogBeforeReveal() {
    MyFlurry::LogEvent("病房给病床换色的次数");
}

void ChangeColorSp::Describe(Fields& fields) {
    ColorTarget::Describe(fields);
    FIELDS(TargetSp, TempTarget, ColorSp);
}

void ChangeColorSp::Check(Problems& problems) const {
    ColorTarget::Check(problems);
    REQUIRE_FIELDS(TargetSp, TempTarget);
    problems.Require(ColorSp.size() == kColours + 1, "needs six looks, the plain one first");
}

std::vector<ColorTarget::Layer> ChangeColorSp::Layers() {
    return {{TargetSp, TempTarget, ColorSp, LastSprite}};
}

// The object must be named exactly "Floor" or "Wall": under another name no saved colour is
// restored, and LogAfterReveal logs nothing.
void ChangeColorSp::InitColor() {
    const std::string& name = object->name;
    if (name == "Floor") RestoreSwatch("Floor", SeKuaiCtrl::Instance()->FloorSeKuai);
    if (name == "Wall") RestoreSwatch("Wall", SeKuaiCtrl::Instance()->WallSeKuai);
}

void ChangeColorSp::LogAfterReveal() {
    const std::string& name = object->name;
    if (name == "Wall") MyFlurry::LogEvent("病房给壁纸换色的次数");
    if (name == "Floor") MyFlurry::LogEvent("病房给地板换色的次数");
}
