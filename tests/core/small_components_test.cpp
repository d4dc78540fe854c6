/*
 * Covers small components that have little in common: the hint hand, particles, saved pictures, an
 * authoring tool, panels and the touch filter. Objects come from short layout texts or templates,
 * and two components defined here serve as subjects for the tool and the panels. Time is passed
 * only where an animation is under test.
 */
#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/app/dont_destory.h"
#include "core/camera/photos.h"
#include "core/interface/game_ui.h"
#include "core/interface/hint_hand.h"
#include "core/tools/authoring_tools.h"
#include "core/util/my_util.h"
#include "engine/graphics/texture.h"
#include "engine/particles/particles.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace {

class TestToolHolder : public Component {
public:
    std::vector<LToolsEnum> tools;

    // Listing the field here lets a layout text fill it and lets B1 reach it by the name "tools".
    void Describe(Fields& fields) override { FIELDS(tools); }
};

REGISTER(TestToolHolder, .role = Role::AuthoringAid);

class TestPanel : public UIBase {
public:
    int inits = 0;

    void Init() override {
        // The base set-up still runs, and the counter shows whether a reopened panel is set up
        // again.
        UIBase::Init();
        ++inits;
    }
};

REGISTER(TestPanel, .role = Role::AuthoringAid);

using SmallComponents = EngineTest;

TEST_F(SmallComponents, TheHintHandTapsByATurnAndStopsUprightHoweverOftenItWasStarted) {
    const Ref<HintHand> hint = Instantiate(Template::Load("UI/hint_hand"))->Get<HintHand>();
    Wait(0.6f);
    EXPECT_TRUE(hint->GetInChildren<Particles>()->IsPlaying());
    // The remainder folds whole turns away, so that 340 and -20 degrees count as the same angle.
    EXPECT_NEAR(std::remainder(hint->Child("Hand")->LocalAngle(), 360.f), 0, 0.01f) << "pressed";
    Wait(0.8f);
    EXPECT_NEAR(std::remainder(hint->Child("Hand")->LocalAngle(), 360.f), -20, 0.01f) << "lifted";
    // The hand is already tapping, so this starts it a second time. One stop must end both, and
    // the angle is checked in each frame because a leftover turn would show only for a moment.
    hint->ClickHint();
    hint->StopClickHint();
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        ASSERT_EQ(hint->Child("Hand")->LocalAngle(), 0);
    }
}

TEST_F(SmallComponents, RestingParticlesFlyToTheirTarget) {
    const Ref<Object> burst = Build(R"(
Particles: {sprites: [white], burst: 5, life: 3}
ParMove: {target: Purse}
children: [{name: Purse, at: [4, 0]}])");
    // At 2.9 s of a 3 s life the particle must have reached the purse at x = 4. By 3.4 s all have
    // died and the object switches itself off.
    Wait(2.9f);
    EXPECT_NEAR(burst->Get<Particles>()->live.at(0).position.x, 4, 0.01f);
    Wait(0.5f);
    EXPECT_FALSE(burst->IsActive());
}

TEST_F(SmallComponents, APictureReplacesALongerFileAndAnUnreadableOneGivesNoSprite) {
    const Ref<PicSaveRead> album = PicSaveRead::Instance();
    const std::string file = MyPath::_MyPath() + "photo";
    std::vector<Sprite> read;
    const CallBack<Sprite> keep = {album, [&](const Sprite& sprite) { read.push_back(sprite); }};

    // Three reads in turn: no file, 5000 bytes that are no picture, and a real one. The callback
    // must run each time, with an empty sprite on failure, and before ReadPic returns, as no frame
    // is stepped here.
    album->ReadPic(file, keep);
    std::ofstream(file) << std::string(5000, 'x');
    album->ReadPic(file, keep);
    album->renderTexture = std::make_shared<Texture>(20, 10);
    album->SavePic(file);
    // A smaller size proves that the old content was cut off and not merely overwritten at the
    // front.
    EXPECT_LT(std::filesystem::file_size(file), 5000u);
    album->ReadPic(file, keep);

    ASSERT_EQ(read.size(), 3u);
    EXPECT_FALSE(read[0] || read[1]);
    EXPECT_EQ(read[2].GetTexture()->Width(), 20);
}

