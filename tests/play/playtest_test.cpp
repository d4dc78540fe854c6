#include <gmock/gmock.h>

#include <sstream>

#include "engine/graphics/image.h"
#include "play/play_test.h"
#include "playtest/script.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using ThePlayer = PlayTest;

std::string Answers(const std::string& script, bool expectedToPass) {
    std::istringstream commands(script);
    std::ostringstream answers;
    EXPECT_EQ(RunScript(commands, answers, {}), expectedToPass) << answers.str();
    return answers.str();
}

TEST(Script, AnswersEveryBadCommandWithAnErrorAndGoesOn) {
    for (const char* bad : {"dance", "wait", "wait soon", "wait -1", "tap Nobody", "tap @-5,9", "up 2", "enter Attic",
                            "enter DarkMagic 2", "find Nothing", "shot /no/such/folder/x.png"}) {
        EXPECT_THAT(Answers(bad + std::string("\nstate\n"), false),
                    testing::MatchesRegex(R"(."ok": false, "error": .*"ok": true, "scene": "Start".*)"));
    }
}

TEST_F(ThePlayer, RefusesWhatAChildCouldNotTouch) {
    EXPECT_THAT([&] { Tap("StartBtn"); }, ThrowsMessage<PlayError>(HasSubstr("'Logo/bg' takes the touch")));
    Enter("DarkMagic");
    EXPECT_THAT([&] { Tap(Vec2(10, 0)); }, ThrowsMessage<PlayError>(HasSubstr("off screen")));
    Reveal(Vec2(10, 0));
    Tap(Vec2(10, 0));
}

TEST_F(ThePlayer, PlaysTheSameGameWithAndWithoutDrawing) {
    const auto play = [&](bool drawing) {
        Launch({.screen = {640, 360}, .seed = 5});
        Enter("DarkMagic");
        for (int round = 0; round < 4; ++round) {
            if (drawing) Screenshot();
            Drag(Target::Pixel{{500, 180}}, Target::Pixel{{400, 200}});
            Wait(1);
        }
        return std::pair(Screenshot().pixels, Random::Int(0, 1'000'000));
    };
    EXPECT_TRUE(play(true) == play(false));
}

}  // namespace
