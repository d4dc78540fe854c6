#include <filesystem>
#include <fstream>

#include "core/camera/photos.h"
#include "core/interface/hint_hand.h"
#include "core/tools/authoring_tools.h"
#include "core/util/my_util.h"
#include "engine/graphics/texture.h"
#include "support/engine_test.h"

namespace {

class TestToolHolder : public Component {
public:
    std::vector<LToolsEnum> tools;

    void Describe(Fields& fields) override { FIELDS(tools); }
};

REGISTER(TestToolHolder, .role = Role::AuthoringAid);

using SmallComponents = EngineTest;

TEST_F(SmallComponents, TheHintHandStopsHoweverOftenItWasStarted) {
    const Ref<HintHand> hint = Instantiate(Template::Load("UI/hint_hand"))->Get<HintHand>();
    Wait(0.6f);
    EXPECT_TRUE(hint->GetInChildren<Particles>()->IsPlaying());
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

    album->ReadPic(file, keep);
    std::ofstream(file) << std::string(5000, 'x');
    album->ReadPic(file, keep);
    album->renderTexture = std::make_shared<Texture>(20, 10);
    album->SavePic(file);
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
    shelf->Get<B1>()->OnGUI1();
    EXPECT_THAT(shelf->Child("B")->Get<TestToolHolder>()->tools,
                testing::ElementsAre(LToolsEnum::red, LToolsEnum::blue));
}

}  // namespace
