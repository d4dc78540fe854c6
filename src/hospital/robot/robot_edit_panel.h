#pragma once

#include <array>
#include <map>

#include "core/interface/game_ui.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween_slot.h"

class Button;
class JiQiRen;
class Particles;
class UiImage;

/// The part editor, in which the child rebuilds one robot companion: a preview under a tool arm, and a tab of part
/// buttons for the heads, bodies, arms and legs. A tapped part is lowered by the arm and put on the preview; only
/// Confirm saves the choice and dresses the robot in the room.
class JqrEditPanel : public UIBase {
public:
    Ref<Object> TousShiParent;
    Ref<UiImage> Body, LeftArm, RightArm, Leg, DuZi;
    /// The closed belly of "body_0" to "body_7".
    std::vector<Sprite> DuZiSp;
    Ref<Rig> ToolSpine, LightSpine;
    Ref<Particles> WhiteStarEffect;
    Ref<Object> HeadPanel, BodyPanel, ArmPanel, LegPanel;
    Ref<Button> Head_Btn, Body_Btn, Arm_Btn, Leg_Btn, Back_Btn, Confirm_Btn, Resume_Btn;
    /// Models of the badges of a new part and of one still hidden in the rooms, and of the chosen part's outline.
    Ref<Object> PartNew, PartSearch, OutLight;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Init() override;
    void Show(const PanelArgs& args) override;

    /// Shows the robot's saved parts.
    void SetRobotPart();
    /// Lowers the arm and installs a part, unless the arm is at work already.
    void SetPart(const std::string& partName, Ref<Object> button);
    void SetBtnOutLight(Ref<Object> button);
    void ClosePanel();

    /// The parts chosen since the panel opened: head, body, arm (with the record's "_") and leg; empty keeps the saved
    /// one.
    const std::array<std::string, 4>& ChosenParts() const { return CurSetPart; }
    bool IsArmWorking() const { return SpinePlaying; }

private:
    struct PartList {
        Ref<Object> transContent;
        std::string partType;
        std::map<std::string, Vec2> intiPos;
    };

    void InitAllParts();
    void InitPartState(const PartList& list);
    void DeleteState(Ref<Object> button);
    void PartBtnFunc(Ref<Button> tab);
    void Install(const std::string& partName);
    void SetHead(const std::string& name);
    void SetBody(const std::string& name);
    void SetArm(const std::string& name);
    void SetLeg(const std::string& name);
    void SetHeart(const std::string& partName);
    void WorkOn(const std::string& partName);
    void FinishWork(const std::string& partName);
    void RestArm();
    /// Puts the arm back at rest at once, wherever it was, and forgets the part that it was bringing.
    void ResetArm();
    void Confirm();

    std::array<PartList, 4> lists_;
    float InitToolSpineParentY = 0;
    int CurEditRobotId = 0;
    Ref<JiQiRen> curEditRobot;
    std::array<std::string, 4> CurSetPart;
    bool SpinePlaying = false;
    RoutineHandle curCor;
    TweenSlot arm_;
    Ref<Object> LastClickBtnChild, LastShowPanel, LastOutLight, LastShowTouShi;
};
