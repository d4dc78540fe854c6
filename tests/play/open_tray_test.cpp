/*
 * Opens the tray of characters and checks what a finger and the eye find there: a seat takes a
 * touch ahead of what stands behind it, but only inside the list's window; no seat shows under the
 * close button; and the robot editor's button stays in view on the five floors. Places are given
 * on the screen, in the room or in the window's own space, so they must be converted before they
 * are compared. The close-button test compares pixels, holding each position of the row against a
 * picture without the row.
 */
#include "characters/cast_member.h"
#include "characters/tray/tray.h"
#include "core/camera/scene_property.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "engine/physics/collider.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "play/play_test.h"
#include "playtest/aim.h"

namespace {

using OpenTray = PlayTest;

/// The seat nearest the middle of the screen.
Ref<Object> MiddleSeat() {
    Ref<Object> nearest;
    for (const Ref<Object>& seat : BanShi::Instance()->CharaParentTrans->Children()) {
        // Measured on the screen. With a width of 1920 a seat at 900 is 60 off and beats one at
        // 1100; of two equally far the earlier stays.
        const float off = std::abs(Ui::ScreenPosition(seat).x - Screen::Width() / 2);
        if (!nearest || off < std::abs(Ui::ScreenPosition(nearest).x - Screen::Width() / 2)) nearest = seat;
    }
    return nearest;
}

/// The middle of a seat's collider, in the room.
Vec2 Middle(Ref<Object> seat) {
    return seat->Get<Collider>()->Bounds().Center();
}

TEST_F(OpenTray, ATouchOnASeatGoesToTheSeatWhateverStandsBehindItInTheRoom) {
    // The cellar lies lowest of all, so everything in it stands nearer the eye than the tray does.
    Enter("School", 0);
    Tap("Open_Btn");
    Wait(1);
    const Ref<Object> seat = MiddleSeat();
    // Depth follows height here: z is the seat's own y. The bell is then set 1 nearer still.
    const Vec3 behind(seat->XY(), seat->XY().y);
    // Has to be someone other than the seat under test, which must stay in the tray until the
    // finger pulls it out.
    const Ref<CastMember> neighbour = Find<CastMember>(seat->name == "Zhu" ? "Niu" : "Zhu");
    neighbour->PutInScene(behind, {}, false);
    const Ref<Object> bell = Spawn("building/lobby/desk_bell", behind.xy() + Vec2(0, 1));
    bell->SetZ(behind.z - 1);
    const Ref<Object> wheel = Spawn("building/sea_hall/ship_wheel", Middle(seat) + Vec2(0.5f, 0));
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
    EXPECT_EQ(wheel->LocalAngle(), 0) << "nor does the wheel behind it turn";
}

TEST_F(OpenTray, ASeatTakesAFingerOnlyWhereTheListsWindowShowsIt) {
    Enter("GengYiShi");
    Tap("Open_Btn");
    Wait(1);
    const Ref<BanShi> tray = BanShi::Instance();
    const Ref<Object> window = tray->BanScrollRect()->object;
    const Rect shown = window->Get<RectTransform>()->LocalRect();
    // Brings a seat's middle into the window's own space, where `shown` is given, so the two can
    // be compared.
    const auto along = [&](Ref<Object> seat) { return window->ToLocal(Middle(seat)).x; };
    // One seat well inside the window, and the nearest one whose middle lies beyond its right end, cut off there.
    Ref<Object> whole, cut;
    for (const Ref<Object>& seat : tray->CharaParentTrans->Children()) {
        const float x = along(seat);
        // The middle third: a window from -300 to 300 takes a seat whose middle lies between -100
        // and 100.
        if (x > shown.min.x + shown.Width() / 3 && x < shown.max.x - shown.Width() / 3) whole = seat;
        if (x > shown.max.x && (!cut || x < along(cut))) cut = seat;
    }
    ASSERT_TRUE(whole && cut);

    for (const auto& [seat, takes] : {std::pair{whole, true}, std::pair{cut, false}}) {
        Down(Middle(seat));
        WaitFrames(2);
        EXPECT_EQ(seat->Get<TouchItem>()->touchOn, takes) << seat->name;
        Up();
        Wait(0.5f);
    }
    EXPECT_TRUE(cut->Get<CastMember>()->IsInTray());
}

struct TrayOnScreen {
    int width, height;
    /// How many stay in the tray: everyone, or few enough that the row is shorter than the screen.
    int seated;
};

// `PrintToStringParamName` makes the end of the test's name from this, such as 1440x1080_4, so it
// must keep to letters, digits and underscores.
void PrintTo(const TrayOnScreen& tray, std::ostream* out) {
    *out << tray.width << "x" << tray.height << "_" << tray.seated;
}

// Has to be no less than the number of seats, so that the loop putting characters out does not
// run.
constexpr int kEveryone = 99;

class CloseButton : public PlayTest, public testing::WithParamInterface<TrayOnScreen> {};

TEST_P(CloseButton, NoSeatShowsUnderItWhereverTheRowIsScrolled) {
    Launch({.screen = {GetParam().width, GetParam().height}});
    Enter("GengYiShi");
    const Ref<BanShi> tray = BanShi::Instance();
    // A list of its own, so that its indices hold while characters leave the row; with 4 seated,
    // those from index 4 on go out.
    std::vector<Ref<Object>> seats = tray->CharaParentTrans->Children();
    for (std::size_t out = GetParam().seated; out < seats.size(); ++out)
        seats[out]->Get<CastMember>()->PutInScene(Vec3(MainCameraObject()->XY(), 0), {}, false);
    Tap("Open_Btn");
    Wait(1);

    // The button's own picture is left out, so that whatever lies under it shows.
    const Ref<Object> button = Find("Close_Btn");
    const Rect area = *Aim::VisibleArea(button);
    button->Get<UiImage>()->SetEnabled(false);
    const Ref<Object> row = tray->CharaParentTrans;
    const Rect window = tray->BanScrollRect()->Get<RectTransform>()->LocalRect();
    const Rect held = row->Get<RectTransform>()->LocalRect();
    const float scale = row->LocalScale().x;
    // From pulled past the left end to pulled past the right end.
    const float first = window.min.x - held.min.x * scale + window.Width() / 3;
    // With a window from -300 to 300 and a row from 0 to 1200 at scale 1, the row's x goes from
    // -100 to -1100: at either end a third of the window, 200, is left empty.
    const float last = window.max.x - held.max.x * scale - window.Width() / 3;
    const auto under = [&] {
        std::vector<Pixel> pixels;
        const Image screen = Screenshot();
        for (int y = int(area.min.y); y < int(area.max.y); ++y)
            for (int x = int(area.min.x); x < int(area.max.x); ++x) pixels.push_back(screen.At(x, y));
        return pixels;
    };
    // Pushed far out of sight, so this picture has no seat in it and shows the button's place
    // bare.
    row->SetLocalX(1e5f);
    const std::vector<Pixel> bare = under();
    constexpr int kSteps = 12;
    // Both ends are included, which makes 13 positions.
    for (int step = 0; step <= kSteps; ++step) {
        const float x = first + (last - first) * step / kSteps;
        row->SetLocalX(x);
        EXPECT_TRUE(under() == bare) << "a seat shows under the close button with the row at " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(, CloseButton,
                         testing::Values(TrayOnScreen{1024, 768, kEveryone}, TrayOnScreen{1440, 1080, kEveryone},
                                         TrayOnScreen{1920, 1080, kEveryone}, TrayOnScreen{2400, 1080, kEveryone},
                                         TrayOnScreen{1440, 1080, 4}, TrayOnScreen{2400, 1080, 8}),
                         testing::PrintToStringParamName());

/// Each floor of the building, from the cellar to the roof.
class Floor : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(Floor, TheRobotEditorsButtonStaysWholeWithTheTrayOpen) {
    Enter("School", GetParam());
    Tap("Open_Btn");
    Wait(1);
    // Read with the tray already open, since the button must fit what is in view then.
    const Rect view = Camera::Main()->View();
    // In the order of the test's parameter. `Range(0, 5)` leaves out the 5, so the index stays
    // within the five names.
    constexpr const char* kFloors[] = {"FuYiCeng", "YiCeng", "ErCeng", "SanCeng", "SiCeng"};
    const Rect button = Find(fmt::format("{}/EnterJqrEditBtn", kFloors[GetParam()]))->Get<Collider>()->Bounds();
    EXPECT_LE(button.max.y, view.max.y) << "cut off at the top";
    EXPECT_GE(button.min.y, view.min.y);
}

INSTANTIATE_TEST_SUITE_P(, Floor, testing::Range(0, 5));

}  // namespace
