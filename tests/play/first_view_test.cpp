#include <gmock/gmock.h>

#include "areas/floor_map/floor_map.h"
#include "core/rooms/my_global.h"
#include "engine/physics/collider.h"
#include "play/play_test.h"
#include "playtest/aim.h"

namespace {

/// The narrowest, the reference and the widest screen.
constexpr int kWidths[] = {1440, 1920, 2400};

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

}  // namespace
