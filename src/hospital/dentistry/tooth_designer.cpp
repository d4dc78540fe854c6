/*
 * Lets a child design a set of teeth and take away a copy to wear. InitTooth must run first: it
 * fills CurToothList and connects slots, shapes, swatches and the confirm button. A slot tap sets
 * CurSelectIndex, and later taps on shapes or swatches change the tooth in that slot. A swatch
 * passes its finger to the carousel, and raises selectFunc on release if the finger is still on
 * it. Confirm puts the highlights out and copies the design into the room.
 */
#include "hospital/dentistry/tooth_designer.h"

#include <array>

#include "characters/dressing/headwear.h"
#include "core/camera/scene_property.h"
#include "core/game_object_pool.h"
#include "core/rooms/my_global.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/specialists.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/tween/scales.h"
#include "engine/tween/shaped_scales.h"
#include "hospital/ward/colour_carousel.h"
#include "services/analytics/my_flurry.h"

REGISTER(DiySelectColorBtn);
REGISTER(DiyToothCtrl);

namespace {

constexpr float kConfirmSwell = 1.2f, kConfirmSwellSeconds = 0.2f, kConfirmBackSeconds = 0.1f;
/// The finished mouth piece lies in the room at this size; worn, it shrinks further to fit a mouth.
constexpr float kPieceScale = 0.27f;
/// A changed tooth hops, so that the child sees which one took the change.
constexpr float kPopScale = 1.15f, kPopSeconds = 0.12f;

/// The tooth pictures of the four shapes, by the ends of their names.
constexpr std::array<std::string_view, 4> kShapePictures{"Yake_1_1", "Yake_2_1", "Yake_3_1", "Yake_4_1"};
/// What each swatch name does: a paint of `Colors` or a pattern of `AllTextures`.
struct SwatchAction {
    std::string_view name;
    // One of the two is set in each entry; -1 marks the other as unused.
    int colour = -1, pattern = -1;
};
// The numbers are indexes, so Colors and AllTextures must be filled in this order: tex2 is
// AllTextures[1].
constexpr std::array<SwatchAction, 10> kSwatches{{{"red", 0},
                                                  {"orange", 1},
                                                  {"yellow", 2},
                                                  {"green", 3},
                                                  {"lightblue", 4},
                                                  {"blue", 5},
                                                  {"purple", 6},
                                                  {"tex1", -1, 0},
                                                  {"tex2", -1, 1},
                                                  {"tex3", -1, 2}}};

Vec2 FingerInWorld() {
    return SceneProperty::Instance()->MainCam()->ScreenToWorld(Input::PointerPosition());
}

}  // namespace

void MyColors::Describe(Fields& fields) {
    FIELDS(name, color);
}

void MyTex::Describe(Fields& fields) {
    FIELDS(name, texs);
}

void DiySelectColorBtn::Start() {
    // The swatch must be a direct child of the carousel, since only the parent is asked.
    scrollColorView = object->Parent()->Get<ScrollColorView>();
}

void DiySelectColorBtn::Update() {
    // Only what shows in the carousel's window answers a finger.
    const Ref<Collider> window = scrollColorView ? scrollColorView->Get<Collider>() : nullptr;
    if (window) Get<Collider>()->SetEnabled(window->Contains(object->XY()));
}

// A finger on a swatch swipes the carousel just as one on the strip does.
void DiySelectColorBtn::OnMouseDown() {
    scrollColorView->OnMouseDown();
}

void DiySelectColorBtn::OnMouseDrag() {
    scrollColorView->OnMouseDrag();
}

void DiySelectColorBtn::OnMouseUp() {
    scrollColorView->OnMouseUp();
    for (const Ref<Collider>& hit : Physics::AtPoint(FingerInWorld())) {
        // The match is by name, so a release away from the swatch picks nothing. Returning at the
        // first match raises the event once.
        if (hit->object->name == object->name) return selectFunc();
    }
}

void DiySelectColorBtn::OnMouseCancel() {
    // Ends the swipe like a release, but without choosing a colour.
    scrollColorView->OnMouseUp();
}

