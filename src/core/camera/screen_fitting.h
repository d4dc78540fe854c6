#pragma once

#include "core/mono_singleton.h"
#include "engine/base/event.h"
#include "engine/math/rect.h"

using RectEvent = Event<Rect>;

/// Knows the share of the screen that the game's cameras use, and the shares that a notch leaves free.
class NotchScreen : public PersistentSingleton<NotchScreen> {
public:
    Rect nowCamRect{{0, 0}, {1, 1}};
    RectEvent onScreenRotate;

    /// The viewports that keep clear of a notch on the left, and on the right.
    static Rect LandScapeLeftRect();
    static Rect LandScapeRightRect();
};

/// On each game camera: gives up a strip at the top of the screen, so that a banner never covers the game.
class NotchScreen_Cam : public Component {
public:
    void SetCamRect(Rect rect);
    void SetSizeH(float pixels);

    void Check(Problems& problems) const override;
    void Start() override;
};

/// Can zoom a camera out on a squarer screen, so that it shows as much width as on the reference one.
class CamMatchWidth : public Component {
public:
    float width = 1920, height = 1080;
    bool isExpand = false;

    void Describe(Fields& fields) override;
    void Awake() override;
};

/// Zooms a camera to show half the reference screen's width, whatever the screen's shape.
class CameraUtil : public Component {
public:
    float width = 1920, height = 1080;

    void Describe(Fields& fields) override;
    void Awake() override;
};

/// Shrinks an object about a point of its parent's when the screen is too narrow to show `width` units across, so
/// that all of it stays in view on a 4:3 screen as on a 20:9 one.
class FitScreenWidth : public Component {
public:
    float width = 19.2f;
    Vec2 pivot;

    void Describe(Fields& fields) override;
    void Start() override;
};

/// Shows one set of objects on wide screens and another on squarer ones.
class PhonePadItems : public Component {
public:
    std::vector<Ref<Object>> phoneObjs, padObjs;

    void Describe(Fields& fields) override;
    void Start() override;
};

/// The screen's width over its height.
float ScreenAspect();
