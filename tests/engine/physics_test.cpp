/*
 * Builds rooms of colliders and asks what lies at a point, what a ray meets and what a trigger
 * reports. Point queries answer at once from the current places, while the trigger test lets
 * frames pass after a move before it reads the story.
 */
#include "engine/physics/physics.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public EngineTest {
protected:
    static std::vector<std::string> NamesAt(Vec2 point) {
        std::vector<std::string> names;
        for (const Ref<Collider>& collider : Physics::AtPoint(point)) names.push_back(collider->Name());
        return names;
    }
};

TEST_F(PhysicsTest, PointsFindShapesFrontMostFirstAsTheyStandNow) {
    const Ref<Object> room = Build(R"(
children:
  - {name: Far, at: [0, 0, 1], collider: [4, 1]}
  - {name: Near, at: [0, 0, -1], Collider: {radius: 1}}
  - {name: Notch, Collider: {points: [[-2, -2], [2, -2], [2, 2], [0, 0.2], [-2, 2]]}}
  - {name: Hidden, active: false, collider: [9, 9]}
  - {name: Flat, scale: 0, collider: [9, 9]}
)");
    EXPECT_THAT(NamesAt({0, 0}), ElementsAre("Near", "Notch", "Far"));
    // (0, 1.5) lies in the notch, whose lowest point is (0, 0.2): a concave outline is not filled
    // up. Hidden and Flat stay out of both answers, being inactive and scaled to nothing.
    EXPECT_THAT(NamesAt({0, 1.5f}), IsEmpty());

    room->Child("Far")->SetAngle(90);
    EXPECT_THAT(NamesAt({0, 1.5f}), ElementsAre("Far"));
    room->Child("Far")->Get<Collider>()->SetEnabled(false);
    room->Child("Near")->SetLocalScale(-2);
    EXPECT_THAT(NamesAt({0, 1.5f}), ElementsAre("Near"));
}

TEST_F(PhysicsTest, ARayGivesEveryHitNearestFirst) {
    Build(R"(
children:
  - {name: Floor, collider: [10, 2, 0, -5]}
  - {name: Ball, at: [0, -2], Collider: {radius: 0.5}}
  - {name: Around, collider: [1, 1]}
  - {name: Above, collider: [1, 1, 0, 3]}
)");
    std::vector<std::pair<std::string, float>> hits;
    for (const RayHit& hit : Physics::Raycast({0, 0}, Physics::kDown))
        hits.push_back({hit.collider->Name(), hit.point.y});
    // Around holds the start, so it is hit right there; the floor's top is -5 + 2 / 2 = -4, and
    // Above lies behind the ray.
    EXPECT_THAT(hits, ElementsAre(std::pair("Around", 0), std::pair("Ball", -1.5f), std::pair("Floor", -4)));
}

TEST_F(PhysicsTest, ATriggerReportsEachEntryAndExitOnce) {
    const Ref<Object> gate = Build("{collider: [4, 1]}");
    const Ref<Object> stick = Build("{at: [9, 0], collider: [1, 4]}");
    std::string story;
    gate->Get<Collider>()->onTriggerEnter.Add(gate, [&] { story += "in "; });
    gate->Get<Collider>()->onTriggerExit.Add(gate, [&] { story += "out "; });

    // The move from 0 to 1 keeps the boxes overlapping and adds nothing to the story. They cross
    // without a corner of either inside the other. Destroying the stick while it is inside brings
    // no "out".
    for (const float x : {9.f, 0.f, 1.f, 9.f, 0.f}) {
        stick->SetX(x);
        Wait(0.1f);
    }
    stick->Destroy();
    Wait(0.1f);
    EXPECT_EQ(story, "in out in ");
}

TEST_F(PhysicsTest, ABadBoxIsAContentError) {
    // Two numbers give a size, four a size and an offset; three fit neither.
    Build("name: Lamp\ncollider: [1, 2, 3]");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr(":2: a collider is")));
}

}  // namespace
