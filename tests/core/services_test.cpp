/*
 * Exercises the shared services that outlive single objects: singletons, delayed calls, the object
 * pool, the countdown and the spawn delays. Most of the checks hang on time, so the tests add up
 * their waits to land just before or just after a deadline.
 */
#include "core/coroutine_helper.h"
#include "core/game_object_pool.h"
#include "core/my_const.h"
#include "core/util/countdown.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

class Post : public MonoSingleton<Post> {
public:
    int inits = 0;

private:
    void Init() override { ++inits; }
};

using AppServices = EngineTest;

TEST_F(AppServices, ASingletonIsFoundOrMadeOnceAndAgainAfterItsEnd) {
    const Ref<Post> placed = Object::Create("Office")->Add<Post>();
    EXPECT_EQ(Post::Instance(), placed);
    EXPECT_EQ(Post::Instance()->inits, 1);

    placed->object->Destroy();
    // The destroyed singleton is looked for after a frame has passed. Existing only looks, whereas
    // Instance makes a new one, which gets its own single Init.
    Step();
    EXPECT_FALSE(Post::Existing());
    EXPECT_THAT(Post::Instance()->Name(), testing::StartsWith("Singleton of "));
    EXPECT_EQ(Post::Instance()->inits, 1);
}

TEST_F(AppServices, ThePersistentHostOutlivesAHiddenStarterButSkipsADestroyedOne) {
    const Ref<Object> hidden = Object::Create("Hidden"), destroyed = Object::Create("Destroyed");
    std::vector<std::string> called;
    for (const Ref<Object>& starter : {hidden, destroyed}) {
        // The starter is captured by value because the call comes a second later, when the loop
        // variable is gone. It is also the owner of the callback, which is why the destroyed one
        // is skipped.
        const CallBack<> action = {starter, [&, starter] { called.push_back(starter->name); }};
        CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(action, 1));
    }
    hidden->SetActive(false);
    destroyed->Destroy();
    Wait(1.1f);
    EXPECT_THAT(called, ElementsAre("Hidden"));
}

TEST_F(AppServices, ThePoolReusesWhatIsOffAndClearsOutWhatNobodyTookForThirtySeconds) {
    Write("ball.yaml", "name: Ball");
    const Template ball = Template::Load("ball");
    const Ref<GameObjectPool> pool = GameObjectPool::Instance();
    const Ref<Object> room = Object::Create("Room"), first = Spawn(ball, {}), second = Spawn(ball, {});
    EXPECT_NE(first, second);

    pool->MyDestory(first);
    EXPECT_EQ(Spawn(ball, {3, 4, 0}, room), first);
    EXPECT_EQ(first->XY(), Vec2(3, 4));
    EXPECT_EQ(first->Parent(), room);

    const Ref<Object> doomed = Spawn(ball, {});
    // Both are to go back after 2 s, but doomed is destroyed first, so the pool must cope with an
    // object that is gone when its time comes.
    pool->MyDestory(doomed, 2);
    pool->MyDestory(second, 2);
    doomed->Destroy();
    room->SetActive(false);
    // The checks fall at 1.9, 30.9 and 60.9 s. The second ball goes back at 2 s, survives the
    // first thirty-second round and is cleared by the next.
    Wait(1.9f);
    EXPECT_TRUE(second->IsActive());
    Wait(29);
    // Taken since the start, so that a room whose cars come and go does not make them anew after every clean-up.
    EXPECT_TRUE(second);
    Wait(30);
    EXPECT_FALSE(second);
    EXPECT_TRUE(first) << "it is in use, in a room that is not shown";
}

TEST_F(AppServices, ACountdownReportsEachSecondAndStandsStillWhilePaused) {
    CountDown_C countdown(true);
    std::vector<TimeSpan> shown;
    int ends = 0;
    countdown.onSetTextValue.Add(&countdown, [&](TimeSpan left) { shown.push_back(left); });
    countdown.onCDFin.Add(&countdown, [&] { ++ends; });
    countdown.StartCD(2);
    Wait(1.5f);
    countdown.PauseCD(true);
    Wait(5);
    countdown.PauseCD(false);
    // The pause comes half way through the last second. The added second makes 1 appear twice in
    // the list instead of bringing back 2.
    countdown.AddCD(1);
    EXPECT_EQ(ends, 0);
    Wait(5);
    EXPECT_THAT(shown, ElementsAre(2, 1, 1, 0));
    EXPECT_EQ(ends, 1);
    // The listeners are dropped at the end, so a countdown that is started again needs them added
    // anew.
    EXPECT_FALSE(countdown.onCDFin.HasListeners());
}

TEST_F(AppServices, PatientsFallIllEverMoreSlowly) {
    std::vector<int> delays;
    delays.reserve(8);
    // Each call moves the delay on by 20, from 60 up to 200 at the eighth.
    for (int i = 0; i < 8; ++i) delays.push_back(MyConst::Get().NextSpawnDelay());
    EXPECT_THAT(delays, ElementsAre(60, 80, 100, 120, 140, 160, 180, 200));
}

}  // namespace