void DiyToothCtrl::Describe(Fields& fields) {
    FIELDS(ShanGuang, DiyToothTarget, ConfirmBtn, ToothParent, ToothPfb, FourTooth, SelectColorBtns, Colors,
           AllTextures, CurSelectIndex, CurToothShapeIndex);
}

void DiyToothCtrl::Check(Problems& problems) const {
    REQUIRE_FIELDS(ShanGuang, DiyToothTarget, ConfirmBtn, ToothParent);
    problems.Require(ToothPfb.size() == kShapePictures.size() && FourTooth.size() == kShapePictures.size(),
                     "needs four tooth shapes and four shape buttons");
    // These sizes cover the highest indexes in kSwatches, 6 for paints and 2 for patterns.
    problems.Require(Colors.size() >= 7 && AllTextures.size() >= 3, "needs seven paints and three patterns");
    for (const MyTex& pattern : AllTextures) {
        problems.Require(pattern.texs.size() == kShapePictures.size(), "a pattern needs a picture for each shape");
    }
    problems.Require(ToothParent && ToothParent->ChildCount() >= kSlots, "needs eight slots in its `ToothParent`");
}

Ref<Object> DiyToothCtrl::MakeTooth(int shape, int slot) {
    // Teeth are spawned beside the slots under ToothParent, so this lookup relies on the slots
    // staying its first children.
    const Ref<Object> place = ToothParent->Child(slot);
    const Ref<Object> tooth = Spawn(ToothPfb[shape], place->Position(), ToothParent);
    tooth->SetLocalScale(RestScale(slot));
    return tooth;
}

void DiyToothCtrl::InitTooth() {
    CurToothList.assign(kSlots, nullptr);
    for (int slot = 0; slot < kSlots; ++slot) {
        CurToothList[slot] = MakeTooth(0, slot);
        ToothParent->Child(slot)->Get<MyCollButton>()->OnMouseClick.Add(this, [this, slot] { ToothSelect(slot); });
    }
    for (int shape = 0; shape < int(FourTooth.size()); ++shape) {
        FourTooth[shape]->OnMouseClick.Add(this, [this, shape] { ClickFourTooth(shape); });
    }
    for (const Ref<DiySelectColorBtn>& swatch : SelectColorBtns) {
        swatch->selectFunc.Add(this, [this, name = swatch->object->name] { SelectColor(name); });
    }
    ConfirmBtn->OnMouseClick.Add(this, &DiyToothCtrl::Confirm);
    ToothSelect(4);
}

void DiyToothCtrl::ToothSelect(int index) {
    ShanGuang->SetActive(true);
    CurSelectIndex = index;
    SetActive(LastSelectTooh, false);
    LastSelectTooh = CurToothList[index]->Child("light");
    LastSelectTooh->SetActive(true);
}

void DiyToothCtrl::ClickFourTooth(int index) {
    if (CurSelectIndex < 0) return;
    // The old light goes off before the new one goes on, so tapping the current shape again leaves
    // it lit.
    SetActive(FourTooth[CurToothShapeIndex]->Child("light"), false);
    CurToothShapeIndex = index;
    SetActive(FourTooth[index]->Child("light"), true);

    const Ref<Object> old = CurToothList[CurSelectIndex];
    CurToothList[CurSelectIndex] = nullptr;
    old->Destroy();
    // The new tooth comes straight from its template, so paint and pattern of the old one are not
    // carried over.
    const Ref<Object> tooth = MakeTooth(index, CurSelectIndex);
    CurToothList[CurSelectIndex] = tooth;
    // The old light belonged to the destroyed tooth; ToothSelect must find the new one to switch
    // off later.
    LastSelectTooh = tooth->Child("light");
    LastSelectTooh->SetActive(true);
    Pop(tooth);
}

// A name that kSwatches does not list changes nothing.
void DiyToothCtrl::SelectColor(const std::string& name) {
    for (const SwatchAction& swatch : kSwatches) {
        if (swatch.name != name) continue;
        if (swatch.colour >= 0) return SetColor(Colors[swatch.colour].color);
        return SetTex(swatch.pattern);
    }
}

