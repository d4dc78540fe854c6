#include <algorithm>
#include <cmath>
#include <set>

#include "characters/character.h"
#include "characters/tray/tray.h"
#include "characters/tray/tray_strip.h"
#include "core/camera/scene_property.h"
#include "core/cast_names.h"
#include "core/record/save_read_info.h"
#include "core/sound/sounds/characters.h"
#include "core/sound/sounds/handling.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "interaction/goods.h"
#include "play/play_test.h"
#include "quest/home/book_projector.h"
#include "quest/home/magic_cauldron.h"
#include "quest/home/spell_book.h"
#include "quest/magic_tools.h"
#include "quest/tool_bar.h"

namespace {

constexpr const char* kFriends[] = {"Lu", "Tuzi", "Zhu"};
constexpr const char* kRescued = "救出小伙伴";

class MagicHome : public PlayTest {
protected:
    /// Every tool used but the revive powder, which waits in the bar.
    void OnlyThePowderIsLeft() {
        for (const LToolsEnum tool : {LToolsEnum::orange, LToolsEnum::green, LToolsEnum::blue, LToolsEnum::purple,
                                      LToolsEnum::red, LToolsEnum::pink}) {
            Record().LToolItemInfos[tool] = LToolStatesEnum::WasUsed;
        }
        Record().LToolItemInfos[LToolsEnum::fuhuo] = LToolStatesEnum::IsUsing;
        SaveRecord();
        Restart();
    }

    /// Drags the tool's entry out of the bar and lets it go over a target, without waiting for its landing.
    void LetTheToolGoOn(const std::string& target) {
        if (!LToolsBar::Instance()->isOpen) Tap("OpenClose_Btn");
        Wait(0.5f);
        Reveal(target);
        Drag("LtoolItem", target, 1.2f);
    }

    bool StandsOnItsStatue(const char* name) {
        const Ref<Character> friendly = Ho_Charapoint::Friend(name);
        return friendly && friendly->Parent() && friendly->Parent()->name == std::string(name) + "_R";
    }

    static int InTheTray() {
        const auto children = BanShi::Instance()->FitScroll()->object->ChildList();
        return int(
            std::ranges::count_if(children, [](const Ref<Object>& child) { return bool(child->Get<Character>()); }));
    }

    int TimesReported(std::string_view event) { return int(std::ranges::count(Events(), event)); }

    Ref<Ho_MagicPotVessel> Cauldron() { return Find<Ho_MagicPotVessel>("MagicPot"); }

    /// Makes a thing beside the cauldron and throws it in; it has landed a moment later.
    void Throw(std::string_view thing) {
        const Ref<Object> made = Spawn(thing, Find("Cauldron")->XY() + Vec2{-6.4f, -1});
        Wait(0.5f);
        Drag(made->Get<Collider>()->Bounds().Center(), "MagicPot/Landing");
        Wait(0.5f);
    }

    std::vector<Ref<Toys>> Bottles() {
        std::vector<Ref<Toys>> bottles;
        for (const Ref<Toys>& toy : Scene::FindAll<Toys>()) {
            if (toy->object->name.ends_with("Bottle")) bottles.push_back(toy);
        }
        return bottles;
    }

    /// The copy of one of the cauldron's effects that is playing.
    Ref<Object> Playing(std::string_view effect) {
        for (const Ref<Object>& child : Find("Cauldron")->ChildList()) {
            if (child->name == effect && child->IsShown()) return child;
        }
        return {};
    }
};

TEST_F(MagicHome, ThePowderInTheCauldronFreesTheFriendsOnceAndAfterARestartTheStatuesAreGone) {
    OnlyThePowderIsLeft();
    Enter("Home");
    const int trayBefore = InTheTray();
    LetTheToolGoOn("MagicPot");
    Wait(0.4f);

    EXPECT_EQ(ToolState(LToolsEnum::fuhuo), LToolStatesEnum::WasUsed);
    EXPECT_TRUE(Heard(Sound::fuhuo));
    // An orange flash with stars, and never a bottle for a tool.
    const Ref<Object> flash = Playing("Flash");
    ASSERT_TRUE(flash);
    EXPECT_TRUE(flash->Child("Stars")->IsShown());
    EXPECT_NEAR(flash->Get<SpriteRenderer>()->color.g, 0.437f, 0.01f);
    EXPECT_TRUE(Bottles().empty());
    for (const char* name : kFriends) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(StandsOnItsStatue(name));
        const Ref<Character> friendly = Ho_Charapoint::Friend(name);
        // Out of the tray for real: it can be picked up, its tray seat is gone and the tray counts it as out.
        EXPECT_FALSE(friendly->IsInTray());
        EXPECT_TRUE(friendly->canMove);
        EXPECT_FALSE(friendly->object->Child("Sit_Banshi")->IsShown());
        EXPECT_TRUE(Contains(BanShi::Instance()->outBanshiChara, friendly));
        EXPECT_FALSE(IsShown(std::string(name) + "_R/Stone"));
    }
    EXPECT_EQ(InTheTray(), trayBefore - 3);
    for (const char* material : {"orange", "green", "blue", "purple", "red", "pink", "fuhuo"}) {
        EXPECT_TRUE(IsShown(std::string("SpellBook/") + material)) << material;
    }
    EXPECT_TRUE(IsShown("SpellBook/Projector"));
    EXPECT_EQ(TimesReported(kRescued), 1);
    EXPECT_TRUE(IsOnDisk(R"(unlockChara\":true)"));

