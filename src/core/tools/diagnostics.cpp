/*
 * Small trials of logging, screenshots, coroutines and tweens, each set going by a component's own
 * Awake or Start.
 */
#include "core/tools/diagnostics.h"

#include "core/coroutine_helper.h"
#include "core/util/my_util.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/tween/moves.h"
#include "engine/ui/button.h"

REGISTER(ScreenShotToPng, .role = Role::AuthoringAid);
REGISTER(Test, .role = Role::AuthoringAid);
REGISTER(LoadingAsync, .role = Role::AuthoringAid);
REGISTER(SceneLoaded, .role = Role::AuthoringAid);

void ScreenShotToPng::Start() {
    // Waiting for the end of the frame lets everything be drawn before the picture is taken.
    After(EndOfFrame(), [] { Graphics::Current().Screenshot().SavePng(MyPath::_MyPath() + "Screenshot.png"); });
}

void Test::Awake() {
    LogDebug("1212121");
}

void Test::Start() {
    LogDebug("{}", FieldCodec<std::vector<Vec2>>::Write({{1, 2}}).ToJson());
    CoroutineHelper::StartCoroutineStatic(LogAndWait());
}

Routine Test::LogAndWait() {
    LogDebug("211111");
    co_await Seconds(1);
}

void LoadingAsync::Start() {
    constexpr Vec2 kStep(1, 0);
    constexpr float kMoveSeconds = 2;
    target = object->XY();
    Scene::Find("执行")->Get<Button>()->onClick.Add(this, [=, this] {
        KillTweensOf(object);
        // Adds to the last target, not to where the object is: two quick presses from x = 0 end at
        // 2, even though the first move was cut short.
        Move(this, target += kStep, kMoveSeconds);
    });
}
