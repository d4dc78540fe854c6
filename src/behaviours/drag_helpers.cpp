/*
 * Things that follow the finger inside a box, and an instrument that plays in a character's hand.
 * The pencil and MyMovement both take the nearest point of their rectangle to the pointer.
 * Stage_DragPlaySound listens to its item and to the loading of rooms, and brings every start and
 * stop to SetPlaying, which keeps effect and music together.
 */
#include "behaviours/drag_helpers.h"

#include "behaviours/room_music.h"
#include "core/camera/move_cam.h"
#include "core/camera/scene_property.h"
#include "core/my_event.h"
#include "core/rooms/my_global.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "interaction/character_roles.h"
#include "interaction/vessel.h"

REGISTER(DragMoveObj);
REGISTER(Pencil);
REGISTER(MyMovement);
REGISTER(Stage_DragPlaySound);

namespace {

bool IsCharactersHand(Ref<Vessel> vessel) {
    // No vessel counts as no hand, so an item's parentVessel can be passed in as it is.
    return vessel && vessel->IsBodyPart() && vessel->Mytitle == _MyTitleEnum::characters_hand &&
           vessel->GetInParent<IChara>();
}

}  // namespace

void Pencil::Describe(Fields& fields) {
    DragMoveObj::Describe(fields);
    FIELDS(board);
}

void Pencil::Start() {
    // Home is the local position at Start, copied into the listener, so later moves do not shift
    // it.
    MyOnTouchUp.Add(this, [this, initPos = object->LocalPosition()] { object->SetLocalPosition(initPos); });
}

void Pencil::DragMove() {
    // On the default board a point at (6, -11) is brought back to (4.7, -11), so the tip slides
    // along the edge while the finger is outside.
    SetPosition({board.Nearest((touchPos_W + offset).xy()), 0});
}

void MyMovement::Describe(Fields& fields) {
    FIELDS(lights, LimitMin, LimitMax);
}

void MyMovement::Check(Problems& problems) const {
    problems.RequireComponent<Collider>();
}

void MyMovement::OnMouseDrag() {
    const Vec2 pointer = SceneProperty::Instance()->MainCam()->ScreenToWorld(Input::PointerPosition());
    // No grab offset is kept here: the object's origin goes to the pointer itself.
    object->SetXY(Rect{LimitMin, LimitMax}.Nearest(pointer));
}

void MyMovement::SetHeld(bool held) const {
    // The camera is held still so that the drag does not scroll the room. Press and release both
    // come here, so camera and lights change back together.
    MoveCam::Instance()->SetCanUse(!held);
    for (const Ref<Object>& light : lights) light->SetActive(held);
}

void Stage_DragPlaySound::Describe(Fields& fields) {
    FIELDS(thisGoods, soundType, effect);
}

void Stage_DragPlaySound::Reset() {
    thisGoods = Get<Goods>();
}

void Stage_DragPlaySound::Check(Problems& problems) const {
    REQUIRE_FIELDS(thisGoods);
}

void Stage_DragPlaySound::Start() {
    thisGoods->onInVessel.Add(this, [this](Ref<Vessel> vessel) {
        if (IsCharactersHand(vessel)) SetPlaying(true);
    });
    thisGoods->onOutVessel.Add(this, [this](Ref<Vessel> vessel) {
        if (IsCharactersHand(vessel)) SetPlaying(false);
    });
    // Loading silences the tune even though the item may stay in the hand. The CloseLoading
    // listener starts it again, but only for an item under the active room.
    MyEvent::Instance()->startLoadingScene.Add(this, [this] {
        if (MyGlobal::Instance()->leftRange) SetPlaying(false);
    });
    MyEvent::Instance()->CloseLoading.Add(this, [this] {
        // Characters who are in other rooms wait in the tray, with whatever they hold.
        const bool isHere = object->IsUnder(MyGlobal::Instance()->ActiveScene_Tf());
        if (MyGlobal::Instance()->leftRange && isHere && IsCharactersHand(thisGoods->parentVessel)) SetPlaying(true);
    });
}

void Stage_DragPlaySound::SetPlaying(bool playing) const {
    SetActive(effect, playing);
    const Ref<SceneMusicGlobal> music = SceneMusicGlobal::Instance();
    // Without a music player only the effect is switched.
    if (music) playing ? music->AddMusicSound(soundType) : music->RemoveMusicSound(soundType);
}
