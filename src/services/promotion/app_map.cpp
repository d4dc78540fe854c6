/*
 * Lets a finger drag a wide map sideways, glide on release and tap the signs on it. BigMap::Update
 * turns pointer moves into moves of BMCam, measured through the scene's camera, which ContinueShow
 * parks and BackToScene puts back. Background pieces watch the view in LateUpdate and ask BigMap
 * to bring the far end piece round, which keeps `mapeItems` in left to right order. Signs are
 * found by their colliders and act through MapSign::Tapped.
 */
#include "services/promotion/app_map.h"

#include <cmath>

#include "core/app/dont_destory.h"
#include "core/camera/scene_property.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/tween/axis_moves.h"
#include "engine/tween/local_axis_moves.h"
#include "engine/ui/button.h"
#include "services/promotion/store_table.h"
#include "services/prompts/store_prompts.h"

REGISTER(BigMap);
REGISTER(BM_Bg);
// Tapped is pure virtual here, so no object carries a plain MapSign; SignUnderPointer finds the
// derived signs through this base.
REGISTER(MapSign, .role = Role::Base);
REGISTER(BM_Back);
REGISTER(BM_HaoPing);
REGISTER(MapItem);

namespace {

/// Where the scene's camera waits while the map shows.
constexpr Vec3 kAside{0, 0, 100};
constexpr float kBobHeight = 0.3f, kBobSeconds = 0.8f;

Ref<Object> SceneCamera() {
    const Ref<Camera> camera = SceneProperty::Instance()->MainCam();
    return camera ? camera->object : Ref<Object>();
}

}  // namespace

void BigMap::Describe(Fields& fields) {
    FIELDS(back_Btn, BMCam, mapeItems);
}

void BigMap::Check(Problems& problems) const {
    problems.Require(BMCam && BMCam->Get<Camera>(), "needs BMCam with a camera");
    // PieceBecameVisible sets the moved piece against a neighbour, `mapeItems[1]` or the last but
    // one, which a single piece would lack.
    problems.Require(mapeItems.size() >= 2, "needs at least two pieces of background");
}

void BigMap::Start() {
    if (back_Btn) back_Btn->onClick.Add(this, &BigMap::BackToScene);
}

void BigMap::ContinueShow() {
    if (const Ref<Object> camera = SceneCamera()) {
        // Saved before the camera moves, since BackToScene has no other record of where it stood.
        mainCamPos = camera->Position();
        camera->SetPosition(kAside);
    }
    object->SetActive(true);
}

void BigMap::BackToScene() {
    if (const Ref<Object> camera = SceneCamera()) camera->SetPosition(mainCamPos);
    object->SetActive(false);
    // Called last, so that listeners find the scene's camera back and the map hidden.
    closed();
}

Vec3 BigMap::PointerInWorld() const {
    // The scene's camera stands still while the map shows, so its world follows the finger alone.
    const Ref<Camera> reference = SceneProperty::Instance()->MainCam();
    return {reference->ScreenToWorld(Input::PointerPosition()), 0};
}

// Looks through BMCam, the camera that shows the signs, unlike PointerInWorld. Colliders without a
// MapSign, such as the background's, are passed over; with no sign there the result is empty.
Ref<Object> BigMap::SignUnderPointer() const {
    const Ref<Camera> camera = BMCam->Get<Camera>();
    for (const Ref<Collider>& hit : Physics::AtPoint(camera->ScreenToWorld(Input::PointerPosition()))) {
        if (hit->Get<MapSign>()) return hit->object;
    }
    return {};
}

