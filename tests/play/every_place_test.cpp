#include <gmock/gmock.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "areas/building/elevator.h"
#include "areas/doors/doors.h"
#include "areas/floor_map/floor_map.h"
#include "areas/pet_area/pet_area_cover.h"
#include "behaviours/day_and_night.h"
#include "characters/character.h"
#include "characters/tray/tray.h"
#include "core/app/dont_destory.h"
#include "core/camera/move_cam.h"
#include "core/camera/scene_property.h"
#include "core/record/save_read_info.h"
#include "core/rooms/darkness.h"
#include "core/rooms/my_global.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/pointer_handler.h"
#include "engine/rig/rig.h"
#include "hospital/care/hidden_potion.h"
#include "interaction/tap_target.h"
#include "interaction/touch_item.h"
#include "play/play_test.h"
#include "playtest/aim.h"

using testing::IsEmpty;

namespace {

struct Place {
    const char* room;
    int floor = Player::kSameFloor;
};

void PrintTo(const Place& place, std::ostream* out) {
    *out << place.room;
    if (place.floor != Player::kSameFloor) *out << place.floor;
}

constexpr Place kPlaces[] = {
    {"School", 0}, {"School", 1},    {"School", 2},  {"School", 3}, {"School", 4},
    {"MagicShop"}, {"MagicStation"}, {"HugeWorld"},  {"DarkMagic"}, {"Home"},
    {"MiniWorld"}, {"WuGuan"},       {"WonderRoom"}, {"GengYiShi"}, {"AnimalHospital"},
};

/// What holds for every room and every floor of the building.
class EveryPlace : public PlayTest, public testing::WithParamInterface<Place> {
protected:
    EveryPlace() { Visit(); }

    void Visit() {
        Enter(GetParam().room, GetParam().floor);
        Wait(1);
    }

    static float Left() { return MyGlobal::Instance()->leftRange->XY().x; }
    static float Right() { return MyGlobal::Instance()->rightDownRange->XY().x; }

    /// Puts the camera as near to `x` as the room allows.
    void LookAt(float x) {
        const float half = Camera::Main()->View().Width() / 2;
        MainCameraObject()->SetX(Clamp(x, Left() + half, Right() - half));
        WaitFrames(1);
    }

    /// The objects of this place that listen to fingers.
    static std::vector<Ref<Object>> Touchables() {
        const Rect view = Camera::Main()->View();
        std::vector<Ref<Object>> touchables;
        for (const Ref<Component>& part : MyGlobal::Instance()->ActiveScene_Tf()->GetAllInChildren<Component>()) {
            const bool listens = part.As<TouchItem>() || part.As<MyCollButton>() || part.As<PointerHandler>();
            const Ref<Collider> collider = part->Get<Collider>();
            if (!listens || !collider) continue;
            const float y = collider->Bounds().Center().y;
            if (y > view.min.y && y < view.max.y) AddOnce(touchables, part->object);
        }
        return touchables;
    }

    /// A door or a signpost: a tap on it may leave the place.
    static bool LeadsAway(Ref<Object> thing) { return thing->GetInParent<DoorType>() || thing->Get<Main_LoadScene>(); }

    /// Back to the place as it was shown, from wherever a tap has led: another room, or the robot editor.
    void ComeBack() {
        if (IsShown("uiJiQiRenPanel")) {
            Tap("uiJiQiRenPanel/panel/Back_Btn");
            Wait(0.5f);
        }
        WaitUntil([this] { return !IsShown("uiloading"); });
        if (Room() != GetParam().room) Visit();
        // A need's bubble sends the view to where it is met.
        for (float x = NAN; x != MainCameraObject()->XY().x; WaitFrames(1)) x = MainCameraObject()->XY().x;
    }

    /// Takes the first character from the tray and holds it over the middle of the view.
    void HoldAVisitorOverTheRoom() {
        const auto seated = BanShi::Instance()->CharaParentTrans->ChildList();
        const auto visitor =
            std::ranges::find_if(seated, [](const Ref<Object>& seat) { return bool(seat->Get<Character>()); });
        ASSERT_NE(visitor, seated.end());
        Down((*visitor)->name);
        Move(MainCameraObject()->XY() + Vec2(1, 0));
    }