    // The celebration at 2.5 s, the glow gone and the rockets up from 3 s.
    Wait(2.2f);
    EXPECT_FALSE(Scene::FindFirst<Ho_WinEffect>());
    EXPECT_TRUE(IsShown("SpellBook/Glow"));
    Wait(0.8f);
    EXPECT_FALSE(IsShown("SpellBook/Glow"));
    // The celebration fills the screen where the child is: bursts from just below both bottom corners and the middle,
    // and a rain from just above the whole top edge, all riding with the camera.
    const Ref<Ho_WinEffect> win = Scene::FindFirst<Ho_WinEffect>();
    ASSERT_TRUE(win);
    const Vec2 view = MainCameraObject()->XY();
    const Vec2 half{SceneProperty::Instance()->HalfScreenWidth_World(),
                    SceneProperty::Instance()->HalfScreenHeight_World()};
    EXPECT_EQ(win->object->Parent(), MainCameraObject());
    for (const Ref<Object>& bottom : {win->lpsTf, win->cpsTf, win->rpsTf}) {
        EXPECT_NEAR(bottom->XY().y, view.y - half.y, 1) << bottom->name;
        EXPECT_LT(bottom->XY().y, view.y - half.y) << bottom->name;
    }
    EXPECT_LT(win->lpsTf->XY().x, view.x - half.x);
    EXPECT_NEAR(win->cpsTf->XY().x, view.x, 0.01f);
    EXPECT_GT(win->rpsTf->XY().x, view.x + half.x);
    EXPECT_GT(win->topps->object->XY().y, view.y + half.y);
    EXPECT_GE(win->topps->area.x, 2 * half.x) << "the rain falls over the whole width";
    // The rockets shoot up out of the cauldron and burst over the corner, where the child is looking; the room's own
    // launcher keeps still.
    Wait(0.1f);
    const Ref<Object> launcher = Find("CauldronFirework");
    ASSERT_TRUE(launcher->Child("Rocket")) << "a rocket is up";
    EXPECT_NEAR(launcher->Child("Rocket")->XY().x, Cauldron()->object->XY().x, 1);
    EXPECT_FALSE(Find("Firework")->Child("Rocket"));
    Wait(3);
    int bursts = 0;
    for (const Ref<Object>& burst : launcher->ChildList()) {
        if (burst->name != "Burst" || !burst->IsShown()) continue;
        ++bursts;
        EXPECT_LT(std::abs(burst->XY().x - view.x), half.x) << "a burst out of sight";
        EXPECT_LT(std::abs(burst->XY().y - view.y), half.y) << "a burst out of sight";
    }
    EXPECT_GT(bursts, 3);

    // A toy in the cauldron later does not run the finale again.
    TakeTrace();
    Throw("common/toy");
    EXPECT_EQ(TimesReported(kRescued), 0);

    Restart();
    Enter("Home");
    for (const char* name : kFriends) EXPECT_FALSE(Scene::Find(std::string(name) + "_R")) << name;
    EXPECT_TRUE(IsShown("SpellBook/Projector"));
    EXPECT_FALSE(IsShown("SpellBook/Glow"));
    EXPECT_TRUE(IsShown("SpellBook/fuhuo"));
    EXPECT_EQ(TimesReported(kRescued), 0);
}

