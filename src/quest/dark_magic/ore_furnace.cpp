/*
 * Turns a piece of ore dropped into oreVessel into a doll of its colour, then sends the ore home.
 * Start hooks StartBurnOre to the vessel's event, and StartBurnOre draws a picture, locks the
 * vessel and sets timers for the fire, the swap and the ore's return. Meanwhile FitFireToBone
 * keeps the fire on the dragon's bone until the firing clip completes. The timers share the
 * vessel, the ore and the doll, so the order of the delays matters.
 */
#include "quest/dark_magic/ore_furnace.h"

#include <algorithm>

#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "core/sound/sound.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "interaction/goods.h"

REGISTER(DM_BurnOre);
REGISTER(DM_Ore);

namespace {

// The fire, doll and fire-out delays count from the drop. kOreBackSeconds starts only when the
// doll appears, so the ore returns 1.3 + 2 = 3.3 seconds after the drop.
constexpr float kFadeSeconds = 0.2f, kFireSeconds = 0.6f, kDollSeconds = 1.3f, kFireOutSeconds = 1.6f;
constexpr float kOreBackSeconds = 2;
/// Where a doll waits, out of sight, until the furnace gives it.
constexpr Vec3 kAway{0, 50, 0};
constexpr std::string_view kFiring = "dianji", kIdle = "huandong", kFireBone = "sai";

/// The colour that a doll picture's name gives as its second part ("doll_gold_1"), if any.
std::optional<DM_BurnOre::OreColorType> ColourOf(const Sprite& picture) {
    std::string_view id = picture.Name();
    // Drops everything up to the first "#", so "sheet#doll_gold_1" is read as "doll_gold_1".
    if (const size_t sheet = id.find('#'); sheet != std::string_view::npos) id.remove_prefix(sheet + 1);
    const size_t first = id.find('_');
    if (first == std::string_view::npos) return std::nullopt;
    std::string_view colour = id.substr(first + 1);
    // Cuts "gold_1" down to "gold". Without a second "_" the whole rest is the colour, so
    // "doll_gold" works too.
    colour = colour.substr(0, colour.find('_'));
    const auto value = NamesOf(DM_BurnOre::OreColorType{}).ValueOf(colour);
    if (!value) return std::nullopt;
    return DM_BurnOre::OreColorType(*value);
}

}  // namespace

void DM_BurnOre::Describe(Fields& fields) {
    FIELDS(oreVessel, dragonUAC, fireEffect, modelDoll, allDollSprs, burnSound, dollSound);
}

void DM_BurnOre::Check(Problems& problems) const {
    REQUIRE_FIELDS(oreVessel, dragonUAC, fireEffect, modelDoll);
    dragonUAC->RequireClips(problems, {std::string(kFiring), std::string(kIdle)});
}

void DM_BurnOre::Start() {
    fireEmission = fireEffect->GetInChildren<Particles>(Hidden::Include);
    // The rate is kept because each firing ends by setting it to 0, and the next one needs the
    // starting value back.
    if (fireEmission) fireStartRate = fireEmission->rate;
    oreVessel->onChildAddedFin.Add(this, &DM_BurnOre::StartBurnOre);
    dragonUAC->onComplete.Add(this, [this](const std::string& clip) {
        // Other clips can complete as well; only the end of the firing clip stops the bone routine
        // and brings back the idle clip.
        if (clip != kFiring) return;
        fitPosCoro.Stop();
        dragonUAC->Play(kIdle).FadeIn(kFadeSeconds);
    });
}

const DM_BurnOre::DollPictures& DM_BurnOre::AllDollsDic() {
    // The pictures are sorted by colour on first use. Pictures whose names give no known colour
    // are left out, though they keep their index in allDollSprs.
    if (std::ranges::all_of(dollsDic_, &std::vector<Sprite>::empty)) {
        for (const Sprite& picture : allDollSprs) {
            if (const auto colour = ColourOf(picture)) dollsDic_[int(*colour)].push_back(picture);
        }
    }
    return dollsDic_;
}

Sprite DM_BurnOre::GetDollSpr_Random(OreColorType colorType) {
    return bags_[int(colorType)].Next(AllDollsDic()[int(colorType)]);
}

Ref<Goods> DM_BurnOre::MakeDoll(const Sprite& picture, Vec3 position, Ref<Object> parent) const {
    const Ref<Object> made = Spawn(modelDoll, position, parent);
    made->Get<SpriteRenderer>()->sprite = picture;
    // For a picture 2 wide and 3 high, e is (1, 1.5): the box is 2 by 3 and its centre is raised
    // by 1.5, so it spans heights 0 to 3.
    const Vec2 e = picture.Size() / 2;
    const Ref<Collider> box = made->Get<Collider>();
    box->offset = {0, e.y};
    box->size = e * 2;
    return made->Get<Goods>();
}

int DM_BurnOre::DollIndex(const Sprite& picture) const {
    if (!picture) return -1;
    const auto found = std::ranges::find(allDollSprs, picture);
    return found == allDollSprs.end() ? -1 : int(found - allDollSprs.begin());
}

void DM_BurnOre::StartBurnOre(Ref<Goods> item) {
    const Ref<DM_Ore> ore = item->Get<DM_Ore>();
    // The event reports whatever lands in the vessel, so goods without a DM_Ore component are left
    // alone.
    if (!ore) return;
    const Sprite picture = GetDollSpr_Random(ore->colorType);
    // A colour without pictures makes no doll: the ore simply goes home, and the furnace waits for the next.
    if (!picture) {
        item->RebuildAndInVessel();
        return;
    }
    // Vessel and ore stay locked until the swap, so neither can be used for something else while
    // the timers hold on to them.
    oreVessel->SetVesselCanUse(false);
    item->SetCanDrag(false);
    const Ref<Goods> doll = MakeDoll(picture, kAway, item->object->Parent());
    doll->SetCanDrag(false);
    dragonUAC->Play(kFiring).Times(1).FadeIn(kFadeSeconds);
    PlaySound(burnSound);
    // FitFireToBone never returns by itself, so an earlier run is stopped before its handle is
    // replaced.
    fitPosCoro.Stop();
    fitPosCoro = Run(FitFireToBone());
    After(kFireSeconds, [this] {
        fireEffect->SetActive(true);
        if (fireEmission) fireEmission->rate = fireStartRate;
    });
    After(kDollSeconds, [this, item, doll] {
        doll->object->SetPosition(item->object->Position());
        doll->SetCanDrag(true);
        // The ore leaves the vessel and is hidden before the doll takes its place.
        item->OutVessel(true);
        item->object->SetActive(false);
        oreVessel->InVessel(doll);
        oreVessel->SetVesselCanUse(true);
        Spawn(MyGlobal::Smoke_Food(), {doll->Bounds().Center(), 0}, oreVessel->object->Parent());
        PlaySound(dollSound);
        After(kOreBackSeconds, [item] {
            item->object->SetActive(true);
            item->RebuildAndInVessel();
            item->SetCanDrag(true);
        });
    });
    After(kFireOutSeconds, [this] {
        // Only the emission stops here; fireEffect itself stays active.
        if (fireEmission) fireEmission->rate = 0;
    });
}

Routine DM_BurnOre::FitFireToBone() {
    for (;;) {
        fireEffect->SetPosition({dragonUAC->BonePosition(kFireBone), dragonUAC->object->LocalPosition().z});
        co_await NextFrame();
    }
}

void DM_Ore::Describe(Fields& fields) {
    FIELDS(colorType);
}
