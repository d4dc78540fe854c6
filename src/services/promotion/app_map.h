#pragma once

#include <string>
#include <vector>

#include "core/mono_singleton.h"
#include "engine/base/event.h"
#include "engine/math/vec.h"
#include "engine/tween/tween.h"

class Button;
class Camera;
class Collider;

/// A wide picture of our other games that a finger drags sideways and that glides on when let go; its background
/// repeats without end both ways. It has a camera of its own, and the scene's camera steps aside while it shows.
class BigMap : public MonoSingleton<BigMap> {
public:
    static constexpr float kGlideDistance = 5;    ///< Times the last frame's move.
    static constexpr float kGlideSeconds = 0.3f;  ///< A second for each unit of the last frame's move.
    static constexpr float kStill = 1e-10f;       ///< A press and a release closer than this, squared, are a tap.

    Ref<Button> back_Btn;
    Vec3 mainCamPos;
    /// The map's camera, which the finger moves.
    Ref<Object> BMCam;
    Vec3 startRefPos, lastRefPos, nowRefPos;
    /// The background's pieces, left to right.
    std::vector<Ref<Collider>> mapeItems;
    Tween camTween;
    float disBetweenFrame = 0;
    /// The map has closed.
    Event<> closed;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void Update() override;

    /// Opens the map: the scene's camera steps aside.
    void ContinueShow();
    void BackToScene();
    /// Does nothing.
    void ShowBigMap() {}

    /// An end piece has come far enough into view: the piece from the other end moves round to meet it.
    void PieceBecameVisible(Ref<Collider> piece);
    /// Whether the finger has not moved since it came down.
    bool PressWasStill() const { return (startRefPos - nowRefPos).SquaredLength() < kStill; }

private:
    Vec3 PointerInWorld() const;
    Ref<Object> SignUnderPointer() const;

    Ref<Object> pressedSign_;
};

/// One piece of the map's background.
class BM_Bg : public Component {
public:
    Ref<Collider> coll;

    void Describe(Fields& fields) override;
    void Awake() override;
    void LateUpdate() override;
};

/// What a tap on the map does to a sign or a game.
class MapSign : public Component {
public:
    virtual void Tapped() = 0;
};

/// The map's way back.
class BM_Back : public MapSign {
public:
    void Tapped() override;
};

/// The map's sign that asks for a review.
class BM_HaoPing : public MapSign {
public:
    void Tapped() override;
};

/// One of our games on the map, bobbing on its post; a tap opens its store page. One not yet out takes no taps.
class MapItem : public MapSign {
public:
    std::string itemName;
    bool isDownload = true;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void Tapped() override;
};
