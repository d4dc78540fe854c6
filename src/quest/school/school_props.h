#pragma once

#include <string>
#include <vector>

#include "core/sound/sound.h"
#include "engine/content/template.h"
#include "engine/graphics/sprite.h"
#include "engine/tween/tween_slot.h"
#include "interaction/tap_target.h"

class Collider;
class Goods;
class Particles;
class Rig;
class SpriteRenderer;

/// A book on a lectern that goes through its pages at each tap: some pages move and hum, some stand still.
class Sc_AnimBook : public MyCollButton {
public:
    struct AnimInfo {
        std::string animName;
        /// -1 plays the clip; any other value shows it still at that share of its length.
        float stopProgress = -1;

        void Describe(Fields& fields);
    };

    std::vector<AnimInfo> anims;
    int nowPlayIndex = 0;
    bool isPlayInOrder = true;
    SoundType soundType = kNoSound;
    float delayAudio = 0;
    Ref<Rig> UAC;
    SoundHandle sourceItem;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void TurnPage();
    void Show(const AnimInfo& entry);

    RoutineHandle hum_;
};

/// A book that opens into a glowing book floating above it, and shuts and drops back at the next tap. It can be
/// carried.
class Sc_Book : public MyCollButton {
public:
    static constexpr float kCeiling = 5.5f;

    Template openedBook;
    Ref<SpriteRenderer> bookSR;
    Ref<Object> childOpenBook;
    Ref<Collider> thisColl2D;
    Ref<Goods> thisGoods;
    /// The collider's offset and size when it starts, which it takes back when it shuts.
    struct {
        Vec2 offset, size;
    } startBounds;
    bool isOpened = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void Toggle();
    void Open();
    void Close();

    TweenSlot rise_;
};

/// The beam of light that a coloured window throws: it breathes while it shines, and comes and goes.
class Sc_WinLight : public Component {
public:
    Ref<SpriteRenderer> light1SR, light2SR, projectionSR;
    Ref<Particles> part;
    float projectionStartFade = 1;
    bool isShowed = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    void PlayAnim(const CallBack<>& onFin);
    void StopAnim(const CallBack<>& onFin);

private:
    void Breathe(float firstDelay);
    void KillAll();

    TweenSlot scaleTween1, fadeTween1, scaleTween2, fadeTween2, fadetween_p;
    RoutineHandle done_;
};

/// A stained-glass window that turns to its next colour at a tap; its last colour puts its light out, its first lights
/// it again.
class Sc_ColorWindow : public MyCollButton {
public:
    std::vector<Sprite> sprs;
    Ref<Sc_WinLight> winLight;
    int nowIndex = 0;
    Ref<SpriteRenderer> SR_Front, SR_Back;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    static constexpr int kBackOrder = -10;

    void NextColour();
    void OneDone();

    int waiting_ = 0;
};

/// A crystal ball: a tap shows a vision in it, the next lets it fade and readies the next vision.
class Sc_MagicBall : public MyCollButton {
public:
    std::vector<Sprite> sprs;
    int nowIndex = 0;
    Ref<SpriteRenderer> hintSR, lightSR;
    std::vector<Ref<Particles>> par;
    std::vector<float> Pars_rateOverTime;
    bool isShow = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void Toggle();
};

/// A phoenix on its perch: tapped, it bursts into flames and is reborn a chick; the chick, tapped, grows up again.
class Sc_Phoenix : public Component {
public:
    Ref<MyCollButton> big_Phoenix, small_Phoenix;
    /// A hidden model of the flames, copied where it lies.
    Ref<Object> fireObj;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void Burn();
    void GrowUp();
};

/// Swings gently from side to side for as long as it is shown.
class Sc_RotateTween : public Component {
public:
    /// The swing's range in degrees, either side.
    Vec2 angleZ{5, 10};
    float duration = 2;

    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    Routine Swing();

    TweenSlot rotateTween;
    Vec2 nowAngleZ;
};

/// A slide projector: each tap shows the next slide, and an empty slide puts its beam out.
class Sc_TouYing : public MyCollButton {
public:
    /// An empty entry puts the beam out.
    std::vector<Sprite> sprs;
    Ref<SpriteRenderer> SR;
    int nowIndex = 0;
    /// The beam's parts; the last is the picture it throws.
    std::vector<Ref<Object>> lightTfs;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;

    void Start() override;

private:
    static constexpr float kOffBelow = 0.1f;

    void NextSlide();
    /// Switches the beam on or off, part after part; taps wait until it is done.
    void Beam(bool on);

    TweenSlot scaleTween;
};
