/*
 * Running taps that fill cups held under the stream and raise the water in a basin. RunningTap
 * holds the shared part: OpenWater starts the particles and an endless sampling routine, and
 * CloseWater ends both. The two buttons differ in SwitchWater, which decides when the water runs,
 * and in Fill, which decides what cups are accepted. The flag waterOpen is shared by all of this,
 * and has to be changed through OpenWater and CloseWater to stay in step with the routine.
 */
#include "behaviours/water_taps.h"

#include "behaviours/tap_motion.h"
#include "core/sound/sounds/shared.h"
#include "engine/content/require_fields.h"
#include "engine/physics/collider.h"
#include "engine/tween/shaped_scales.h"
#include "interaction/food/cup.h"
#include "interaction/hit_sth.h"
#include "interaction/vessels/holders.h"

REGISTER(XPoolBtn);
REGISTER(XCoffeePoolBtn);

namespace {

constexpr float kSampleSeconds = 0.5f;
constexpr float kRiseDelay = 0.6f;
constexpr float kRiseSeconds = 1;

}  // namespace

void RunningTap::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(Water, initScaleY, WaterPar, waterName, foodEnum, dragSoundType);
}

void RunningTap::Check(Problems& problems) const {
    REQUIRE_FIELDS(Water, WaterPar);
    problems.RequireChildren({"WaterColl"});
}

void RunningTap::Start() {
    MyCollButton::Start();
    // Taps work the water only on an object named "Pool"; under another name it has to be switched
    // by other means, such as SetOpen.
    if (Name() == "Pool") OnMouseClick.Add(this, &RunningTap::SwitchWater);
}

void RunningTap::OnEnable() {
    // A tap that was running when it was hidden takes up its stream again; OpenWater would do
    // nothing here, as waterOpen is still true.
    if (waterOpen) StartStream();
}

void RunningTap::OpenWater() {
    // The flag is set and tested in one step, so opening a running tap doesn't start a second
    // sampling routine.
    if (!std::exchange(waterOpen, true)) StartStream();
}

void RunningTap::StartStream() {
    WaterPar->Play();
    Run(AddWater());
}

void RunningTap::CloseWater() {
    waterOpen = false;
    WaterPar->Stop();
    StopAllRoutines();
}

Routine RunningTap::AddWater() {
    std::vector<Ref<Collider>> before;
    while (true) {
        const auto underStream = HitSth::_HitSthOnDrag(Child("WaterColl")->Get<Collider>(), {foodEnum});
        for (const Ref<Collider>& item : underStream) {
            const Ref<Cup> cup = item->Get<Cup>();
            // A cup has to be found in two samples in a row, half a second apart, so one that is
            // merely dragged through the stream isn't filled.
            if (cup && cup->isEmpty && Contains(before, item)) Fill(cup);
        }
        before = underStream;

        if (Water->LocalScale().y == 0) {
            After(kRiseDelay, [this] {
                // The delay is longer than the sampling step, so samples at 0 and 0.5 seconds both
                // get here. The first starts the rise at 0.6, and the second finds the water
                // already up at 1.1 and leaves it alone.
                if (Water->LocalScale().y == 0) ScaleY(Water, initScaleY, kRiseSeconds);
            });
        }
        co_await Seconds(kSampleSeconds);
    }
}

void XPoolBtn::Start() {
    RunningTap::Start();
    // The plug takes no taps of its own here; SwitchWater drains the basin through it when the tap
    // is shut.
    if (const Ref<Object> plug = Child("WaterClick")) plug->Get<WaterClick>()->canClick = false;
}

void XPoolBtn::SwitchWater() {
    if (waterOpen) {
        if (const Ref<Object> plug = Child("WaterClick")) plug->Get<WaterClick>()->ClearWater();
        CloseWater();
        sourceItem.Stop();
    } else {
        OpenWater();
        sourceItem = PlaySoundAt(dragSoundType, object->XY());
    }
    // This comes last because it reads the new value of waterOpen.
    WetContents();
}

void XPoolBtn::WetContents() const {
    const Ref<Object> waterPool = Child("WaterPool");
    if (!waterPool) return;
    const Ref<WaterVessel> pool = waterPool->Get<WaterVessel>();
    for (const Ref<Goods>& item : pool->Contents()) {
        if (waterOpen) {
            // The water line is worked out for each item from its resting place in the vessel, and
            // handed on as a world height.
            const Vec3 surface = waterPool->ToWorld(pool->GetEndPosInVessel(item, item->object->Position()));
            WaterVessel::SetWaterMat(item, pool->maskColor, pool->blendAlpha, surface.y);
        } else {
            WaterVessel::SetDefMat(item);
        }
    }
}

void XPoolBtn::Fill(Ref<Cup> cup) {
    // Either kind of cup will do, but what goes in is this tap's own waterName.
    if (!cup->CanAddWater("water") && !cup->CanAddWater("milk")) return;
    PlaySound(Sound::addCoffee);
    cup->ChangeCupState(waterName, false);
}

void XCoffeePoolBtn::Describe(Fields& fields) {
    RunningTap::Describe(fields);
    FIELDS(rmbVessel, MoneyPao, coffeeCupVessel);
}

void XCoffeePoolBtn::Check(Problems& problems) const {
    RunningTap::Check(problems);
    REQUIRE_FIELDS(rmbVessel, MoneyPao, coffeeCupVessel);
}

void XCoffeePoolBtn::Start() {
    RunningTap::Start();
    rmbVessel->OpenFunc.Add(this, &XCoffeePoolBtn::SetOpen);
    coffeeCupVessel->OpenFunc.Add(this, &XCoffeePoolBtn::SetOpen);
}

void XCoffeePoolBtn::SetOpen(bool isOpend) {
    isOpen = isOpend;
    // A report of true goes through SwitchWater, so it shuts the tap if the water is already
    // running.
    isOpen ? SwitchWater() : CloseWater();
}

void XCoffeePoolBtn::SwitchWater() {
    if (!isOpen) return;
    if (waterOpen) {
        // With this cleared, further taps do nothing until one of the two vessels reports open
        // again.
        isOpen = false;
        CloseWater();
        sourceItem.Stop();
    } else {
        MoneyPao->Hide();
        OpenWater();
        sourceItem = PlaySound(dragSoundType);
    }
}

void XCoffeePoolBtn::CloseWater() {
    // This has to be tested before the base class clears waterOpen. MoneyPao was hidden on
    // opening, and closing a tap that is already shut leaves it alone.
    if (waterOpen) MoneyPao->Show();
    RunningTap::CloseWater();
}

void XCoffeePoolBtn::Fill(Ref<Cup> cup) {
    // A cup that lies in no vessel has a null parentVessel, so that is tested before its name.
    const bool inHolder = cup->parentVessel && cup->parentVessel->Name() == "CoffeeCupVessel";
    if (!inHolder || !cup->CanAddWater("coffee")) return;
    PlaySound(Sound::addCoffee);
    cup->ChangeCupState(waterName, true);
}