TEST_F(MagicHome, AGameEndedJustAsThePowderWentInEndsTheQuestOnTheNextVisit) {
    OnlyThePowderIsLeft();
    Enter("Home");
    LetTheToolGoOn("MagicPot");
    ASSERT_TRUE(IsOnDisk(R"(fuhuo\":)" + std::to_string(int(LToolStatesEnum::WasUsed))));
    // Killed before the powder has landed; and the pig has meanwhile become a ghost, which stays where it is.
    Restart();
    ASSERT_FALSE(Record().unlockChara);
    Record().AllCharaState[CharaNameEnum::Zhu] = CharaState::sleep;
    SaveRecord();
    Restart();

    Enter("Home");
    Wait(0.1f);
    EXPECT_LT(std::abs(MainCameraObject()->XY().x - Find("FriendSpot")->XY().x), 0.01f)
        << "the room opens on the friends";
    EXPECT_TRUE(StandsOnItsStatue("Lu"));
    EXPECT_TRUE(StandsOnItsStatue("Tuzi"));
    EXPECT_FALSE(StandsOnItsStatue("Zhu"));
    EXPECT_TRUE(Record().unlockChara);
    EXPECT_EQ(TimesReported(kRescued), 1);

    // Left at their statues, the friends go back to the tray and stay there on the next visit.
    Enter("DarkMagic");
    Enter("Home");
    EXPECT_TRUE(Ho_Charapoint::Friend("Lu")->IsInTray());
    EXPECT_TRUE(Ho_Charapoint::Friend("Tuzi")->IsInTray());
}

TEST_F(MagicHome, TheCauldronTakesToysFoodAndSmokeToysAndNowAndThenGivesABottle) {
    Enter("Home");
    Reveal("MagicPot");
    const Vec2 crystalHome = Find("SmokeCrystal")->XY();

    // A smoke toy puffs smoke of its own colour, and grows back at home without its sparkle until it is back.
    TakeTrace();
    Drag("SmokeCrystal", "MagicPot/Landing");
    Wait(0.4f);
    EXPECT_TRUE(Heard(Sound::inWater));
    const Ref<Object> smoke = Playing("Smoke");
    ASSERT_TRUE(smoke);
    const Color pink = Find<Ho_ToysGuoPs>("SmokeCrystal")->lightColor;
    for (const char* steam : {"steam1", "steam2"}) {
        const Color start = smoke->Child(steam)->Get<Particles>()->startColor;
        EXPECT_EQ((std::array{start.r, start.g, start.b}), (std::array{pink.r, pink.g, pink.b})) << steam;
    }
    EXPECT_FALSE(Find<Goods>("SmokeCrystal")->canTouch) << "nothing is taken back out of the cauldron";
    Wait(1.2f);
    const Ref<Ho_ToysGuoPs> crystal = Find<Ho_ToysGuoPs>("SmokeCrystal");
    EXPECT_FALSE(crystal->ChildPS()->object->IsShown()) << "its sparkle waits while it grows back";
    Wait(2);
    EXPECT_NEAR(crystal->object->XY().x, crystalHome.x, 0.05f);
    EXPECT_TRUE(crystal->ChildPS()->object->IsShown());

    // The first thing gave a bottle; it drops before the cauldron and is touchable only once it is out.
    ASSERT_EQ(Bottles().size(), 1);
    EXPECT_TRUE(Bottles()[0]->canTouch);
    EXPECT_LT(Bottles()[0]->object->XY().y, Find("Cauldron")->XY().y);

    // Food makes a golden puff and no stars; anything else stars and a flash without stars.
    Throw("common/food");
    EXPECT_TRUE(Playing("GoldGhost"));
    EXPECT_FALSE(Playing("StarBurst"));
    Throw("common/toy");
    EXPECT_TRUE(Playing("StarBurst"));
    ASSERT_TRUE(Playing("Flash"));
    EXPECT_FALSE(Playing("Flash")->Child("Stars")->IsShown());
    // After each bottle three or four things give none, and the next one gives a bottle; the three kinds of bottle
    // come each once before any comes again.
    std::vector<Ref<Toys>> given = Bottles();
    ASSERT_EQ(given.size(), 1);
    std::vector<int> withoutABottle;
    for (int thrown = 0, since = 2; thrown < 16 && withoutABottle.size() < 3; ++thrown) {
        Throw(thrown % 2 ? "common/food" : "common/toy");
        for (const Ref<Toys>& bottle : Bottles()) {
            if (!Contains(given, bottle)) given.push_back(bottle);
        }
        if (given.size() == withoutABottle.size() + 1) {
            ++since;
        } else {
            withoutABottle.push_back(since);
            since = 0;
        }
    }
    EXPECT_THAT(withoutABottle, testing::ElementsAre(testing::AnyOf(3, 4), testing::AnyOf(3, 4), testing::AnyOf(3, 4)));
    ASSERT_EQ(given.size(), 4);
    EXPECT_EQ((std::set{given[0]->object->name, given[1]->object->name, given[2]->object->name}).size(), 3)
        << "each bottle once before any comes again";

    // A character dropped on the cauldron stays out of it.
    Bring("Mao", "MagicPot");
    Wait(1.5f);
    const Ref<Character> mao = Find<Character>("Mao");
    EXPECT_NE(mao->object->Parent(), Cauldron()->object);
    EXPECT_LT(mao->object->Position().z, Find("Cauldron")->Position().z) << "it stands before the cauldron, not in it";
    EXPECT_TRUE(mao->canTouch);
}

