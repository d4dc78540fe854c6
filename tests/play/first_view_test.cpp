#include <gmock/gmock.h>

#include "areas/floor_map/floor_map.h"
#include "areas/pet_area/pet_area_cover.h"
#include "behaviours/day_and_night.h"
#include "core/camera/scene_property.h"
#include "core/rooms/my_global.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "engine/input/pointer_handler.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/ui.h"
#include "interaction/tap_target.h"
#include "interaction/touch_item.h"
#include "interaction/vessel.h"
#include "play/play_test.h"
#include "playtest/aim.h"

using testing::IsEmpty;

namespace {

/// The narrowest, the reference and the widest screen.
constexpr int kWidths[] = {1440, 1920, 2400};

/// Where the view stands: as the child arrives, or at either end of the place.
enum class View { first, leftEnd, rightEnd };

struct Place {
    const char* room;
    int floor = Player::kSameFloor;
    View view = View::first;
};

constexpr Place kPlaces[] = {
    {"SelectRoom"},
    {"School", 0},
    {"School", 1},
    {"School", 2},
    {"School", 3},
    {"School", 4},
    {"MagicShop"},
    {"MagicStation"},
    {"HugeWorld"},
    {"DarkMagic"},
    {"Home"},
    {"MiniWorld"},
    {"WuGuan"},
    {"WonderRoom"},
    {"GengYiShi"},
    {"AnimalHospital"},
    // The places built last and 1F, looked at from either end (1F ends, in a new game, at the wrapped pet area).
    {"School", 1, View::rightEnd},
    {"MiniWorld", Player::kSameFloor, View::rightEnd},
    {"HugeWorld", Player::kSameFloor, View::leftEnd},
    {"HugeWorld", Player::kSameFloor, View::rightEnd},
    {"AnimalHospital", Player::kSameFloor, View::leftEnd},
    {"AnimalHospital", Player::kSameFloor, View::rightEnd},
    {"MagicShop", Player::kSameFloor, View::leftEnd},
    {"MagicShop", Player::kSameFloor, View::rightEnd},
    {"Home", Player::kSameFloor, View::leftEnd},
    {"Home", Player::kSameFloor, View::rightEnd},
    // The other places, from either end.
    {"MagicStation", Player::kSameFloor, View::leftEnd},
    {"MagicStation", Player::kSameFloor, View::rightEnd},
    {"DarkMagic", Player::kSameFloor, View::leftEnd},
    {"DarkMagic", Player::kSameFloor, View::rightEnd},
    {"MiniWorld", Player::kSameFloor, View::leftEnd},
    {"WuGuan", Player::kSameFloor, View::leftEnd},
    {"WuGuan", Player::kSameFloor, View::rightEnd},
    {"WonderRoom", Player::kSameFloor, View::leftEnd},
    {"WonderRoom", Player::kSameFloor, View::rightEnd},
    {"GengYiShi", Player::kSameFloor, View::leftEnd},
    {"GengYiShi", Player::kSameFloor, View::rightEnd},
    // The building's floors, from either end (1F's right end is above).
    {"School", 0, View::leftEnd},
    {"School", 0, View::rightEnd},
    {"School", 1, View::leftEnd},
    {"School", 2, View::leftEnd},
    {"School", 2, View::rightEnd},
    {"School", 3, View::leftEnd},
    {"School", 3, View::rightEnd},
    {"School", 4, View::leftEnd},
    {"School", 4, View::rightEnd},
};

struct Screenful {
    Place place;
    int width;
};

void PrintTo(const Screenful& screen, std::ostream* out) {
    *out << screen.place.room;
    if (screen.place.floor != Player::kSameFloor) *out << screen.place.floor;
    if (screen.place.view == View::leftEnd) *out << "_left";
    if (screen.place.view == View::rightEnd) *out << "_right";
    *out << "_" << screen.width;
}

std::vector<Screenful> EveryScreenful() {
    std::vector<Screenful> all;
    for (const Place& place : kPlaces)
        for (const int width : kWidths) all.push_back({place, width});
    return all;
}

/// Whether a finger on it at this point would do something. The sun answers only where no wall hides it.
bool Answers(Ref<Object> thing, Vec2 point) {
    if (const auto sun = thing->Get<Sun_Btn>()) {
        if (std::ranges::any_of(sun->wallcoll2Ds, [&](Ref<Collider> wall) { return wall && wall->Contains(point); }))
            return false;
    }
    if (const auto item = thing->Get<TouchItem>()) return item->CanTouch();
    if (const auto button = thing->Get<MyCollButton>()) return button->CanClick();
    return bool(thing->Get<PointerHandler>());
}

/// Whether the child could drop something there: a drop target of the room, as the warm spring is, but not one that
/// runs on past both sides of the view, as a road along the floor does, which no corner of the screen hides.
bool TakesADrop(Ref<Collider> hit) {
    const Rect view = Camera::Main()->View();
    const Rect area = hit->Bounds();
    return hit->Get<Vessel>() && !(area.min.x <= view.min.x && area.max.x >= view.max.x);
}

/// The first view and the right end of every place but the map, at every screen width.
std::vector<Screenful> EveryFirstViewAndRightEnd() {
    std::vector<Screenful> all;
    for (const Place& place : kPlaces) {
        if (place.view != View::first || place.room == std::string_view("SelectRoom")) continue;
        for (const int width : kWidths) {
            all.push_back({place, width});
            all.push_back({{place.room, place.floor, View::rightEnd}, width});
        }
    }
    return all;
}

/// The first view of each place, as the child sees it on arriving, or the view from one of its ends.
class FirstView : public PlayTest, public testing::WithParamInterface<Screenful> {
protected:
    FirstView() {
        Launch({.screen = {GetParam().width, 1080}});
        Enter(GetParam().place.room, GetParam().place.floor);
        if (GetParam().place.view == View::leftEnd) {
            const float half = Camera::Main()->View().Width() / 2;
            MainCameraObject()->SetX(MyGlobal::Instance()->leftRange->XY().x + half);
        }
        if (GetParam().place.view == View::rightEnd) LookFromTheRightEnd();
        Wait(1);
    }

