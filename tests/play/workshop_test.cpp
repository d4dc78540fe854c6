/*
 * Plays the robot that shows a wish bubble while its tray is empty and dances while a toy lies
 * there.
 */
#include "engine/rig/rig.h"
#include "play/play_test.h"

using Workshop = PlayTest;

TEST_F(Workshop, TheBoredRobotWishesForAToyAndDancesWhileItHasOne) {
    Enter("WonderRoom");
    const Ref<Rig> robot = Find<Rig>("BoredRobot/Figure");
    const Ref<Object> bubble = Find<SpriteRenderer>("Wish/Bubble")->object;
    // Being shown is not enough: the bubble must also have grown past 0.8 of its scale.
    const auto wishes = [&] { return bubble->IsShown() && bubble->LocalScale().x > 0.8f; };
    Wait(4);
    EXPECT_TRUE(wishes());

    Carry("Teddy", "BoredRobot/Tray");
    Wait(1);
    EXPECT_EQ(robot->Current(), "dance");
    EXPECT_FALSE(wishes());

    Carry("Teddy", "Workbench");
    Wait(4);
    EXPECT_EQ(robot->Current(), "idle");
    EXPECT_TRUE(wishes());
}
