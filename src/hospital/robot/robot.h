#pragma once

#include "core/enums.h"
#include "engine/rig/rig.h"
#include "interaction/tap_target.h"

class JiQiRenMove;

/// What a robot companion is busy with. The arrows cycle through the four functions, `chuchan` to `songyifu`;
/// `shejizhong` is never entered.
NAMED_ENUM(JqrState, normal, chuchan, saodi, songliwu, songyifu, shejizhong, moving);

/// A robot companion, drawn from the head, body, arms and legs that the record keeps for it. It pulls a new face now
/// and then, wanders its floor (`JiQiRenMove`), and offers four functions behind its arrows: the defibrillator in its
/// belly, sweeping, a gift hatch and a clothes hatch.
class JiQiRen : public Component {
public:
    static constexpr std::string_view kFirstUseKey = "saodijiqiren";

    /// Which robot of the record this is.
    int RobotId = 0;
    /// One child a head part, named by the part.
    Ref<Object> TousShiParent;
    Ref<SpriteRenderer> Body, LeftArm, RightArm, Leg;
    Ref<Rig> HeadSpine;
    Ref<Object> ChuChanYiObj, LiWuObj, YiFuObj;
    /// Handed out in order by the clothes hatch.
    std::vector<Ref<Object>> YiFuList, TouShiList;
    /// Its children are the pills that an empty hatch hands out.
    Ref<Object> YaoWanTrans;
    Ref<MyCollButton> EditBtn, EnterJqrEditBtn, LeftArrow, RightArrow;
    JqrState jqrState = JqrState::normal;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    /// Dresses the robot in the parts that the record holds for it.
    void SetRobotPart();
    /// "LeftArrow" steps back through the functions, any other name forward.
    void SwitchingFunction(std::string_view clickName);
    void CloseCurStateFunc();
    void OpenEditUi();
    void FuncBtnCanClick(bool val);
    void CloseSaoDi();
    void ChangeDuZiSpine_1(int index);
    void ChangeDuZiSpine_2(int index);

    JqrState CurFuncState() const { return CurFuncStateFlg; }
    Ref<Rig> CurDuZi() const { return CurDuZiSpine; }

private:
    void ArrowTap(std::string_view clickName);
    void OpenChuChan();
    void OpenSaoDi();
    void OpenSonLiWu();
    void OpenSonYiFu();
    /// Opens the belly with `look`, and after `seconds` shows `hatch` and hands out what it holds.
    void OpenHatch(const std::string& look, Ref<Object> hatch, float seconds, void (JiQiRen::*give)());
    void GiveGift();
    void GiveClothes();
    void GivePill(Ref<Object> hatch, Vec3 at) const;
    void ShowBellySkin(std::string_view prefix, int first, int index);
    Routine RandomFace();

    Ref<JiQiRenMove> jiQiRenMove;
    Ref<Rig> SaoDiSpine, DuZiSpine, DuZiSpine_2, CurDuZiSpine;
    std::vector<Ref<Object>> LiWuList;
    JqrState CurFuncStateFlg = JqrState::normal;
    Ref<Object> LastShowTouShi;
    RoutineHandle face_;
};

/// The building's button that opens the part editor of its floor's robot. A found part flies to it.
class EnterJqrEditBtn : public MyCollButton {};
