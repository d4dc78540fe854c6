#include "core/sound/sound.h"
#include "core/sound/sounds/minigames.h"
#include "engine/graphics/sorting_group.h"
#include "engine/tween/moves.h"
#include "engine/tween/rotations.h"
#include "minigames/feeding/bottle.h"

namespace {

constexpr float kPourAngle = 20, kTiltSeconds = 0.5f, kUprightSeconds = 0.05f;
constexpr float kToBottleSeconds = 0.5f, kLeaveSeconds = 1;
/// In front of the bottle while it is carried, and behind its rim while it pours.
constexpr int kCarriedOrder = 8, kPouringOrder = 5;

}  // namespace

/// The kettle, which fills the bottle once and leaves. Child 0 is its spout.
class Zg_Kettle : public GameTool {
public:
    /// Where it pours.
    static constexpr std::string_view PutName2 = "naiping";

    void Describe(Fields& fields) override {
        GameTool::Describe(fields);
        FIELDS(item);
    }

    void Start() override {
        GameTool::Start();
        StartPos = object->Position();
    }

private:
    void PickUp() override {
        Get<SortingGroup>()->order = kCarriedOrder;
        RotateLocal(item, kPourAngle, kTiltSeconds).OnComplete(this, [this] { item->Child(0)->SetActive(true); });
    }

    void Work() override {
        if (const Ref<Object> bottle = TargetAt(Child(0), PutName2)) Run(Pour(bottle->Get<NaiPing>()));
    }

    Routine Pour(Ref<NaiPing> bottle) {
        LetGo();
        object->SetParent(bottle->object);
        co_await MoveLocal(this, bottle->Child("kettlePos")->LocalPosition(), kToBottleSeconds);
        Get<SortingGroup>()->order = kPouringOrder;
        PlaySound(Sound::ZgGame_3);
        co_await bottle->MaskPlayMove();

        RotateLocal(item, 0, kUprightSeconds);
        item->Child(0)->SetActive(false);
        MoveToGameRoot();
        Move(this, StartPos, kLeaveSeconds);
    }

    /// The body that tilts; its child 0 is the stream of water.
    Ref<Object> item;
    Vec3 StartPos;
};
REGISTER(Zg_Kettle);