    void LookFromTheRightEnd() {
        const float half = Camera::Main()->View().Width() / 2;
        MainCameraObject()->SetX(MyGlobal::Instance()->rightDownRange->XY().x - half);
    }

    /// Each thing of the room that answers a touch and lies under a button of the interface, with that button. At the
    /// right end the view can only move left, which carries things rightwards on the screen and so out from under any
    /// button but those of the screen's right edge: only those count there; and the other way round at the left end.
    static std::set<std::string> UnderButtons() {
        constexpr float kEdge = 0.15f;
        const View view = GetParam().place.view;
        const float fromX = view == View::rightEnd ? Screen::Width() * (1 - kEdge) : 0;
        const float toX = view == View::leftEnd ? Screen::Width() * kEdge : Screen::Width();
        std::set<std::string> found;
        for (float y = kStep / 2; y < Screen::Height(); y += kStep) {
            for (float x = fromX + kStep / 2; x < toX; x += kStep) {
                // Under a panel, such as the open tray, a prop is hidden whether or not a button lies over it; and
                // a button that stands in the room, such as the easel's paint pots, is one of its props.
                const std::vector<Ref<UiImage>> images = Ui::Raycast({x, y});
                if (images.empty() ||
                    std::ranges::any_of(images, [](Ref<UiImage> image) { return !image->GetInParent<Button>(); }) ||
                    images.front()->object->IsUnder(MyGlobal::Instance()->ActiveScene_Tf()))
                    continue;
                for (const Ref<Collider>& hit : Answering({x, y}))
                    found.insert(Described(hit, images.front()->GetInParent<Button>()->object->name));
            }
        }
        return found;
    }

    /// Each thing of the room that answers a touch or takes a drop and lies under the tray button's pointing hand, at
    /// any moment of its tapping. The hand takes no touches, but it hides what it stands on: the pixels that it draws,
    /// but for those where the button or another of the interface hides the room already. It stands at the screen's
    /// right edge, so at the room's left end the view moves anything out from under it, and at the right end nothing.
    /// What moves on, as a car or a walker does, is hidden only in passing and does not count.
    std::set<std::string> UnderTheHintHand() {
        constexpr float kSecondsOfATap = 1.8f, kMoment = 0.3f;
        constexpr int kPixelStep = int(kStep / 2);
        if (GetParam().place.view == View::leftEnd) return {};
        const Ref<UiImage> glove = Find<UiImage>("Open_Btn/HintHand/Hand/Glove");
        const Ref<Canvas> canvas = glove->GetInParent<Canvas>();
        std::vector<std::pair<Ref<Collider>, Vec2>> covered;  // with where each stood when it was first covered
        for (float played = 0; played < kSecondsOfATap; played += kMoment) {
            const Rect local = glove->LocalBounds();
            Rect area = Rect::Around(canvas->ToScreen(glove->object->ToWorld(local.min)), {0, 0});
            for (const Vec2 corner : {Vec2(local.max.x, local.min.y), local.max, Vec2(local.min.x, local.max.y)})
                area = area.Including(canvas->ToScreen(glove->object->ToWorld(corner)));
            glove->object->SetActive(false);
            const Image without = Screenshot();
            glove->object->SetActive(true);
            const Image with = Screenshot();
            for (int y = std::max(int(area.min.y), 0); y < std::min(int(area.max.y), with.height); y += kPixelStep) {
                for (int x = std::max(int(area.min.x), 0); x < std::min(int(area.max.x), with.width); x += kPixelStep) {
                    const Vec2 pixel{float(x), float(y)};
                    if (with.At(x, y) == without.At(x, y) || !Ui::Raycast(pixel).empty()) continue;
                    for (const Ref<Collider>& hit : Answering(pixel, Drops::count)) {
                        if (std::ranges::find(covered, hit, &std::pair<Ref<Collider>, Vec2>::first) == covered.end())
                            covered.emplace_back(hit, hit->object->Position().xy());
                    }
                }
            }
            Wait(kMoment);
        }
        std::set<std::string> found;
        for (const auto& [hit, stood] : covered)
            if (hit && hit->object->Position().xy() == stood) found.insert(Described(hit, "the pointing hand"));
        return found;
    }

private:
    static constexpr float kStep = 10;