TEST_F(SmallComponents, ObjectsAreNumberedThroughAnEnumeration) {
    const Ref<Object> shelf = Build(R"(
B1: {objs: [A, B], className: TestToolHolder, fieldName: tools, startEnumName: green}
children: [{name: A, TestToolHolder: {}}, {name: B, TestToolHolder: {tools: [red]}}])");
    // Values are handed out in the order of objs from green on, so A gets green and B the next
    // one, blue. It is appended, and the red that B already had stays.
    shelf->Get<B1>()->OnGUI1();
    EXPECT_THAT(shelf->Child("B")->Get<TestToolHolder>()->tools,
                testing::ElementsAre(LToolsEnum::red, LToolsEnum::blue));
}

TEST_F(SmallComponents, APanelPopsInAtEveryOpeningAndIsSetUpOnce) {
    Write("UI/uiXiuLiPanel.yaml", "TestPanel: {}\nchildren: [{name: panel}]");
    const Ref<GameUI> panels = Object::Create("GameUI")->Add<GameUI>();
    panels->ShowUI(UIPanelEnum::UI_XiuLiPanel);
    const Ref<TestPanel> first = panels->uiIns_List.front()->Get<TestPanel>();
    const Ref<Object> board = first->object->Child("panel");
    EXPECT_EQ(board->LocalScale().x, 0.5f);
    Wait(0.15f);
    EXPECT_GT(board->LocalScale().x, 1) << "it overshoots a little";
    // The panel is hidden half way through its pop, at a scale above 1. The next opening must
    // begin at 0.5 again and not carry on from there.
    panels->HideUI(UIPanelEnum::UI_XiuLiPanel);
    EXPECT_FALSE(first->object->IsActive());

    panels->ShowUI(UIPanelEnum::UI_XiuLiPanel);
    EXPECT_EQ(panels->uiIns_List.front(), first);
    EXPECT_EQ(board->LocalScale().x, 0.5f) << "closed while it popped in, it starts again";
    Wait(0.31f);
    EXPECT_EQ(board->LocalScale().x, 1);
    EXPECT_EQ(first->inits, 1);

    panels->ShowUI(UIPanelEnum::UI_XiuLiPanel);
    ASSERT_EQ(panels->uiIns_List.size(), 2) << "one that is open is not handed out again";
    // With two of the same kind open, one call closes just one of them, the older. The newer is
    // then at the front of the list.
    panels->HideUI(UIPanelEnum::UI_XiuLiPanel);
    EXPECT_FALSE(first->object->IsActive());
    EXPECT_TRUE(panels->uiIns_List.front()->object->IsActive());
}

TEST_F(SmallComponents, AnInterfaceElementMarkedIgnoreUIDoesNotKeepATouchFromTheRoom) {
    const Ref<Object> canvas = Build(R"(
Canvas:
children:
  - {name: Sparkle_IgnoreUI, rect: 100, UiImage: }
  - {name: Badge, rect: 100, at: [300, 0], UiImage: }
  - {name: Glow_IgnoreUI, rect: 100, at: [300, 0], UiImage: })");
    const Vec2 sparkle = Ui::ScreenPosition(canvas->Find("Sparkle_IgnoreUI"));
    const Vec2 badge = Ui::ScreenPosition(canvas->Find("Badge"));
    // Sparkle stands alone, so nothing is hit there. Glow shares its place with Badge, so an
    // ignored element has to be passed over without ending the search.
    EXPECT_FALSE(DontDestory::IsPointerHitUI(sparkle));
    EXPECT_TRUE(DontDestory::IsPointerHitUI(badge));

    std::vector<Ref<Object>> hits;
    DontDestory::IsPointerHitUI(badge, hits);
    EXPECT_EQ(hits.size(), 2) << "the full list keeps the ignored one";
}

}  // namespace
