#pragma once

#include <map>

#include "core/enums.h"
#include "core/mono_singleton.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"

/// The dark veil over the room. Lamps change it in steps, night adds a share, and each room remembers its own.
class MyGlobalLight : public MonoSingleton<MyGlobalLight> {
public:
    Sprite darkSpr;
    /// The darkest that switches can make a room.
    float maxDark = 0.75f;
    Ref<SpriteRenderer> darkSR;

    /// Darkens or lightens by so many steps.
    void ChangeLight(bool addDark, float multiple);
    void ChangeSunLight(bool toNight) { ChangeLight(toNight, dayNightMultiple); }
    /// Adds the night share to a room that has just been shown, past `maxDark` if need be.
    void InitLight(bool toNight);
    void ShowHideDarkImg(bool shown) { darkSR->SetEnabled(shown); }

    void Describe(Fields& fields) override;
    void Awake() override;

private:
    static constexpr float stepA = 0.05f;
    static constexpr float dayNightMultiple = 6;
    static constexpr float kNightShare = stepA * dayNightMultiple;

    void FadeTo(float darkness);
    void Store();
    void Restore(SceneNameType room);

    float endFade = 0;
    TweenSlot fadeTwen;
    /// Without the night share.
    std::map<SceneNameType, float> eachSceneLight;
};

/// Shows a sky that lies outside its room for as long as the room is shown.
class SceneWeather : public Component {
public:
    Ref<Object> sky_Obj;

    void Describe(Fields& fields) override;
    void OnEnable() override { SetActive(sky_Obj, true); }
    void OnDisable() override { SetActive(sky_Obj, false); }
};