TEST_F(MagicHome, TheMoonInTheCoverWakesTheBookWhichGlowsAgainAfterARestart) {
    Record().LToolItemInfos[LToolsEnum::pink] = LToolStatesEnum::IsUsing;
    SaveRecord();
    Restart();
    Enter("Home");
    EXPECT_FALSE(IsShown("SpellBook/Glow"));
    LetTheToolGoOn("CoverSlot");
    Wait(1.5f);
    EXPECT_EQ(ToolState(LToolsEnum::pink), LToolStatesEnum::WasUsed);
    EXPECT_TRUE(IsShown("CoverSlot/Unlocked"));
    EXPECT_TRUE(IsShown("SpellBook/Glow"));
    EXPECT_TRUE(IsShown("SpellBook/WakeUp"));
    EXPECT_TRUE(IsShown("SpellBook/pink")) << "its material is on the page";
    EXPECT_FALSE(StandsOnItsStatue("Lu")) << "the other tools are still to be used";

    Restart();
    Enter("Home");
    EXPECT_TRUE(IsShown("SpellBook/Glow"));
    EXPECT_FALSE(IsShown("SpellBook/WakeUp")) << "the book wakes with a burst only when the moon goes in";
    EXPECT_TRUE(IsShown("CoverSlot/Unlocked"));
}

TEST_F(MagicHome, TheMoonUsedOnItsTwinInAnotherRoomWakesTheBookQuietly) {
    Record().LToolItemInfos[LToolsEnum::pink] = LToolStatesEnum::IsUsing;
    SaveRecord();
    Restart();
    Enter("Home");
    Enter("WonderRoom");
    UseUpTool(LToolsEnum::pink);
    Enter("Home");
    EXPECT_TRUE(IsShown("CoverSlot/Unlocked"));
    EXPECT_TRUE(IsShown("SpellBook/Glow"));
    EXPECT_TRUE(IsShown("SpellBook/pink"));
    EXPECT_FALSE(IsShown("SpellBook/WakeUp"));
}

TEST_F(MagicHome, TheProjectorShinesEachHintInTurnAndWaitsOutItsFades) {
    Record().unlockChara = true;
    SaveRecord();
    Restart();
    Enter("Home");
    Reveal("Projector");
    const Ref<Ho_BookProjection> projector = Find<Ho_BookProjection>("Projector");
    projector->nowIndex = 2;
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const Ref<Object>& hint : projector->hintObjs) {
            if (hint->IsShown()) names.push_back(hint->name);
        }
        return names;
    };

    TakeTrace();
    Tap("Projector");
    EXPECT_THAT(shown(), testing::ElementsAre("HintSoup"));
    Tap("Projector");
    EXPECT_TRUE(projector->isShow) << "a tap during the fade is not taken";
    Wait(1.1f);
    EXPECT_EQ(projector->lightSR->color.a, 1);
    Tap("Projector");
    Wait(1.1f);
    EXPECT_EQ(projector->nowIndex, 0);
    EXPECT_EQ(projector->lightSR->color.a, 0);
    Tap("Projector");
    EXPECT_THAT(shown(), testing::ElementsAre("HintCauldron"));
}

}  // namespace
