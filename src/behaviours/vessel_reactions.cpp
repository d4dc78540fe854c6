/*
 * Reactions to items that enter or leave a Vessel. Some are components that subscribe to the
 * events of a vessel, and turn them into a blocked button, a sound or an event of their own. The
 * others are vessels themselves, which start the base class first and then hook into their own
 * events to change the scale, angle or look of the item.
 */
#include "behaviours/vessel_reactions.h"

#include "behaviours/small_toys.h"
#include "engine/content/require_fields.h"
#include "engine/physics/collider.h"
#include "interaction/tap_target.h"

REGISTER(ToiletChair);
REGISTER(EnterVesselPlaySound);
REGISTER(CustomTitle);
REGISTER(CustomTitleTarget);
REGISTER(VesselGoodsScale);
REGISTER(JiaZhiVessel);
REGISTER(JiaZhiPutVessel);

namespace {

// The drawing order that a prosthesis gets while it sits on a limb.
constexpr int kProsthesisOrder = -5;

}  // namespace

void ToiletChair::Check(Problems& problems) const {
    problems.RequireComponent<Vessel>();
    problems.Require(bool(GetInParent<MyCollButton>()), "needs a MyCollButton on or above it");
}

void ToiletChair::Start() {
    const Ref<MyCollButton> myCollButton = GetInParent<MyCollButton>();
    // The button is looked up once in Start, and both handlers keep that reference. A removal sets
    // canClick to true whatever it was before the item came.
    Get<Vessel>()->onChildAdded.Add(this, [myCollButton] { myCollButton->canClick = false; });
    Get<Vessel>()->onChildRemoved.Add(this, [myCollButton] { myCollButton->canClick = true; });
}

void EnterVesselPlaySound::Describe(Fields& fields) {
    FIELDS(vessel, sound);
}

void EnterVesselPlaySound::Check(Problems& problems) const {
    REQUIRE_FIELDS(vessel);
}

void EnterVesselPlaySound::Start() {
    vessel->onChildAdded.Add(this, [this] { PlaySound(sound); });
}

void CustomTitleTarget::Describe(Fields& fields) {
    CustomTitle::Describe(fields);
    FIELDS(isTitleIn);
}

void CustomTitleTarget::Check(Problems& problems) const {
    problems.RequireComponent<MyTitle>();
}

void CustomTitleTarget::Start() {
    Get<MyTitle>()->onChildAdded.Add(this, [this](Ref<Goods> item) { Report(item, true); });
    Get<MyTitle>()->onChildRemoved.Add(this, [this](Ref<Goods> item) { Report(item, false); });
}

// An item without a CustomTitle, or with another title, is passed over in silence. The title to
// compare with is the one that this class inherits, so target and item are both set up through the
// same field.
void CustomTitleTarget::Report(Ref<Goods> item, bool isIn) const {
    const Ref<CustomTitle> title = item->Get<CustomTitle>();
    if (title && title->thisTitle == thisTitle) isTitleIn(isIn);
}

void VesselGoodsScale::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(scaleValue);
}

void VesselGoodsScale::Start() {
    Vessel::Start();
    onChildAdded.Add(this, &VesselGoodsScale::Shrink);
}

void VesselGoodsScale::Shrink(Ref<Goods> item) {
    const Vec2 room = this_Coll2D()->size, needed = item->this_Coll2D()->size;
    // A toy takes its own scale even when it would fit. Other items shrink if they exceed the room
    // in either direction: in a room of 2 by 2, an item of 3 by 1 goes to scaleValue and one of 2
    // by 2 keeps its size.
    if (const auto toy = item.As<ToysScale>()) {
        item->ScaleTo(Vec3::All(toy->ToyScale), toy->ToyScale);
    } else if (needed.x > room.x || needed.y > room.y) {
        item->ScaleTo(Vec3::All(scaleValue), scaleValue);
    }
}

void JiaZhiVessel::Start() {
    Vessel::Start();
    onChildAddedFin.Add(this, &JiaZhiVessel::Fit);
    onChildRemoved.Add(this, [this] { ShowLimb(true); });
}

void JiaZhiVessel::Fit(Ref<Goods> item) {
    const Ref<ToysJiaZhi> prosthesis = item.As<ToysJiaZhi>();
    if (!prosthesis) return;
    ShowLimb(false);
    prosthesis->Get<SpriteRenderer>()->order = kProsthesisOrder;
    // The stored x scale is for a left limb, and any name that doesn't begin with a capital L gets
    // the mirror image: 0.8 becomes -0.8.
    const float facing = HandName().starts_with('L') ? 1 : -1;
    prosthesis->object->SetLocalScale({facing * prosthesis->InitLeftScaleX, 1, 1});
}

void JiaZhiVessel::ShowLimb(bool shown) const {
    // Only the picture turns transparent; the object stays active, as this vessel sits on it. The
    // colour is replaced as a whole, so a tint on the limb would be lost.
    Get<SpriteRenderer>()->color = Color::White().WithAlpha(shown ? 1 : 0);
}

void JiaZhiPutVessel::Start() {
    Vessel::Start();
    onChildAddedFin.Add(this, [](Ref<Goods> item) {
        // Other items keep the angle at which they arrive.
        if (const auto prosthesis = item.As<ToysJiaZhi>()) prosthesis->TurnLocalTo(prosthesis->InitPutRotationZ, 0);
    });
}
