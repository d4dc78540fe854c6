#pragma once

#include "interaction/vessel.h"

class Car_HouMenSwitch;
class MyCollButton;
class OpenCloseShelf;

/// The basement's ambulance: either of two buttons sends it out and calls it back, and every return brings a patient
/// on its stretcher, the mermaid first, now and then another special visitor, otherwise someone from the tray.
class JiuHuChe : public Component {
public:
    static constexpr int kSpecialChances = 30;

    Ref<class CarBed_Vessel> carBed_Vessel;
    Ref<Car_HouMenSwitch> car_HouMenSwitch;
    Ref<OpenCloseShelf> QianMenSwitch, YouXiang;
    Ref<MyCollButton> CarInOutBtn, CarInOutBtn_2;
    /// Where it stands, in its parent's space, while it is out.
    Vec3 TargetPos;
    bool isOut = false;
    /// The special visitor that the last chance arrival brought, until its voice has been heard.
    std::string SpecialName;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Awake() override;
    void Start() override;

    void CarOut();
    /// Chooses who comes, and lays them on the stretcher.
    void CarIn();
    /// The pressed look of each button.
    void SpriteBtnCtrl(bool pressed) { ShowPressed(CarInOutBtn, pressed); }
    void SpriteBtnCtrl_2(bool pressed) { ShowPressed(CarInOutBtn_2, pressed); }

private:
    void Drive(Ref<MyCollButton> button);
    void Arrived(Ref<MyCollButton> button);
    static void ShowPressed(Ref<MyCollButton> button, bool pressed);
    /// A character counted on the stretcher who never came back to it, as a ghost does not.
    void ForgetAbsentPatient();
    bool BringTheMermaid();
    /// Whether the chance went to the specials, who may still have brought nobody.
    bool BringASpecial();
    void BringAPatient();

    Vec3 initPos;
    RoutineHandle driveOut;
    TweenSlot drive;
};

/// The ambulance's stretcher. Whoever lies on it takes nothing: a visitor looks sad, a patient sleeps.
class CarBed_Vessel : public Vessel {
public:
    static constexpr float kLieDownSeconds = 0.3f;

    void Reset() override;
    void OnEnable() override;
    void Start() override;
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;

private:
    /// On the first showing of the building, someone lies on it already.
    void BringFirstPatient();

    bool welcomed_ = false;
};