    /// Each thing that takes a touch here but reaches past an end of the place, with where it lies. Cars and walkers
    /// roll in from beyond the ends, and are left out by moving.
    std::vector<std::string> BeyondTheEnds() {
        const std::vector<Ref<Object>> touchables = Touchables();
        std::vector<Vec2> placed(touchables.size());
        std::ranges::transform(touchables, placed.begin(), [](Ref<Object> thing) { return thing->Position().xy(); });
        Wait(0.5f);
        std::vector<std::string> beyond;
        for (size_t i = 0; i < touchables.size(); ++i) {
            const Ref<Object>& thing = touchables[i];
            if (!thing || !thing->IsShown() || thing->Position().xy() != placed[i]) continue;
            const Ref<Collider> collider = thing->Get<Collider>();
            if (!collider->IsEnabled()) continue;
            const Rect area = collider->Bounds();
            if (area.min.x < Left() || area.max.x > Right())
                beyond.push_back(fmt::format("{} ({:.1f} to {:.1f})", thing->Path(), area.min.x, area.max.x));
        }
        return beyond;
    }

    /// In view, not covered, and willing: a locked button or an item out of reach answers nothing.
    static bool TakesATouch(Ref<Object> object) {
        if (const auto item = object->Get<TouchItem>(); item && !item->CanTouch()) return false;
        if (const auto button = object->Get<MyCollButton>(); button && !button->CanClick()) return false;
        try {
            Aim::ForPress(object);
            return true;
        } catch (const PlayError&) {
            return false;
        }
    }
};

TEST_P(EveryPlace, EveryScreenWidthHasEightThingsToTouch) {
    // A 4:3 screen shows the least of a place.
    Launch({.screen = {1440, 1080}});
    Visit();
    constexpr float kStep = 2;
    const std::vector<Ref<Object>> touchables = Touchables();
    std::vector<float> dullAround;
    for (float x = Left(); x < Right() + kStep; x += kStep) {
        LookAt(x);
        if (std::ranges::count_if(touchables, TakesATouch) < 8) dullAround.push_back(x);
    }
    EXPECT_THAT(dullAround, IsEmpty());
}

TEST_P(EveryPlace, EverythingAnswersATapWithASoundOrAMove) {
    std::vector<std::string> silent;
    size_t candidates = 0, tapped = 0;
    for (const Ref<Object>& thing : Touchables()) {
        if (!thing || !thing->IsShown() || LeadsAway(thing) || Contains(thing->Path(), "电梯")) continue;
        if (thing->Get<Sun_Btn>()) continue;  // Rightly silent while a wall hides it.
        ++candidates;
        LookAt(thing->Get<Collider>()->Bounds().Center().x);
        if (!TakesATouch(thing)) continue;
        ++tapped;
        const std::string path = thing->Path();
        const Vec3 size = thing->WorldScale(), place = thing->Position();
        const Ref<Rig> rig = thing->Get<Rig>();
        const std::string clip = rig ? rig->Current() : "";
        const auto button = thing->Get<MyCollButton>();
        TakeTrace();
        Tap(thing);
        Wait(0.1f);
        // A button whose click is switched off may answer by moving instead, or by going, as the spirit lamp swells or
        // the big bird flaps.
        const bool moved =
            !thing || thing->WorldScale() != size || thing->Position() != place || (rig && rig->Current() != clip);
        const bool quietOnPurpose = button && !button->clickPlaySound && moved;
        Wait(0.4f);
        if (TakeTrace().sounds.empty() && !quietOnPurpose) silent.push_back(path);
        ComeBack();
    }
    EXPECT_THAT(silent, IsEmpty());
    // Whatever covers the place after a tap is put away, so most things get their tap.
    EXPECT_GE(tapped * 3, candidates * 2) << tapped << " of " << candidates << " were tapped";
}

TEST_P(EveryPlace, EverythingToTouchLiesWhollyBetweenItsEnds) {
    // The view stops at the ends, so whatever reaches past one stays cut there, or out of sight altogether.
    EXPECT_THAT(BeyondTheEnds(), IsEmpty()) << "the place runs from " << Left() << " to " << Right();

    // A wrapped area takes no touch until a tap opens it, and then the floor reaches on over all that it held.
    const auto wrapping = MyGlobal::Instance()->leftRange->Parent()->GetInChildren<OpenLockArea>();
    if (!wrapping) return;
    LookAt(wrapping->object->XY().x);
    Tap(wrapping);
    Wait(OpenLockArea::kOpenSeconds + 0.2f);
    EXPECT_THAT(BeyondTheEnds(), IsEmpty()) << "unwrapped, the place runs from " << Left() << " to " << Right();
}

TEST_P(EveryPlace, NoPictureIsCutInTwoByAnEnd) {
    // The view stops at the ends, so a picture that straddles one shows only its part inside, for good. Strips of
    // wall and floor run on past the ends, and so do a pipe and a string of flags by their shape.
    static constexpr std::string_view kRunningOn[] = {"Pipe", "Bunting"};
    const auto cutInTwo = [] {
        const Rect view = Camera::Main()->View();
        std::vector<std::string> cut;
        for (const Ref<SpriteRenderer>& picture :
             MyGlobal::Instance()->ActiveScene_Tf()->GetAllInChildren<SpriteRenderer>()) {
            const Rect area = picture->Bounds();
            if (area.Width() > 10 || area.min.y > view.max.y || area.max.y < view.min.y ||
                std::ranges::find(kRunningOn, picture->object->name) != std::end(kRunningOn))
                continue;
            for (const float end : {Left(), Right()})
                if (area.min.x < end - 0.05f && area.max.x > end + 0.05f)
                    cut.push_back(
                        fmt::format("{} ({:.2f} to {:.2f})", picture->object->Path(), area.min.x, area.max.x));
        }
        return cut;
    };
    // A wrapped area is shown whole once a tap has opened it, and its wrapping goes.
    if (const auto wrapping = MyGlobal::Instance()->leftRange->Parent()->GetInChildren<OpenLockArea>()) {
        LookAt(wrapping->object->XY().x);
        Tap(wrapping);
        Wait(OpenLockArea::kOpenSeconds + 0.2f);
    }
    EXPECT_THAT(cutInTwo(), IsEmpty()) << "the place runs from " << Left() << " to " << Right();
}

TEST_P(EveryPlace, WithTheTrayOpenAThirdOfEverythingToTouchStillShows) {
    // The open tray lowers the view, and what hangs or stands high goes up towards the screen's top edge.
    const std::vector<Ref<Object>> touchables = Touchables();
    Tap("Open_Btn");
    Wait(1);
    const Rect view = Camera::Main()->View();
    std::vector<std::string> cut;
    for (const Ref<Object>& thing : touchables) {
        const Rect area = thing->Get<Collider>()->Bounds();
        const float shown = (std::min(area.max.y, view.max.y) - std::max(area.min.y, view.min.y)) / area.Height();
        if (shown < 1.0f / 3)
            cut.push_back(
                fmt::format("{} at x {:.1f}: {:.0f}%", thing->Path(), area.Center().x, std::max(shown, 0.0f) * 100));
    }
    EXPECT_THAT(cut, IsEmpty());
}

TEST_P(EveryPlace, ItsSixPillsCanBeTaken) {
    const Ref<Object> cabinet = MyGlobal::Instance()->leftRange->Child("../YaoArea");
    ASSERT_TRUE(cabinet);
    LookAt(cabinet->XY().x);
    for (const char* pill : {"Pill1", "Pill2", "Pill3", "Pill4", "Pill5", "Pill6"}) {
        EXPECT_TRUE(TakesATouch(cabinet->Find(pill))) << pill;
    }
}

TEST_P(EveryPlace, ItsRoomsHiddenPotionCanBeFound) {
    const auto potions = MyGlobal::Instance()->ActiveScene_Tf()->GetAllInChildren<FuHuoYaoInScene>(Hidden::Include);
    ASSERT_EQ(potions.size(), 1);
    if (!potions[0]->object->IsUnder(MyGlobal::Instance()->leftRange->Parent())) return;
    LookAt(potions[0]->object->XY().x);
    Tap(potions[0]);
    EXPECT_TRUE(Record().FuHuoItemFind[MyGlobal::Instance()->ActiveScene_Enum]);
}

/// Draws `reach` over a colour that no picture uses, and fails where that colour shows.
void ExpectAllDrawn(const Rect& reach) {
    constexpr float kPixelsPerUnit = 25;
    const Color nothing = Color::Hex(0xff00ff);
    const Image picture = Graphics::Current().Render(reach, kPixelsPerUnit, nothing);

    const auto gap = std::ranges::find(picture.pixels, Pixel::From(nothing));
    const int index = gap - picture.pixels.begin();
    const int column = index % picture.width, row = index / picture.width;
    const Vec2 where = reach.min + Vec2(column, row) / kPixelsPerUnit;
    EXPECT_TRUE(gap == picture.pixels.end()) << "nothing is drawn at " << where.x << ", " << where.y;
}

TEST_P(EveryPlace, NoEdgeOfTheWorldShows) {
    // The open tray lowers the view, and a finger can pull it past either end.
    const Rect shut = Camera::Main()->View();
    Tap("Open_Btn");
    Wait(1);
    const Rect open = Camera::Main()->View();
    ASSERT_LT(open.min.y, shut.min.y);
    const float pull = MoveCam::Instance()->smothDis;
    ExpectAllDrawn({{Left() - pull, open.min.y}, {Right() + pull, shut.max.y}});
    EXPECT_GE(Right() - Left(), 24) << "a 20:9 screen is wider than the place";
}

TEST_P(EveryPlace, LeavingOutWhatOpaquePicturesCoverChangesNoPixel) {
    Graphics& graphics = Graphics::Current();
    const auto expectSamePixels = [&](const char* when) {
        graphics.DrawFrame();  // brings the pictures into the atlas, which every frame that leaves anything out needs
        graphics.DrawFrame();
        const Image leftOut = graphics.Shown();
        const Graphics::Stats stats = graphics.LastFrame();
        graphics.skipCovered = false;
        graphics.DrawFrame();
        graphics.skipCovered = true;
        const Image whole = graphics.Shown();
        // Covered pixels are left out by marks in the depth buffer, or cut away from large pictures.
        EXPECT_TRUE(stats.covering > 0 || stats.layers < graphics.LastFrame().layers - 0.1f) << when;
        ASSERT_EQ(leftOut.pixels.size(), whole.pixels.size());
        EXPECT_EQ(std::ranges::mismatch(leftOut.pixels, whole.pixels).in1 - leftOut.pixels.begin(), whole.pixels.size())
            << when;
    };
    expectSamePixels("as it stands");

    if (GetParam().floor == Player::kSameFloor) return;
    // On a ride the view passes between whole pixels, and what it cuts off changes.
    Tap(GetParam().floor == MagicStation::kTopFloor ? "Down_Btn" : "Up_Btn");
    for (int frame = 0; frame < 6; ++frame) {
        Wait(0.4f);
        expectSamePixels("on the lift's ride");
    }
}

TEST_P(EveryPlace, LeavingOutTheCornersThatOutlinesCutOffChangesNoPixel) {
    Graphics& graphics = Graphics::Current();
    // What the outlines save, where covered pixels count too.
    graphics.skipCovered = false;
    graphics.DrawFrame();
    graphics.DrawFrame();
    const Image leftOut = graphics.Shown();
    const float layersLeftOut = graphics.LastFrame().layers;
    graphics.leaveOutCutCorners = false;
    graphics.DrawFrame();
    const Image whole = graphics.Shown();
    EXPECT_LT(layersLeftOut, graphics.LastFrame().layers - 0.05f);
    ASSERT_EQ(leftOut.pixels.size(), whole.pixels.size());
    EXPECT_EQ(std::ranges::mismatch(leftOut.pixels, whole.pixels).in1 - leftOut.pixels.begin(), whole.pixels.size());
}

TEST_P(EveryPlace, PassingByWhatLiesOutOfViewChangesNoPixel) {
    Graphics& graphics = Graphics::Current();
    const auto expectSamePixels = [&](const char* when) {
        graphics.DrawFrame();
        const Image passing = graphics.Shown();
        graphics.skipOutOfView = false;
        graphics.DrawFrame();
        graphics.skipOutOfView = true;
        const Image walkingAll = graphics.Shown();
        ASSERT_EQ(passing.pixels.size(), walkingAll.pixels.size());
        EXPECT_EQ(std::ranges::mismatch(passing.pixels, walkingAll.pixels).in1 - passing.pixels.begin(),
                  walkingAll.pixels.size())
            << when;
    };
    expectSamePixels("as it stands");

    Tap("Open_Btn");
    Wait(1);
    expectSamePixels("with the tray open");
    HoldAVisitorOverTheRoom();
    expectSamePixels("with a character held over the room");
    Up();

    if (GetParam().floor == Player::kSameFloor) return;
    // On a ride the view passes between floors, and the floors two away from it change.
    Tap(GetParam().floor == MagicStation::kTopFloor ? "Down_Btn" : "Up_Btn");
    for (int frame = 0; frame < 6; ++frame) {
        Wait(0.4f);
        expectSamePixels("on the lift's ride");
    }
}

TEST_P(EveryPlace, FoldingTheNightsVeilIntoThePicturesBeneathItSavesALayerAndChangesHardlyAPixel) {
    Graphics& graphics = Graphics::Current();
    // A whole layer where covered pixels count too: a veil drawn is left out where characters cover it.
    graphics.skipCovered = false;
    const auto expectAlike = [&](const char* when) {
        graphics.DrawFrame();  // brings the pictures into the atlas, so that both frames draw them from the same places
        graphics.DrawFrame();
        const Image folded = graphics.Shown();
        const float layers = graphics.LastFrame().layers;
        graphics.foldVeils = false;
        graphics.DrawFrame();
        graphics.foldVeils = true;
        const Image veiled = graphics.Shown();
        EXPECT_NEAR(graphics.LastFrame().layers - layers, 1, 0.01f) << when;
        ASSERT_EQ(folded.pixels.size(), veiled.pixels.size());
        // Each way rounds to the framebuffer's levels at other steps: a few pixels show it, by three levels at most.
        int largest = 0, apart = 0;
        for (size_t index = 0; index < folded.pixels.size(); ++index) {
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
                const int difference = std::abs(folded.pixels[index].*channel - veiled.pixels[index].*channel);
                largest = std::max(largest, difference);
                apart += difference > 1;
            }
        }
        EXPECT_LE(largest, 3) << when;
        EXPECT_LT(apart * 10000, folded.pixels.size() * 3) << when << ": more than a level apart in " << apart;
    };
    // Night falls while the child is on the map.
    Enter("SelectRoom");
    DontDestory::Instance()->isDay = false;
    Visit();
    expectAlike("at night");
    // What lies in water or sand mixes in the water's colour, which darkens with it. Those of the floors above and
    // below are left out.
    const Rect view = Camera::Main()->View();
    for (const Ref<Renderer>& picture : MyGlobal::Instance()->ActiveScene_Tf()->GetAllInChildren<Renderer>()) {
        const Rect area = picture->Bounds();
        if (!picture->look.water || area.min.y > view.max.y || area.max.y < view.min.y) continue;
        LookAt(area.Center().x);
        ASSERT_TRUE(area.Overlaps(Camera::Main()->View())) << picture->object->Path();
        expectAlike(fmt::format("at night with {} in view", picture->object->Path()).c_str());
        LookAt(view.Center().x);
        break;
    }

