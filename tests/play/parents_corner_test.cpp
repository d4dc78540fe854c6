/*
 * Checks the settings menu, the sum that a grown-up must solve, and the pages and links that lie
 * behind it. Tests open the menu by its gear, choose a button, and answer or leave the gate, then
 * look at what is shown or at the list of opened addresses. The right button is looked up from the
 * gate's current question, so it must be asked for again whenever the question changes. Tests that
 * need another language, screen or host launch the game anew with those options. Several also
 * compare rectangles, so that nothing is covered or left empty.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <set>

#include "engine/graphics/screen.h"
#include "engine/graphics/text.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_image.h"
#include "platform/host.h"
#include "play/play_test.h"
#include "playtest/aim.h"
#include "services/parents/parent_verify.h"
#include "services/parents/settings_menu.h"
#include "services/promotion/promo_icon_manager.h"
#include "support/test_server.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class ParentsCorner : public PlayTest {
protected:
    // Call this only with the menu closed, as a tap on the gear also closes it. The assertion ends
    // just this helper on failure; the calling test goes on.
    void OpenMenu() {
        WaitUntil([this] { return IsShown("btnSetting"); });
        Tap("btnSetting");
        ASSERT_TRUE(IsShown("btnContact"));
    }
    Ref<ParentVerify> Gate() { return Find<ParentVerify>("ParentVerify"); }
    /// The button of an answer that the gate holds right, or else wrong.
    std::string AnswerButton(bool right) {
        // The wrong answer is the button after the right one, wrapping round: index 3 is right on
        // Answer4, so Answer1 is taken as wrong. The four answers differ, so the neighbour can't
        // be right as well.
        const int index = right ? Gate()->answerIndex : (Gate()->answerIndex + 1) % 4;
        return "ParentVerify/Card/Options/Answer" + std::to_string(index + 1);
    }
    std::string TextOf(std::string_view path) { return Find<Text>(path)->text; }
    /// How far down the column reaches, and how far down the privacy options' button lies in it.
    float ColumnLength() { return Find<UiImage>("Settings/Menu")->LocalBounds().Size().y; }
    // A place below the column's origin has a negative y, so the sign is turned to compare it with
    // a length: y -200 is a depth of 200.
    float OptionDepth() { return -Find<SettingUI>("Settings")->btnOption->object->LocalPosition().y; }
};

TEST_F(ParentsCorner, TheGearOpensItsButtonsAndASecondTapOrAPressOutsideClosesThem) {
    OpenMenu();
    EXPECT_TRUE(IsShown("btnPrivacy"));
    EXPECT_FALSE(IsShown("btnOption")) << "no privacy options where the law asks for none";
    // The column has to end before the place where the hidden third button would stand.
    EXPECT_LT(ColumnLength(), OptionDepth()) << "no empty place at the column's end";
    Tap("btnSetting");
    EXPECT_FALSE(IsShown("btnContact"));

    Tap("btnSetting");
    EXPECT_TRUE(IsShown("btnContact"));
    Tap(Vec2(5.5f, -4.5f));  // The lawn.
    EXPECT_FALSE(IsShown("btnContact"));
    EXPECT_FALSE(IsShown("Comic")) << "the press only closed the menu";
}

TEST_F(ParentsCorner, TheOpenColumnLiesOverTheListOfOurGamesBeneathTheGear) {
    for (const platform::Size screen : {platform::Size{1920, 1080}, platform::Size{1024, 768}}) {
        Launch({.screen = screen});
        WaitUntil([this] { return IsShown("btnSetting"); });
        // The list is put up before the menu opens, so that the column has something to lie over
        // when the two are compared.
        ASSERT_TRUE(PromoIconManager::Instance().Read(WebFixture("promo_data.json")));
        WaitFrames(2);
        ASSERT_TRUE(IsShown("StartPageRecPanel/Panel"));
        OpenMenu();
        for (const char* button : {"btnContact", "btnPrivacy"}) {
            EXPECT_EQ(Aim::ForPress(button), Aim::Middle(button))
                << button << " is covered at its middle on a screen " << screen.width << " wide";
        }
    }
}

TEST_F(ParentsCorner, ThePrivacyOptionsAreOfferedWhereConsentIsRequiredAndOpenTheConsentForm) {
    platform::HostOptions options;
    // Consent has to be set before the launch, since the form comes up without any tap.
    options.settings.Set("consent=required");
    Launch(options);
    WaitFor("ConsentForm");
    Tap("AlertYes");
    OpenMenu();
    ASSERT_TRUE(IsShown("btnOption"));
    EXPECT_GT(ColumnLength(), OptionDepth() + 60) << "the column holds all three";
    Tap("btnOption");
    // The form was already answered with yes above, so this shows that a parent can reach it again
    // later.
    WaitFor("ConsentForm");
}

TEST_F(ParentsCorner, ContactAsksTheGateFirstAndOnlyTheRightAnswerOpensTheParentsPage) {
    OpenMenu();
    Tap("btnContact");
    EXPECT_FALSE(IsShown("btnContact"));
    ASSERT_TRUE(IsShown("ParentVerify"));
    EXPECT_FALSE(IsShown("ForParents"));
    const std::string question = TextOf("ParentVerify/Card/Sum/Question");
    // The pattern must match the whole text, so both numbers have exactly two digits and nothing
    // follows the equals sign but a space.
    EXPECT_THAT(question, testing::MatchesRegex("[0-9][0-9] [+] [0-9][0-9] = "));
    const Rect sum = Find<Text>("ParentVerify/Card/Sum/Question")->Bounds();
    const Rect box = Find<UiImage>("ParentVerify/Card/Sum/Box")->Bounds();
    EXPECT_GE(box.min.x - sum.max.x, 12) << "the sum's = keeps a space before the box of the answer";

    Tap(AnswerButton(false));
    Tap(AnswerButton(true));  // Too soon: the gate takes no taps while it shakes.
    Wait(1.2f);
    EXPECT_FALSE(IsShown("ForParents"));
    EXPECT_FALSE(Gate()->canCheck) << "a wrong answer blocks taps for a second and a half";
    // 1.2 and 0.5 seconds make 1.7, just past the pause of a second and a half, while the check
    // before it falls within the pause.
    Wait(0.5f);
    EXPECT_TRUE(Gate()->canCheck) << "asks anew";
    EXPECT_TRUE(TextOf("ParentVerify/Card/Sum/Box/Answer").empty());

    Tap(AnswerButton(true));
    EXPECT_FALSE(IsShown("ParentVerify"));
    ASSERT_TRUE(IsShown("ForParents"));
    EXPECT_EQ(TextOf("ForParents/Page/Heading"), "For parents");
    EXPECT_FALSE(IsShown("Advice")) << "the Chinese players' advice";
    for (const char* link : {"btnGames", "btnRate", "ForParents/Page/Links/btnPrivacy"}) {
        EXPECT_FALSE(IsShown(link)) << link << " has no host to lead to";
    }
    // Kept to compare with the page found after the second visit: the same object must come back,
    // not a new one.
    const Ref<Object> page = Find("ForParents");
    Tap("btnHome");
    EXPECT_FALSE(IsShown("ForParents"));

    OpenMenu();
    Tap("btnContact");
    Tap("ParentVerify/Card/btnBack");
    EXPECT_FALSE(IsShown("ParentVerify"));
    EXPECT_FALSE(IsShown("ForParents"));
    OpenMenu();
    Tap("btnContact");
    Tap(AnswerButton(true));
    EXPECT_EQ(Find("ForParents"), page) << "one page, shown again";
}

TEST_F(ParentsCorner, TheGatesWayBackLiesOverNoButtonOfWhatItStandsOverOnAnyScreen) {
    // The shown buttons, other than the gate's own, that its way back lies over and neither it nor its card hides.
    const auto underTheWayBack = [this] {
        // Looked up on each call, because the gate stands under different parents in the scenes
        // below. It must be on screen, or value() throws for its button or card.
        const Ref<ParentVerify> gate = Find<ParentVerify>();
        const Rect back = Aim::VisibleArea(gate->btnBack->object).value();
        const Rect card = Aim::VisibleArea(gate->qContainer).value();
        std::vector<std::string> under;
        for (const Ref<Button>& button : Scene::FindAll<Button>()) {
            const std::optional<Rect> area = Aim::VisibleArea(button->object);
            // The slash keeps an object whose path merely begins with the same letters from
            // counting as the gate's own. The test for an empty area comes before the area is
            // used.
            if (button->object->Path().starts_with(gate->object->Path() + "/") || !area || !area->Overlaps(back)) {
                continue;
            }
            const Rect shared = area->Intersection(back);
            // A button counts as hidden if it lies wholly under the way back, or if the overlap
            // lies wholly under the card. With a button from x 0 to 100 and the way back from 80
            // to 200, the strip from 80 to 100 still shows unless the card covers it. Two opposite
            // corners are enough to prove that for upright rectangles.
            const bool hidden = shared == *area || (card.Contains(shared.min) && card.Contains(shared.max));
            if (!hidden) under.push_back(button->object->Path());
        }
        return under;
    };
    TestServer server;
    server.SetCrossPromoConfig("cp_config.json");
    for (const int width : {1024, 1440, 1920, 2400}) {
        SCOPED_TRACE(width);
        // The sizes are 1024 by 768, then 1440, 1920 and 2400 by 1080: two at 4:3, then 16:9 and
        // 20:9.
        const platform::Size screen{width, width == 1024 ? 768 : 1080};
        Launch({.screen = screen, .settings = {.crossPromoHost = server.Host()}});
        PlayUntil([this] { return IsShown("CPDetail/Content/btnClose"); });
        Tap("CPDetail/Content/NewGame");
        EXPECT_THAT(underTheWayBack(), IsEmpty()) << "over the page of our apps";

        Launch({.screen = screen, .settings = {.recommendedPackage = "org.marigold.garden"}});
        Restart();
        WaitUntil([this] { return IsShown("Download") && !IsShown("Logo"); });
        Tap("Download");
        EXPECT_THAT(underTheWayBack(), IsEmpty()) << "over the game we recommend";

        Tap("CrossPromotion/ParentVerify/Card/btnBack");
        OpenMenu();
        Tap("btnContact");
        EXPECT_THAT(underTheWayBack(), IsEmpty()) << "over the grown-ups' corner";

        OpenGallery();
        Tap("TabVideoAdvert");
        Tap("ShowVideo");
        Tap("ad_panel/Bar/downloadBtn");
        EXPECT_THAT(underTheWayBack(), IsEmpty()) << "over the video";
        // The way back returns to the video, which must play to its end before the last card and
        // its own button appear.
        Tap("InsideRewardAd/ParentVerify/Card/btnBack");
        WaitUntil([this] { return IsShown("finished_panel"); });
        Tap("finished_panel/downloadBtn");
        EXPECT_THAT(underTheWayBack(), IsEmpty()) << "over the video's last card";
    }
}

TEST_F(ParentsCorner, AGateLeftWhileItShakesAsksItsNextQuestionUndisturbed) {
    OpenMenu();
    Tap("btnContact");
    Tap(AnswerButton(false));
    Tap("ParentVerify/Card/btnBack");
    OpenMenu();
    Tap("btnContact");
    const std::string question = TextOf("ParentVerify/Card/Sum/Question");
    Tap(AnswerButton(false));
    // This is short of the second pause's second and a half, so a new question or free taps by now
    // could only come from the first shake.
    Wait(1.2f);
    EXPECT_EQ(TextOf("ParentVerify/Card/Sum/Question"), question) << "the first shake's end asks nothing";
    EXPECT_FALSE(Gate()->canCheck) << "and does not cut the second one's pause short";
}

TEST_F(ParentsCorner, TheGateAsksForASumOfTwoNumbersOfTwoDigitsAmongFourDifferentAnswers) {
    OpenMenu();
    Tap("btnContact");
    // The smallest values start above and the largest below what the gate can ask, so the first
    // question replaces them.
    int smallestSum = 100, largestSum = 0, smallestFirst = 100, smallestSecond = 100;
    std::set<int> rightPlaces;
    for (int question = 0; question < 400; ++question) {
        // Show asks a new question in place, which spares a trip through the menu for each of the
        // 400 rounds.
        Gate()->Show({});
        int first = 0, second = 0;
        ASSERT_EQ(std::sscanf(TextOf("ParentVerify/Card/Sum/Question").c_str(), "%d + %d = ", &first, &second), 2);
        const int sum = first + second;
        smallestSum = std::min(smallestSum, sum), largestSum = std::max(largestSum, sum);
        smallestFirst = std::min(smallestFirst, first), smallestSecond = std::min(smallestSecond, second);
        std::set<int> answers;
        for (int button = 1; button <= 4; ++button) {
            const int answer =
                std::stoi(TextOf("ParentVerify/Card/Options/Answer" + std::to_string(button) + "/Label"));
            // The right sum is let through by itself; the range from 0 to 94 binds the wrong
            // answers.
            EXPECT_TRUE(answer == sum || (answer >= 0 && answer <= 94)) << answer;
            answers.insert(answer);
        }
        // A set drops duplicates, so two equal labels would leave fewer than four.
        EXPECT_EQ(answers.size(), 4u) << "four different answers";
        EXPECT_EQ(TextOf(AnswerButton(true) + "/Label"), std::to_string(sum));
        rightPlaces.insert(Gate()->answerIndex);
    }
    // These are exact values, not limits: the questions must actually reach the extremes. Fewer
    // rounds could miss a rare one such as 29 + 11.
    EXPECT_EQ(smallestSum, 40);
    EXPECT_EQ(largestSum, 79);
    EXPECT_EQ(smallestFirst, 10);
    EXPECT_EQ(smallestSecond, 11) << "from 10 + 30 to 29 + 11 for a sum of 40";
    EXPECT_EQ(rightPlaces.size(), 4u) << "the right answer moves from button to button";
}

TEST_F(ParentsCorner, TheParentsPageShowsTheHealthyPlayAdviceToChinesePlayersAndTheSamePictureToAll) {
    for (const platform::Language language : {platform::Language::english, platform::Language::chinese}) {
        Launch({.language = language});
        OpenMenu();
        Tap("btnContact");
        Tap(AnswerButton(true));
        ASSERT_TRUE(IsShown("ForParents"));
        EXPECT_EQ(IsShown("Advice"), language == platform::Language::chinese);
        // The picture's name ends in en for both languages, so the Chinese page must not look for
        // one of its own.
        EXPECT_EQ(Find<UiImage>("ForParents/Page/Words/Picture")->sprite.Name(), "cp/parents#family_en");
    }
}

TEST_F(ParentsCorner, TheParentsPageLeavesNoEmptyBandUnderItsWordsWithOrWithoutLinks) {
    for (const bool hosts : {false, true}) {
        for (const platform::Language language : {platform::Language::english, platform::Language::chinese}) {
            const std::string run = std::string(hosts ? "with" : "without") + " hosts, in " +
                                    (language == platform::Language::chinese ? "Chinese" : "English");
            platform::HostOptions options{.language = language};
            // One host is enough to bring up the links, and with them a different lower edge for
            // the words.
            if (hosts) options.settings.voteHost = "vote.example.org";
            Launch(options);
            OpenMenu();
            Tap("btnContact");
            Tap(AnswerButton(true));
            ASSERT_TRUE(IsShown("ForParents")) << run;
            ASSERT_EQ(IsShown("ForParents/Page/Links"), hosts) << run;

            // Pixels down from the screen's top: the heading's foot, the words' top and foot, and what ends them.
            const auto area = [this](const std::string& path) { return *Aim::VisibleArea(Find(path)); };
            // Rectangles count y upwards from the bottom of the screen, so the distances are
            // turned round: on a height of 1080, a max.y of 1000 gives a top of 80.
            const auto top = [](const Rect& rect) { return Screen::Height() - rect.max.y; };
            const auto foot = [](const Rect& rect) { return Screen::Height() - rect.min.y; };
            Rect words = area("ForParents/Page/Words/Picture").Including(area("ForParents/Page/Words/About"));
            // The area of a hidden object is empty and must not be dereferenced, so the advice
            // joins the words only when it is shown.
            if (IsShown("Advice")) words = words.Including(area("ForParents/Page/Words/Advice"));
            const float below =
                (hosts ? top(area("ForParents/Page/Links/btnRate")) : foot(area("ForParents/Page"))) - foot(words);
            const float above = top(words) - foot(area("ForParents/Page/Heading"));
            EXPECT_GT(below, 0) << run;
            // The gap under the words may be up to twice the one above them: with 30 pixels above,
            // 59 below passes and 60 fails.
            EXPECT_LT(below, 2 * above) << run;
        }
    }
}

TEST_F(ParentsCorner, ThePrivacyPolicyIsOurOwnPageInEitherLanguageWithoutAHost) {
    OpenMenu();
    Tap("btnPrivacy");
    ASSERT_TRUE(IsShown("Privacy"));
    EXPECT_THAT(TextOf("Privacy/Page/Policy"), HasSubstr("asks for no personal information"));
    Tap("Privacy/Page/btnHome");
    EXPECT_FALSE(IsShown("Privacy"));
    // The policy is shown within the game, so no address is opened and no gate is needed before
    // it.
    EXPECT_THAT(*Host().device.openedUrls, testing::IsEmpty());

    Launch({.language = platform::Language::chinese});
    OpenMenu();
    Tap("btnPrivacy");
    EXPECT_THAT(TextOf("Privacy/Page/Policy"), HasSubstr("不索取"));
}

TEST_F(ParentsCorner, WithHostsTheLinksLeadOutWithTheProductNameEscaped) {
    platform::HostOptions options;
    options.settings.privacyHost = "privacy.example.org";
    options.settings.voteHost = "vote.example.org";
    options.settings.productName = "Marigold Hospital 2";
    Launch(options);
    OpenMenu();
    Tap("btnPrivacy");
    ASSERT_TRUE(IsShown("ParentVerify")) << "the web page leaves the game: a grown-up is asked first";
    Tap("ParentVerify/Card/btnBack");
    EXPECT_THAT(*Host().device.openedUrls, testing::IsEmpty()) << "the way back opens nothing";
    OpenMenu();
    Tap("btnPrivacy");
    Tap(AnswerButton(true));
    EXPECT_FALSE(IsShown("Privacy"));
    // The name travels in the part after the hash, where its spaces must be written as %20.
    EXPECT_THAT(
        *Host().device.openedUrls,
        testing::ElementsAre("https://privacy.example.org/privacy/vexa-privacy.html#app=Marigold%20Hospital%202"));

    OpenMenu();
    Tap("btnContact");
    Tap(AnswerButton(true));
    EXPECT_TRUE(IsShown("btnRate"));
    EXPECT_FALSE(IsShown("btnGames"));
    Tap("ForParents/Page/Links/btnPrivacy");
    const std::string policy = "https://privacy.example.org/privacy/vexa-privacy.html#app=Marigold%20Hospital%202";
    // The list keeps the earlier opening, so the same address stands in it twice. From the
    // parents' page the link asks no second sum, as the gate was passed on the way in.
    EXPECT_THAT(*Host().device.openedUrls, testing::ElementsAre(policy, policy));
    // Letters outside ASCII are escaped byte by byte in UTF-8, so Ü becomes %C3%9C, while marks
    // with a meaning in an address, such as / ? and #, stay as they are.
    EXPECT_EQ(EscapeForUri("Ünï code/?#"), "%C3%9Cn%C3%AF%20code/?#");
}

TEST_F(ParentsCorner, TheGalleryHoldsTheOtherFamilysMenuPointingRightWithItsOwnPages) {
    platform::HostOptions options;
    options.settings.privacyHost = "privacy.example.org";
    Launch(options);
    OpenGallery();
    OpenMenu();
    const Ref<Object> menu = Find("LumoSettings/Settings/Menu");
    EXPECT_FLOAT_EQ(menu->LocalAngle(), 90);
    // Turning the column by 90 degrees makes it run to the right, so the button that is lower in
    // an upright menu now lies further right.
    EXPECT_GT(Ui::ScreenPosition(Find("btnPrivacy")).x, Ui::ScreenPosition(Find("btnContact")).x);
    EXPECT_FLOAT_EQ(Find("btnContact")->Angle(), 0) << "the buttons stay upright";
    Tap("btnContact");
    Tap(AnswerButton(true));
    EXPECT_TRUE(IsShown("LumoForParents"));
    EXPECT_FALSE(IsShown("ForParents"));
    Tap("btnHome");
    OpenMenu();
    Tap("btnPrivacy");
    Tap(AnswerButton(true));
    EXPECT_THAT(*Host().device.openedUrls,
                testing::ElementsAre("https://privacy.example.org/privacy/lumo-privacy.html#app=Marigold%20Hospital"));
}

TEST_F(ParentsCorner, TheMenuColumnPointsEveryWayBesideTheGearWithItsButtonsUpright) {
    // The second step lifts negative angles into range: -90 becomes 270, and 360 becomes 0. The
    // angle can then be compared with the table below.
    const auto degrees = [](float angle) { return std::fmod(std::fmod(angle, 360.f) + 360.f, 360.f); };
    OpenMenu();
    const Ref<SettingUI> settings = Find<SettingUI>("Settings");
    const struct {
        ExpandDirection direction;
        float angle;
    } cases[] = {{ExpandDirection::Up, 180},
                 {ExpandDirection::Down, 0},
                 {ExpandDirection::Left, 270},
                 {ExpandDirection::Right, 90}};
    for (const auto& [direction, angle] : cases) {
        // The same open menu is turned each time, so a direction must replace the last one and not
        // add to it.
        settings->ChangeDirection(direction);
        EXPECT_NEAR(degrees(settings->menuObj->LocalAngle()), angle, 0.01f) << angle;
        EXPECT_FALSE(
            settings->menuObj->Get<UiImage>()->Bounds().Overlaps(settings->btnSetting->Get<UiImage>()->Bounds()))
            << "the column pointing " << angle << " lies over the gear";
        for (const Ref<Object>& button : settings->menuObj->ChildList()) {
            // The remainder is the signed distance to the nearest full turn, so 359.995 counts as
            // -0.005 and passes as upright.
            EXPECT_NEAR(std::remainder(button->Angle(), 360.f), 0, 0.01f) << angle << " " << button->name;
        }
    }
}

}  // namespace
