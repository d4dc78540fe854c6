/*
 * Bakes two sheets of coloured squares, describes a rig of foot, arm and hook over them, and
 * checks where the bones go as clips play. The crane sheet gives the places at rest, 100 px to a
 * unit and measured from the foot: the arm at (0, 1), the hook at (2, 1). Clips then move the
 * bones, and the tests step time and read positions, pixels or the count of callbacks.
 */
#include "engine/rig/rig.h"
#include "engine/physics/collider.h"
#include "support/drawing_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string Square(const std::string& id, int x, int y, const std::string& fill) {
    return fmt::format(
        "<g id='{}' transform='translate({} {})'><rect x='-30' y='-30' width='60' height='60' fill='{}'/></g>", id, x,
        y, fill);
}

class RigTest : public DrawingTest {
protected:
    void SetUp() override {
        WriteSheet("crane", Square("foot", 500, 500, "red") + Square("arm", 500, 400, "white") +
                                Square("hook", 700, 400, "blue") + Square("magnet", 0, 0, "lime"));
        WriteSheet("tall", Square("foot", 0, 0, "yellow") + Square("arm", 0, -200, "white"));
        // The rig takes its places and pictures from the sheets, so they are baked before it is
        // built.
        Bake();
        // The arm is the hook's parent: lift turns it by 90 degrees in 1 s and carries the hook
        // from (2, 1) to (0, 3). The magnet is no bone but the hook's second picture.
        Write("crane.rig.yaml", R"(
bones:
  hook: {parent: arm, pictures: [hook, magnet]}
  foot:
  arm: foot
origin: foot
clips:
  idle: {}
  lift: {arm: {turn: {0: 0, 1: 90 Linear}}}
  grab: {like: lift, length: 2, hook: {picture: [hook, magnet]}}
  drive: {root: {x: 1}}
)");
        rig = Build("rig: crane")->Get<Rig>();
    }

    void ExpectHookAt(Vec2 place) { EXPECT_LT(Distance(rig->BonePosition("hook"), place), 0.01f); }

    Ref<Rig> rig;
    int calls = 0;
};

TEST_F(RigTest, DrawsItsBonesWhereTheSheetAndTheClipPutThem) {
    rig->SetSlotColor("arm", Color::Hex(0xff00ff));
    Draw();
    EXPECT_EQ(At(0, 0), "#ff0000");
    EXPECT_EQ(At(0, 1), "#ff00ff");
    EXPECT_EQ(At(2, 1), "#0000ff");

    rig->PlayOnce("grab");
    Wait(3);
    Draw();
    EXPECT_EQ(At(2, 1), "#000000");
    EXPECT_EQ(At(0, 3), "#00ff00");

    rig->Rest();
    rig->SetSlotIndex("hook", 1);
    EXPECT_EQ(rig->SlotPicture("hook").Id(), "magnet");
}

TEST_F(RigTest, AnotherSheetBringsItsOwnPlacesAndBorrowsWhatItLacks) {
    rig = Build("{Rig: {rig: crane, sheet: tall}, collider: sprite}")->Get<Rig>();
    // The tall sheet has its arm at (0, 2); the hook it lacks comes from crane, 2 units right of
    // the arm.
    ExpectHookAt({2, 2});
    EXPECT_EQ(rig->SlotPicture("foot").Name(), "tall#foot");
    EXPECT_EQ(rig->SlotPicture("hook").Name(), "crane#hook");
    EXPECT_TRUE(rig->Get<Collider>()->Contains({2.2f, 2.2f}));
}

TEST_F(RigTest, PlaysOnceCallsBackAndGoesOnToWhatIsQueued) {
    EXPECT_EQ(rig->Current(), "idle");
    rig->PlayOnce("lift", {rig, [this] { ++calls; }}).ThenLoop("drive");
    // lift lasts 60 frames, so the callback comes with the 60th, and drive takes over in that same
    // frame.
    Step(59);
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rig->Current(), "drive");

    rig->Queue("idle", 2.5f);
    Wait(2.4f);
    EXPECT_EQ(rig->Current(), "drive");
    Wait(0.1f);
    EXPECT_EQ(rig->Current(), "idle");
}

TEST_F(RigTest, DoesNotCallBackWhenReplacedHiddenOrOrphaned) {
    const Ref<Object> owner = Object::Create("Owner");
    rig->PlayOnce("lift", {rig, [this] { ++calls; }});
    rig->PlayOnce("lift", {owner, [this] { ++calls; }});
    owner->Destroy();
    Wait(2);
    rig->PlayOnce("lift", {rig, [this] { ++calls; }});
    rig->object->SetActive(false);
    Wait(2);
    EXPECT_EQ(calls, 0);

    // Hiding holds the clip back rather than ending it: shown again, it plays to its end and
    // calls.
    rig->object->SetActive(true);
    Wait(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(RigTest, PlaysBackwardsFadesAndLayersTracks) {
    rig->PlayOnce("lift").Backwards().From(0.5f);
    // At 0.5 s the arm stands at 45 degrees, and the hook's place is right before a frame has
    // passed.
    ExpectHookAt(Vec2(0, 1) + Vec2(2, 0).Rotated(45));
    Wait(0.5f);
    ExpectHookAt({2, 1});
    EXPECT_FALSE(rig->IsPlaying());

    rig->Loop("drive").FadeIn(1);
    Wait(0.5f);
    // Half of the fade puts the root at x = 0.5. A second later it is at 1, and the lift on track
    // 1 adds its turn: (1, 1 + 2).
    ExpectHookAt({2.5f, 1});
    rig->Play("lift", 1).Times(1);
    Wait(1);
    ExpectHookAt({1, 3});
}

TEST_F(RigTest, FaultsNameTheirFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"bones:\n  foot:\n  toe: foot", "has no 'toe'"},
        {"bones:\n  foot:\n  arm: leg", "no bone 'leg'"},
        {"bones:\n  foot:\n  arm: arm", "in a circle"},
        {"bones: {foot: }\nclips:\n  a: {foot: {spin: 1}}", "spin"},
        {"bones: {foot: }\nclips:\n  a: {foot: {x: {1: 0, 0.5: 1}}}", "order"},
        {"bones: {foot: }\nclips:\n  a: {foot: {x: [0, 1 Wobbly]}}", "Wobbly"},
    };
    for (const auto& [text, complaint] : cases) {
        const std::string name = fmt::format("bad{}", ++calls);
        Write(name + ".rig.yaml", text + "\nsheet: crane");
        Build("rig: " + name);
        Step();
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr(name + ".rig.yaml:3:"), HasSubstr(complaint))));
    }
    Build("name: x\nRig: {rig: crane, clip: jump}");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(testing::AllOf(HasSubstr(".yaml:2:"), HasSubstr("the rig has no clip 'jump'"))));
}

}  // namespace