void DiyToothCtrl::SetColor(Color color) {
    if (CurSelectIndex < 0) return;
    const Ref<Object> tooth = CurToothList[CurSelectIndex];
    tooth->Get<SpriteRenderer>()->color = color;
    // Paint and pattern exclude each other: paint hides the pattern, and SetTex turns the tooth
    // white before showing one.
    tooth->Child("tex")->SetActive(false);
    Pop(tooth);
}

// Recognises a shape by its picture's name: one that ends in #Yake_3_1 gives 2. The # makes the
// whole last part match, not just its tail. A picture that fits none gives -1.
int DiyToothCtrl::ShapeOf(Ref<Object> tooth) {
    const std::string& picture = tooth->Get<SpriteRenderer>()->sprite.Name();
    for (int shape = 0; shape < int(kShapePictures.size()); ++shape) {
        if (picture.ends_with(std::string("#").append(kShapePictures[shape]))) return shape;
    }
    return -1;
}

void DiyToothCtrl::SetTex(int texIndex) {
    if (CurSelectIndex < 0) return;
    const Ref<Object> tooth = CurToothList[CurSelectIndex];
    const int shape = ShapeOf(tooth);
    tooth->Get<SpriteRenderer>()->color = Color::White();
    const Ref<Object> pattern = tooth->Child("tex");
    // An unknown shape gets an empty sprite, which also keeps -1 from being used as an index.
    pattern->Get<SpriteRenderer>()->sprite = shape < 0 ? Sprite() : AllTextures[texIndex].texs[shape];
    pattern->SetActive(true);
    Pop(tooth);
}

Vec3 DiyToothCtrl::RestScale(int slot) {
    // Upper slots use the same templates turned upside down by a negative y scale.
    return {1, slot < kUpperSlots ? -1.f : 1.f, 1};
}

void DiyToothCtrl::Pop(Ref<Object> tooth) {
    // Reads the selected slot, so the tooth passed in must be the one there. In an upper slot y
    // goes from -1 to -1.15 and back, keeping the flip.
    const Vec3 rest = RestScale(CurSelectIndex);
    KillTweensOf(tooth);
    // A second change in mid-hop would otherwise start from a swollen size.
    tooth->SetLocalScale(rest);
    Sequence(tooth)
        .Append(Scale(tooth, Vec3{rest.x * kPopScale, rest.y * kPopScale, rest.z}, kPopSeconds))
        .Append(Scale(tooth, rest, kPopSeconds));
}

void DiyToothCtrl::Confirm() {
    MyFlurry::LogEvent("牙科自己设计牙齿的次数");
    // The lights go out before the copy is made, so that it doesn't take them along.
    SetActive(LastSelectTooh, false);
    Sequence(ConfirmBtn)
        .Append(Scale(ConfirmBtn, kConfirmSwell, kConfirmSwellSeconds))
        .Append(Scale(ConfirmBtn, 1, kConfirmBackSeconds));
    ShanGuang->SetActive(false);
    SetActive(FourTooth[CurToothShapeIndex]->Child("light"), false);

    // Always a new copy: one from the pool may be a piece that was thrown away, with an older design.
    const Ref<Object> piece = GameObjectPool::Instance()->CreateFresh(DiyToothTarget, ConfirmBtn->object->Position(),
                                                                      MyGlobal::Instance()->ActiveScene_Tf());
    piece->SetLocalScale(kPieceScale);
    // The copy is worn, not edited: its slots answer no finger.
    for (const Ref<MyCollButton>& slot : piece->GetAllInChildren<MyCollButton>(Hidden::Include)) {
        slot->SetEnabled(false);
        if (const auto area = slot->Get<Collider>()) area->SetEnabled(false);
    }
    // The piece itself must still answer a finger, so its own collider is switched on after the
    // loop.
    piece->Get<Collider>()->SetEnabled(true);
    const Ref<TouShi> mouthPiece = piece->Get<TouShi>();
    mouthPiece->SetEnabled(true);
    mouthPiece->HitVessel();
    PlaySound(Sound::newTooth);
}