    Tap("Open_Btn");
    Wait(1);
    expectAlike("at night with the tray open");
    HoldAVisitorOverTheRoom();
    expectAlike("at night with a character held over the room");

    // Switches can darken a room further, and the lamps that stay lit glow through.
    MyGlobalLight::Instance()->ChangeLight(true, 4);
    Wait(0.5f);
    expectAlike("at night with the lamps switched off");
    Up();
}

/// The map's view stops dead at its ends, on a squarer screen as on a wider one.
class FloorMap : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(FloorMap, NoEdgeOfTheWorldShows) {
    Launch({.screen = {GetParam(), 1080}});
    Enter("SelectRoom");
    const Ref<CamCtrl> camera = Find<CamCtrl>();
    const Rect view = Camera::Main()->View();
    ExpectAllDrawn({{camera->ldTf->XY().x, view.min.y}, {camera->ruTf->XY().x, view.max.y}});
}

TEST_P(FloorMap, WhatStandsOutdoorsIsWhollyInViewOrOutOfItAtEitherEnd) {
    // The view stops at the ends, so what an end cuts stays cut. The sky, the hills and the soil run on past both, and
    // clouds and butterflies pass by.
    Launch({.screen = {GetParam(), 1080}});
    Enter("SelectRoom");
    const auto pictures = Find("Scenery")->GetAllInChildren<SpriteRenderer>();
    std::vector<Vec2> placed(pictures.size());
    std::ranges::transform(pictures, placed.begin(), [](const auto& picture) { return picture->object->XY(); });
    Wait(0.5f);
    const Ref<CamCtrl> camera = Find<CamCtrl>();
    std::vector<std::string> cut;
    for (const bool left : {true, false}) {
        // Long swipes take the view to the end.
        const Vec2 from(Screen::Width() * (left ? 0.1f : 0.9f), 150), to(Screen::Width() * (left ? 0.9f : 0.1f), 150);
        for (int swipe = 0; swipe < 4; ++swipe) Drag(Target::Pixel{from}, Target::Pixel{to}, 0.2f);
        Wait(2);
        const float end = left ? Camera::Main()->View().min.x : Camera::Main()->View().max.x;
        EXPECT_NEAR(end, (left ? camera->ldTf : camera->ruTf)->XY().x, 0.01f);
        for (size_t i = 0; i < pictures.size(); ++i) {
            if (pictures[i]->size != Vec2() || pictures[i]->object->XY() != placed[i]) continue;
            const Rect area = pictures[i]->Bounds();
            if (area.min.x < end - 0.01f && area.max.x > end + 0.01f)
                cut.push_back(fmt::format("{} at {:.1f} to {:.1f}, by the end at {:.1f}", pictures[i]->object->Path(),
                                          area.min.x, area.max.x, end));
        }
    }
    EXPECT_THAT(cut, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, FloorMap, testing::Values(1440, 1920, 2400));

INSTANTIATE_TEST_SUITE_P(, EveryPlace, testing::ValuesIn(kPlaces), testing::PrintToStringParamName());

}  // namespace
