/*
 * Brings the character named in `needCharaName` to the place in the shown room where its need is
 * served. `MoveCam` picks the place, `PanTo` moves the camera there, and `FindChara` runs when the
 * pan ends, since without a spot it places the patient by the camera. The shared name starts the
 * pan after a room loads and is cleared when the search for the character begins. The component
 * also records the outlines of the miniature play areas at its start.
 */
#include "interaction/room_root.h"

#include "core/camera/move_cam.h"
#include "core/camera/scene_property.h"
#include "core/my_const.h"
#include "core/my_event.h"
#include "core/record/save_read_info.h"
#include "core/rooms/my_global.h"
#include "core/util/polygon_geometry.h"
#include "engine/tween/axis_moves.h"
#include "interaction/character_roles.h"
#include "interaction/touch_frame.h"
#include "interaction/vessel.h"

REGISTER(ScenePlayItem);

namespace {

constexpr float kBringAfterSeconds = 0.2f;

// A name that is no known character, or has no recorded state, does not count as one.
bool IsGhost(const std::string& name) {
    const auto who = ParseEnum<CharaNameEnum>(name);
    return who && Record().AllCharaState.contains(*who) && Record().AllCharaState.at(*who) == CharaState::sleep;
}

// Searches all roots, hidden objects included, because the character may be in a room that is not
// shown. Gives null if none has the name.
Ref<Goods> FindCharacter(const std::string& name) {
    for (const Ref<Object>& root : Scene::Roots()) {
        for (const Ref<IChara>& character : root->GetAllInChildren<IChara>(Hidden::Include)) {
            if (character.As<Goods>()->Name() == name) return character.As<Goods>();
        }
    }
    return nullptr;
}

}  // namespace

Ref<ScenePlayItem> ScenePlayItem::Instance() {
    // A room authored without this component gets one with default values, so its floor parent is
    // then the root itself.
    return MyGlobal::Instance()->ActiveScene_Tf()->GetOrAdd<ScenePlayItem>();
}

void ScenePlayItem::Describe(Fields& fields) {
    FIELDS(groundPar, dragInMiniPar, dragInMiniSorting, miniPlayRangePar, speed, treatmentViewX);
}

void ScenePlayItem::Check(Problems& problems) const {
    // A miniature is held in its area along the line from the area's origin, which only a convex outline allows.
    for (const Ref<Object>& area : miniPlayRangePar) {
        std::vector<Vec2> corners;
        for (const Ref<Object>& corner : area->ChildList()) corners.push_back(corner->LocalPosition().xy());
        problems.Require(MyHelper::IsConvex(corners), "Polygon is non-convex: '" + area->name + "'");
        problems.Require(MyHelper::IsInPolygon(Vec2(), corners),
                         "the play area '" + area->name + "' must lie round its own origin");
    }
}

void ScenePlayItem::Start() {
    TouchFrame::Instance();
    // After a load the view pans only if somebody is waiting, and then to the treatment place, not
    // to the pills.
    MyEvent::Instance()->LoadSceneDone.Add(this, [this] {
        if (IsRunning() && !MyConst::Get().needCharaName.empty()) MoveCam(false);
    });
    for (const Ref<Object>& area : miniPlayRangePar) {
        std::vector<Vec2>& outline = miniPlayRange.emplace_back();
        // Corners are stored as world positions once, so an area that moves later does not take
        // its outline along.
        for (const Ref<Object>& corner : area->ChildList()) outline.push_back(corner->XY());
    }
}

void ScenePlayItem::MoveCam(bool isYao) {
    if (!isYao) {
        // A room with no treatment place does nothing here, and the waiting name is kept.
        if (treatmentViewX) PanTo(*treatmentViewX);
    } else if (const Ref<Object> pills = Storey()->Child("YaoArea")) {
        SetActive(pills->Child("YaoEffect"), true);
        PanTo(pills->XY().x, pills->Child("PatientSpot"));
    } else {
        FindChara();
    }
}

void ScenePlayItem::PanTo(float x, Ref<Object> spot) {
    const Ref<MyGlobal> global = MyGlobal::Instance();
    if (global->leftRange && global->rightDownRange) {
        const float halfView = SceneProperty::Instance()->HalfScreenWidth_World();
        // Keeps the edges of the view inside the room: with bounds at -20 and 20 and a half view
        // of 8, a target of 15 becomes 12. If either bound is missing, the pan is not limited.
        x = Clamp(x, global->leftRange->XY().x + halfView, global->rightDownRange->XY().x - halfView);
    }
    const Ref<Object> camera = MainCameraObject();
    // The time comes from the distance after clamping, so the camera's average speed is the same
    // for near and far targets: 30 units at speed 20 take 1.5 seconds.
    const float seconds = std::abs(camera->XY().x - x) / speed;
    MoveX(camera, x, seconds).OnComplete(this, [this, spot] { FindChara(spot); });
}

void ScenePlayItem::FindChara(Ref<Object> spot) {
    // A reference, so that the exchange below clears the shared name itself. A sleeping
    // character's name is left in place; any other is used up, even if no such character is found.
    std::string& wanted = MyConst::Get().needCharaName;
    if (wanted.empty() || IsGhost(wanted)) return;
    const Ref<Goods> patient = FindCharacter(std::exchange(wanted, {}));
    if (!patient) return;

    // Dropped once, below, when it has been brought into place: a seat that it landed on now would count it twice.
    if (!patient->object->IsUnder(object) && !patient->touchOn) {
        patient.As<IChara>()->PutInScene((spot ? spot : MainCameraObject())->Position(), nullptr, false);
        patient->canMove = true;
    }
    if (patient->parentVessel) patient->OutVessel(true);

    After(kBringAfterSeconds, [this, patient, spot] {
        // Checked again after the wait, as the child may have picked the patient up or the room
        // may have stopped running in the meantime.
        if (patient->touchOn || !IsRunning()) return;
        // A move still under way would carry the patient off the place set on the next line.
        patient->KillMoves();
        // A spot sets both coordinates; without one the patient comes to the middle of the view
        // but keeps its own height and drops from there.
        patient->object->SetXY(spot ? spot->XY() : Vec2(MainCameraObject()->XY().x, patient->object->XY().y));
        // In the building the patient may be on another floor, which a plain drop would not leave.
        const Ref<Object> floor = Storey() == object ? nullptr : Storey()->Child("JiQiRenActionRange");
        if (floor && floor->Get<Vessel>()) {
            floor->Get<Vessel>()->InVessel(patient);
        } else {
            patient->HitVessel();
        }
    });
}

Ref<Object> ScenePlayItem::Storey() const {
    // The left bound is a child of the floor it limits, so its parent is that floor. A room
    // without a bound counts as a single floor.
    const Ref<Object> bound = MyGlobal::Instance()->leftRange;
    return bound ? bound->Parent() : object;
}
