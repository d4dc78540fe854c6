#pragma once

#include "core/sound/sound.h"
#include "engine/tween/tween_slot.h"
#include "interaction/tap_target.h"
#include "interaction/vessel.h"

class Rig;

/// A horse that lies down and stands up at a tap, and walks while someone rides it: its seat follows a bone of its
/// rig. It may stand on something draggable, and so be carried about.
class DG_Horse : public MyCollButton {
public:
    /// The saddle.
    Ref<Vessel> horseSitVessel;
    /// The bone that the saddle follows.
    std::string fitBoneName;
    /// Its clips: standing, lying, lying down, standing up, and walking with a rider; without `zou`, riders change
    /// nothing.
    std::string hd = "hd", dun_hd = "dunxia_hd", dun = "dunxia", qi = "dunqi", zou = "zoulu";
    Ref<Rig> horseUAC;
    bool isStandUp = false;
    /// A walking sound to carry along; nothing fills it yet.
    SoundHandle walkSourceItem;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void OnEnable() override;

    void ChangeHorseState(bool standUp);
    void FitCharaPos();
    void PlayWalkSound(bool isPlay);
    void OnClick();
    void HorseUACFin(const std::string& clip);

private:
    Routine FitCharaPosIE();
    void RiderOn(Ref<Goods> rider);
    void RiderOff(Ref<Goods> rider);
};

/// The horse's mouth, which eats food: a rainbow grows out of it and stays a while, and until it has gone the mouth
/// takes nothing more. Its first child is where the food goes in.
class HorseMouth : public Vessel {
public:
    /// The rainbow, which grows upwards.
    Ref<Object> CaiHong;

    void Describe(Fields& fields) override;
    void Reset() override;
    void Check(Problems& problems) const override;
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;

    /// Ends the rainbow a while later.
    void Complete();

private:
    void GrowRainbow();
    void Eat(Ref<Goods> food);

    TweenSlot caihong_tween;
};
