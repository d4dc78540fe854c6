#pragma once

#include "interaction/vessel.h"

/// The X-ray frame. A patient who has landed in it is scanned for 10 s: the head sweeps down and up under a green light
/// while an X-ray picture of the patient, made of its own head and bones, rises behind the frame and sinks again.
class Wk_SaoMiao : public Vessel {
public:
    /// The vest, drawn as the body of the picture.
    Sprite BeiXinSp;
    /// The X-ray look of the head's copy, and of the body and limbs.
    Shade reverseShader = Shade::Inverted, Spine_ColorReverse = Shade::Inverted;
    /// The frame behind which the picture rises; shown during a scan.
    Ref<Object> GuGe;
    /// The scanner head, and its light.
    Ref<Object> SaoMiaoYi, GreeenLigth;
    /// The head's local y at rest and at the bottom of its sweep.
    float headTopY = 3.58f, headBottomY = 1.01f;

    void Describe(Fields& fields) override;
    void Reset() override;
    void Check(Problems& problems) const override;
    void Start() override;

    void PutChara(Ref<Goods> inGoods);
    /// Builds the X-ray picture of a character under the frame.
    void CreateCharaView(Ref<Object> copyObj);
    /// Gives a part of the picture its X-ray look.
    void ChangeColor(Ref<SpriteRenderer> spr) const;

private:
    void SweepUp(Ref<Goods> patient);
    void EndScan(Ref<Goods> patient);

    float GuGeInitY = 0, GuGeTargetY = 0;
    Ref<Object> CharaView;
};
