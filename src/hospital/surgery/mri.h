#pragma once

#include <vector>

#include "core/sound/sound.h"
#include "engine/tween/tween.h"
#include "interaction/vessel.h"

class ClickChange;
class Text;

/// The MRI tube. A patient laid on its bed is held still while the bed slides in behind the shut glass door, the signs
/// light up and the screens, dots and number show readings; 11 s later the patient slides out again.
class Wk_HeCi : public Component {
public:
    Ref<Object> Door;
    /// The exclamation mark, the red warning and the blue light of a scan.
    Ref<Object> GanTanHao, RedTip, LanGuang;
    /// The dots of the level readout.
    std::vector<Ref<SpriteRenderer>> ShowPoints;
    Ref<Text> ShowNumber;
    Ref<ClickChange> Screen1, Screen2, Screen3, Screen4;
    Ref<Vessel> HeCiBed;
    /// The spring under the bed.
    Ref<Object> TanHuang;
    /// The door's local y when it is open and when it is shut.
    float doorOpenY = 0, doorShutY = 0;
    /// The bed's local x out of the tube and in it, and its local y at rest and raised.
    float bedOutX = 4.52f, bedInX = 2.49f, bedRestY = 1.26f, bedRaisedY = 1.53f;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    void BedAddChara(Ref<Goods> inGoods);
    /// Shows a new reading every second while a scan runs.
    Routine RandomNumber();
    /// Turns the screens to their next pictures every two seconds while a scan runs.
    Routine ChangeImage();

private:
    void SlideOut(Ref<Goods> patient);
    void EndScan(Ref<Goods> patient);
    void BedRemoveChara();
    void ReopenBedIfItWorks() const;
    void ShowSigns(bool shown) const;
    void RaiseDots(int k) const;
    void LowerDots(int k) const;

    Tween HeCiSeq, HeCiRewindSeq;
    int LastNumber = 0;
    bool operation = false;
    Tween doorTween;
    SoundHandle sourceItemredJingBao;
};
