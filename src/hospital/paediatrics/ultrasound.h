#pragma once

#include "core/sound/sound.h"
#include "interaction/touch_item.h"
#include "interaction/vessels/seats.h"

class Rig;

/// The ultrasound probe: moved over a patient on the examination bed, it shows a baby on the screen for a mother-to-be
/// and one of the other pictures for anyone else. A scan stays on show for a while before another may start.
class Er_DragTanCeYi : public TouchItem {
public:
    static constexpr float kLockSeconds = 5;
    static constexpr float kTurnDelaySeconds = 0.3f;
    /// The patient lies tilted towards the screen.
    static constexpr float kLyingAngle = 25;
    /// Where the probe may go, in the world.
    static constexpr Rect kReach{{25.5f, -1.5f}, {32, 4.3f}};
    static constexpr std::string_view kBedName = "BchaoBed";

    /// The ordinary characters that it can scan.
    const std::vector<std::string> CharaName{
        "Mao",        "Lu",         "Shizi",      "Tuzi",       "Houzi",      "Niao",       "Hema",       "Gou",
        "Zhu",        "Yang",       "Baozi",      "Banma",      "Niu",        "Kaola",      "Xiongmao",   "Bianfu",
        "Lang",       "Songshu",    "Qie",        "Huli",       "NewChara21", "NewChara22", "NewChara23", "NewChara24",
        "NewChara25", "NewChara26", "NewChara27", "NewChara28", "NewChara29", "NewChara30"};
    /// The outfits in which a baby shows.
    const std::vector<std::string> BabyOutfits{"Erc1", "Ek2"};

    /// A scan is on show, and no new one starts.
    bool compound = false;
    Vec3 initPos;
    int curCaiIndex = 0;
    Ref<Object> BaoBao, Cai;
    Ref<Bed_Vessel> bed_vessel;

    void Describe(Fields& fields) override;
    void Reset() override { canMove = true; }
    void Check(Problems& problems) const override;
    void Start() override;
    void DragMove() override;

private:
    void Scan();
    void Show(bool baby);
    void HidePictures() const;

    SoundHandle sourceItem;
};

/// A bed whose head and foot come alive while someone lies in it.
class Er_BedVesselEvent : public Component {
public:
    static constexpr float kTurnDelaySeconds = 0.3f;
    static constexpr float kLyingAngle = -20;

    Ref<Bed_Vessel> bedVessel;
    Ref<Rig> BedTouSpine, BedWeiSpine;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void Animate(std::string_view clip) const;
};
