/*
 * Scans a character once it has landed in the frame. `PutChara` shuts the vessel, builds the
 * picture and starts the downward sweep; the end of that starts `SweepUp`, whose own end calls
 * `EndScan`. The picture is a child of `GuGe`, so moving that one object carries head, body and
 * limbs together. It is built for each scan and destroyed after it.
 */
#include "hospital/surgery/xray.h"

#include <array>

#include "characters/special_character.h"
#include "core/machine_names.h"
#include "core/record/save_read_info.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/specialists.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/sorting_group.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "engine/tween/local_axis_moves.h"

REGISTER(Wk_SaoMiao);

namespace {

constexpr XLEnum kMachine = XLEnum::XLWkSaoMiaoYi;
// The time of one sweep, shared by the scanner head and the picture so that both turn back
// together; down and up make 10 s.
constexpr float kSweepSeconds = 5;
/// How far the picture rises into the frame.
constexpr float kPictureRise = 3;
/// The picture's middle lies this far below the frame's origin; it is drawn from the middle of the body.
constexpr float kViewY = -2.49f;
constexpr int kBodyOrder = -1, kLimbOrder = -2;

struct Limb {
    const char* name;
    Vec2 at;
    /// The patient's limb and the child of it that holds its bones.
    const char* bones;
};

// Places are relative to the picture's middle. The right leg at y -0.924 thus lies at -2.49 -
// 0.924 = -3.414 from the origin of `GuGe`.
constexpr std::array kLimbs{
    Limb{"LArm", {-0.48f, -0.03f}, "LArm/1tu_1"},
    Limb{"RArm", {0.48f, -0.03f}, "RArm/1tu_3"},
    Limb{"RLeg", {0.184f, -0.924f}, "RLeg/1tu_5"},
    Limb{"LLeg", {-0.185f, -0.924f}, "LLeg/1tu_4"},
};

Ref<SpriteRenderer> AddPicture(const char* name, Ref<Object> parent, Vec2 at, const Sprite& sprite, int order) {
    const Ref<Object> part = Object::Create(name, parent);
    part->SetLocalPosition({at, 0});
    const Ref<SpriteRenderer> picture = part->Add<SpriteRenderer>();
    picture->sprite = sprite;
    picture->order = order;
    return picture;
}

}  // namespace

void Wk_SaoMiao::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(BeiXinSp, reverseShader, Spine_ColorReverse, GuGe, SaoMiaoYi, GreeenLigth, headTopY, headBottomY);
}

void Wk_SaoMiao::Reset() {
    Mytitle = _MyTitleEnum::justCharacter;
    UseSinglePlaceDefaults();
}

void Wk_SaoMiao::Check(Problems& problems) const {
    Vessel::Check(problems);
    REQUIRE_FIELDS(GuGe, SaoMiaoYi, GreeenLigth);
    problems.Require(bool(BeiXinSp), "needs its vest `BeiXinSp`");
}

void Wk_SaoMiao::Start() {
    Vessel::Start();
    // Read once, before a scan moves the frame, so that each scan travels between the same two
    // heights.
    GuGeInitY = GuGe->LocalPosition().y;
    GuGeTargetY = GuGeInitY + kPictureRise;
    onChildAddedFin.Add(this, &Wk_SaoMiao::PutChara);
}

void Wk_SaoMiao::PutChara(Ref<Goods> inGoods) {
    // Goods with a `Character_Spine` are not scanned: they keep their collider and the vessel
    // stays as it was.
    if (inGoods->Get<Character_Spine>()) return;
    PlaySound(Sound::saoMiaoYi);
    inGoods->this_Coll2D()->SetEnabled(false);
    SetVesselCanUse(false);
    GreeenLigth->SetActive(true);
    // Built before `GuGe` is switched on, so the picture is whole when it shows.
    CreateCharaView(inGoods->object);
    GuGe->SetActive(true);
    MoveLocalY(GuGe, GuGeTargetY, kSweepSeconds);
    MoveLocalY(SaoMiaoYi, headBottomY, kSweepSeconds).OnComplete(this, [this, inGoods] { SweepUp(inGoods); });
}

void Wk_SaoMiao::SweepUp(Ref<Goods> patient) {
    MoveLocalY(GuGe, GuGeInitY, kSweepSeconds);
    MoveLocalY(SaoMiaoYi, headTopY, kSweepSeconds).OnComplete(this, [this, patient] { EndScan(patient); });
}

void Wk_SaoMiao::EndScan(Ref<Goods> patient) {
    // The patient may have gone to the tray with a change of rooms meanwhile.
    if (patient) patient->this_Coll2D()->SetEnabled(true);
    GreeenLigth->SetActive(false);
    // With a count of zero for this machine in the record, the vessel stays closed after the scan.
    if (Record().XLCount[kMachine] != 0) SetVesselCanUse(true);
    GuGe->SetActive(false);
    if (CharaView) CharaView->Destroy();
}

// Puts the picture together from a live copy of the head, the fixed vest sprite and the sprites of
// the patient's own bones. The patient itself is only read.
void Wk_SaoMiao::CreateCharaView(Ref<Object> copyObj) {
    CharaView = Object::Create("CharaView", GuGe);
    CharaView->SetLocalPosition({0, kViewY, 0});
    CharaView->Add<SortingGroup>();

    const Ref<Object> head = Object::Create("Head", CharaView);
    // Without this child the picture simply has an empty head.
    if (const Ref<Object> face = copyObj->Child("Head/SpineHead")) {
        const Ref<Object> copy = face->Copy(head);
        copy->SetLocalPosition({});
        const Ref<Rig> rig = copy->Get<Rig>();
        rig->Play("moren");
        // Holds the copy still in the pose just started. The shade is likewise set on the copy's
        // rig, so the patient's own head keeps its look.
        rig->speed = 0;
        rig->look.shade = reverseShader;
    }

    ChangeColor(AddPicture("Body", CharaView, {}, BeiXinSp, kBodyOrder));
    for (const Limb& limb : kLimbs) {
        const Ref<Object> bones = copyObj->Child(limb.bones);
        // A character lacking this limb's bones gets a picture without it.
        if (!bones) continue;
        ChangeColor(AddPicture(limb.name, CharaView, limb.at, bones->Get<SpriteRenderer>()->sprite, kLimbOrder));
    }
}

void Wk_SaoMiao::ChangeColor(Ref<SpriteRenderer> spr) const {
    // The part is drawn only where no mask covers it, which lets a mask hide it as it moves.
    spr->maskInteraction = MaskInteraction::Outside;
    spr->look.shade = Spine_ColorReverse;
}
