#include "characters/cast_member.h"
#include "characters/tray/tray.h"
#include "core/camera/scene_property.h"
#include "engine/graphics/screen.h"
#include "engine/ui/ui.h"
#include "play/play_test.h"

namespace {

using OpenTray = PlayTest;

/// The seat nearest the middle of the screen.
Ref<Object> MiddleSeat() {
    Ref<Object> nearest;
    for (const Ref<Object>& seat : BanShi::Instance()->CharaParentTrans->Children()) {
        const float off = std::abs(Ui::ScreenPosition(seat).x - Screen::Width() / 2);
        if (!nearest || off < std::abs(Ui::ScreenPosition(nearest).x - Screen::Width() / 2)) nearest = seat;
    }
    return nearest;
}

TEST_F(OpenTray, ATouchOnASeatGoesToTheSeatWhateverStandsBehindItInTheRoom) {
    // The cellar lies lowest of all, so everything in it stands nearer the eye than the tray does.
    Enter("School", 0);
    Tap("Open_Btn");
    Wait(1);
    const Ref<Object> seat = MiddleSeat();
    const Vec3 behind(seat->XY(), seat->XY().y);
    const Ref<CastMember> neighbour = Find<CastMember>(seat->name == "Zhu" ? "Niu" : "Zhu");
    neighbour->PutInScene(behind, {}, false);
    const Ref<Object> bell = Spawn("building/lobby/desk_bell", behind.xy() + Vec2(0, 1));
    bell->SetZ(behind.z - 1);
    Wait(0.5f);
    TakeTrace();

    Down(seat);
    WaitFrames(2);
    EXPECT_TRUE(seat->Get<TouchItem>()->touchOn) << "the seat swells under the finger at once";
    EXPECT_EQ(neighbour->FingerID, -1);
    Move(MainCameraObject()->XY());
    Up();
    Wait(1);
    EXPECT_FALSE(seat->Get<CastMember>()->IsInTray()) << "pulled out of the tray";
    EXPECT_TRUE(neighbour->object->XY() == behind.xy()) << "the one behind stays where it stood";
    EXPECT_FALSE(Heard("daJinYa")) << "the bell behind the tray does not ring";
}

}  // namespace