    enum class Drops { ignore, count };

    /// What of the room answers a touch at this pixel, or takes a drop there too.
    static std::vector<Ref<Collider>> Answering(Vec2 pixel, Drops drops = Drops::ignore) {
        const Ref<Object> room = MyGlobal::Instance()->ActiveScene_Tf();
        const Vec2 point = Aim::MainCamera()->ScreenToWorld(pixel);
        std::vector<Ref<Collider>> answering;
        for (const Ref<Collider>& hit : Physics::AtPoint(point))
            if (hit->object->IsUnder(room) &&
                (Answers(hit->object, point) || (drops == Drops::count && TakesADrop(hit))))
                answering.push_back(hit);
        return answering;
    }

    /// Names a thing of the room and where it lies, under `cover`.
    static std::string Described(Ref<Collider> hit, std::string_view cover) {
        const Ref<Object> room = MyGlobal::Instance()->ActiveScene_Tf();
        const std::string path = hit->object->Path().substr(room->Parent()->Path().size() + 1);
        const Rect area = hit->Bounds();
        return fmt::format("{} ({:.1f} to {:.1f}, {:.1f} to {:.1f}) under {}", path, area.min.x, area.max.x, area.min.y,
                           area.max.y, cover);
    }
};

TEST_P(FirstView, NoButtonOfTheInterfaceCoversAnythingToTouch) {
    EXPECT_THAT(UnderButtons(), IsEmpty());
    if (!IsShown("Open_Btn")) return;
    Tap("Open_Btn");
    Wait(1);
    EXPECT_THAT(UnderButtons(), IsEmpty()) << "with the tray open";
}

/// The first views and the right ends of the places, at which the tray button's pointing hand, shown until the tray
/// is first opened, must leave all that answers a touch or takes a drop in sight.
using HintHand = FirstView;

TEST_P(HintHand, CoversNothingToTouch) {
    ASSERT_TRUE(IsShown("Open_Btn/HintHand"));
    EXPECT_THAT(UnderTheHintHand(), IsEmpty());

    // Unwrapped before the tray is ever opened, 1F's pet area carries the right end further on.
    const auto wrapping = MyGlobal::Instance()->leftRange->Parent()->GetInChildren<OpenLockArea>();
    if (!wrapping || GetParam().place.view != View::rightEnd) return;
    Tap(wrapping);
    Wait(OpenLockArea::kOpenSeconds + 0.2f);
    LookFromTheRightEnd();
    Wait(1);
    ASSERT_TRUE(IsShown("Open_Btn/HintHand"));
    EXPECT_THAT(UnderTheHintHand(), IsEmpty()) << "unwrapped";
}

/// The floor map's first view at a screen width.
class MapView : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(MapView, ShowsEverythingThatOpensAGameOrARoom) {
    Launch({.screen = {GetParam(), 1080}});
    Enter("SelectRoom");
    std::vector<Ref<Object>> openers = {Find("Balloon1"), Find("Balloon2"), Find("Balloon3"),
                                        Find("Balloon4"), Find("Balloon5"), Find("Balloon6")};
    for (const Ref<SR_RoomItem>& button : MyGlobal::Instance()->ActiveScene_Tf()->GetAllInChildren<SR_RoomItem>())
        openers.push_back(button->object);
    ASSERT_EQ(openers.size(), 6 + 11 + 5 + 3);

    const Rect view = Camera::Main()->View();
    for (const Ref<Object>& opener : openers) {
        const Rect area = opener->Get<Collider>()->Bounds();
        EXPECT_TRUE(view.Contains(area.min) && view.Contains(area.max)) << opener->Path() << " is not wholly in view";
        EXPECT_NO_THROW(Aim::ForPress(opener)) << opener->Path();
    }
}

INSTANTIATE_TEST_SUITE_P(, MapView, testing::ValuesIn(kWidths));
INSTANTIATE_TEST_SUITE_P(, FirstView, testing::ValuesIn(EveryScreenful()), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, HintHand, testing::ValuesIn(EveryFirstViewAndRightEnd()), testing::PrintToStringParamName());

}  // namespace