void BigMap::Update() {
    if (Input::PointerDown()) {
        // A glide still running would move the camera against the finger.
        camTween.Kill();
        // All three start equal, so the first held frame measures no move left over from the last
        // gesture.
        startRefPos = lastRefPos = nowRefPos = PointerInWorld();
        pressedSign_ = SignUnderPointer();
    }
    if (Input::PointerHeld()) {
        nowRefPos = PointerInWorld();
        // The camera goes against the finger so that the picture goes with it: a finger moving
        // from 2 to 2.5 takes the camera 0.5 to the left and leaves `disBetweenFrame` at -0.5.
        BMCam->SetX(BMCam->Position().x - (nowRefPos.x - lastRefPos.x));
        disBetweenFrame = lastRefPos.x - nowRefPos.x;
        lastRefPos = nowRefPos;
    }
    if (Input::PointerUp()) {
        if (disBetweenFrame != 0) {
            // With a last move of -0.5 the camera glides 2.5 further left in 0.15 seconds.
            camTween = MoveX(BMCam, BMCam->Position().x + kGlideDistance * disBetweenFrame,
                             std::abs(disBetweenFrame) * kGlideSeconds);
        }
        disBetweenFrame = 0;
        // A tap is a release over what was pressed, with the finger still all the while.
        const Ref<Object> sign = std::exchange(pressedSign_, {});
        // Stays the last step, because a tapped BM_Back closes the map and switches this object
        // off.
        if (sign && PressWasStill() && SignUnderPointer() == sign) sign->Get<MapSign>()->Tapped();
    }
}

void BigMap::PieceBecameVisible(Ref<Collider> piece) {
    const auto halfWidth = [](const Ref<Collider>& collider) { return collider->Bounds().Width() / 2; };
    if (piece == mapeItems.front()) {
        const Ref<Collider> moved = mapeItems.back();
        mapeItems.pop_back();
        mapeItems.insert(mapeItems.begin(), moved);
        const Ref<Collider>& next = mapeItems[1];
        // The list is already reordered, so `next` is the piece that called. If its centre is 0
        // and the half widths are 10 and 5, the moved piece is centred at -15 and their edges
        // meet.
        moved->object->SetX(next->Bounds().Center().x - halfWidth(next) - halfWidth(moved));
    } else if (piece == mapeItems.back()) {
        const Ref<Collider> moved = mapeItems.front();
        mapeItems.erase(mapeItems.begin());
        mapeItems.push_back(moved);
        const Ref<Collider>& before = mapeItems[mapeItems.size() - 2];
        moved->object->SetX(before->Bounds().Center().x + halfWidth(before) + halfWidth(moved));
    }
}

void BM_Bg::Describe(Fields& fields) {
    FIELDS(coll);
}

void BM_Bg::Awake() {
    // This must be the same collider that the map lists, since LateUpdate finds the piece's place
    // by comparing the two.
    if (!coll) coll = Get<Collider>();
}

void BM_Bg::LateUpdate() {
    const Ref<BigMap> map = GetInParent<BigMap>();
    if (!map || !map->BMCam || map->mapeItems.size() < 2) return;
    // An end piece calls the other end round once the view reaches its middle, so that there is ground beyond the
    // edge before the finger gets there. Coming into view is not enough: the piece that has just become the first
    // may be in view already, as when a finger turns back, and would never call.
    const Rect view = map->BMCam->Get<Camera>()->View();
    const float middle = coll->Bounds().Center().x;
    const bool first = coll == map->mapeItems.front(), last = coll == map->mapeItems.back();
    if ((first && view.min.x < middle) || (last && view.max.x > middle)) map->PieceBecameVisible(coll);
}

void BM_Back::Tapped() {
    DontDestory::PlayClickSound();
    GetInParent<BigMap>()->BackToScene();
}

void BM_HaoPing::Tapped() {
    DontDestory::PlayClickSound();
    GetHighPraise::HighPraise();
}

void MapItem::Describe(Fields& fields) {
    FIELDS(itemName, isDownload);
}

void MapItem::Check(Problems& problems) const {
    problems.Require(MyGameAdress::Knows(itemName), "needs the name of one of our games");
}

void MapItem::Start() {
    if (!isDownload) {
        // Taps reach a sign only through its collider, so this is what turns them away; the return
        // also leaves the game without its bobbing.
        Get<Collider>()->SetEnabled(false);
        return;
    }
    MoveLocalY(object, object->LocalPosition().y + kBobHeight, kBobSeconds).Ease(Easing::InOutSine).Loops(-1, Yoyo);
}

void MapItem::Tapped() {
    if (const MySystem* row = MyGameAdress::Find(itemName)) MyGameAdress::OpenStore(*row, ".huawei");
}
