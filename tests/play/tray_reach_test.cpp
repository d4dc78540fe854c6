#include "characters/character.h"
#include "characters/special_character.h"
#include "characters/tray/tray.h"
#include "core/camera/scene_property.h"
#include "engine/base/random.h"
#include "engine/ui/rect_transform.h"
#include "play/play_test.h"

namespace {

/// The whole cast: twenty animals, ten people and five specials.
constexpr int kCrowd = 35;

/// The tray on the narrowest and the widest screen, with everyone in it.
class TrayReach : public testing::TestWithParam<int>, public Player {
protected:
    TrayReach() {
        Launch({.screen = {GetParam(), 1080}});
        Enter("GengYiShi");
        // Those who start in rooms of their own, and the specials who wait for the ambulance, join the rest.
        const Ref<BanShi> tray = BanShi::Instance();
        for (const Ref<Character>& out : std::vector(tray->outBanshiChara)) out->PutInBanShi();
        for (const Ref<Character_Spine>& out : std::vector(tray->outBanshiSpecialChara)) out->PutInBanShi();
    }
    ~TrayReach() override {
        Quit();
        for (const std::string& error : TakeErrors()) ADD_FAILURE() << "The game logged: " << error;
    }

    static std::vector<Ref<Object>> Seats() { return BanShi::Instance()->CharaParentTrans->Children(); }

    /// Every seat lies inside the strip that the finger scrolls, and a swipe brings each into view.
    void ExpectEveryoneReachable() {
        Wait(0.5f);
        const Rect strip = BanShi::Instance()->CharaParentTrans->Get<RectTransform>()->LocalRect();
        for (const Ref<Object>& seat : Seats()) {
            EXPECT_TRUE(strip.Contains(seat->LocalPosition().xy())) << seat->name << " sits past the end";
            EXPECT_NO_THROW(Reveal(seat)) << seat->name;
        }
    }
};

TEST_P(TrayReach, EveryoneStaysWithinASwipeAfterManyComeAndGoInAnyOrder) {
    Tap("Open_Btn");
    Wait(1);
    ASSERT_EQ(Seats().size(), kCrowd);

    // Out and back, the specials (wider than the rest) among them, each coming back between others.
    std::vector<Ref<Object>> taken = Seats();
    Random::Shuffle(taken);
    taken.resize(kCrowd / 2);
    for (const Ref<Object>& seat : taken)
        seat->Get<CastMember>()->PutInScene(Vec3(MainCameraObject()->XY(), 0), {}, false);
    Random::Shuffle(taken);
    for (const Ref<Object>& seat : taken) {
        seat->SetXY(Random::Pick(Seats())->XY());
        seat->Get<CastMember>()->PutInBanShi();
    }
    ASSERT_EQ(Seats().size(), kCrowd);
    ExpectEveryoneReachable();
}

INSTANTIATE_TEST_SUITE_P(Widths, TrayReach, testing::Values(1440, 2400));

}  // namespace
