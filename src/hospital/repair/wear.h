#pragma once

#include "core/enums.h"
#include "interaction/vessel.h"

/// The wear of one machine: two patients break it, and a robot mends it. It is itself the drop target for that robot,
/// whose spot is its first child.
class XiuLi : public Vessel {
public:
    /// The analytics events; left empty, they are named after `xLEnum`.
    std::string BrokeRecordName, WeiXiuRecordName;
    /// What turns grey. The service tip floats over the first.
    std::vector<Ref<Renderer>> PutGrayObjs;
    XLEnum xLEnum = kNoMachine;
    /// The seat or bed whose uses are counted.
    Ref<Vessel> xiuLiObj;

    void Describe(Fields& fields) override;
    void Reset() override;
    void Loaded() override;
    void Check(Problems& problems) const override;
    void Awake() override { InitState(); }
    void Start() override;

    /// The uses that are left.
    int GetCount() const { return count; }
    bool IsRepairing() const { return repair_.IsRunning(); }
    void MinusCount();
    void ResumeCount();
    /// Closes the seat of a machine that has no uses left.
    void StopXiuLiObjUse() const;
    /// The patient is off: a machine that has no uses left breaks down now.
    void IfXiuLi();
    /// Sets a robot to work. With `isMinus` it is taken from the player's stock.
    void BeginXiuLi(Ref<Goods> inGoods, bool isMinus);

private:
    void InitState();
    void Wear(Ref<Goods> patient);
    void SetCount(int uses);
    void ShowCount();
    /// False when it still works, or looks broken already.
    bool LookBroken();
    void CreateServiceTip();
    void SetGrey(bool grey) const;

    /// The gauge, and its height when full.
    Ref<SpriteRenderer> countSr;
    float srInitHeight = 0;
    int count = 0;
    Ref<Object> serviceTip;
    RoutineHandle repair_;
};
