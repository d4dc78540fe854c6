#pragma once

#include "engine/math/vec.h"
#include "engine/scene/component.h"

class MyCollButton;
class SpriteRenderer;

/// Runs the title screen: starts the services, counts the launch, and brings in the start button.
class Start_Anim : public Component {
public:
    Ref<MyCollButton> startBtn;
    /// The opening comic, and the title's interface.
    Ref<Object> opAnim, upCanvas;

    /// Leaves the title for the hospital, behind the loading screen.
    static void LoadMainScene();
    /// Once the logo has gone: music, the interface and the start button.
    void PlayStartAnim();

    /// Zooms the camera on this object out on a screen squarer than 16:9, so that the title keeps its width.
    void FitScreen();
    static Vec2 GetHalfScreenWH_W();

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Awake() override;
    void Start() override;

private:
    void OnPrivacyComplete();
    void InitAnim();
    Routine BringInButton();
    void StartBtnFunc();

    Ref<SpriteRenderer> startSR;
};
