#pragma once

#include "core/sound/sound.h"
#include "engine/tween/tween_slot.h"
#include "interaction/toys.h"

/// A defibrillator paddle, dragged within its rectangle. Put on a patient it sticks to the body, buzzes and makes the
/// patient shake until the patient is picked up, the paddle is moved, its device is picked up or it is put away.
class ChuChanYi : public TouchItem {
public:
    /// While on a patient, `GrandFrather` is drawn just above the patient.
    bool HandCcy = false;
    Ref<Object> GrandFrather;
    /// "Left" for the left paddle; anything else is a right one.
    std::string name;
    /// The rectangle that it may be dragged in, in its parent's space.
    Vec2 LimitMin, LimitMax;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void DragMove() override;
    /// The local x and y; it is held just in front.
    void SetPosition(Vec3 localPosW) override;

    /// Home again: silent, and the patient still.
    void ResumeInitPos();
    bool IsOnPatient() const { return curTween.IsActive(); }

private:
    void Release();
    void PutOn(Ref<class Character> patient);
    /// Another paddle under the same `GrandFrather` that has it raised.
    Ref<ChuChanYi> RaisedPartner() const;

    Vec3 initPos;
    Ref<Object> Show1, Show2, Chara;
    TweenSlot curTween;
    int OldSortOrder = 0;
    bool raised_ = false;
    SoundHandle sourceItem;
};

/// A defibrillator to carry about: picking it up sends its paddles home.
class CcyToys : public Toys {
public:
    std::vector<Ref<ChuChanYi>> chuChanYi;

    void Describe(Fields& fields) override;
    void Start() override;
};

/// Sweeps away the vomit puddles under it, one every 0.2 s, while it is shown.
class CleanYue : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine CleanCheck();

    /// Puddles already shrinking, which are not hit again.
    std::vector<Ref<Object>> shrinking_;
};
