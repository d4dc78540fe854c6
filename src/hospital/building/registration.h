#pragma once

#include "engine/content/template.h"
#include "engine/tween/easing.h"
#include "interaction/tap_target.h"

class RmbVessel;

/// Makes a ticket inside `machine` at `from` and slides it out to `to` (both in the machine's space) in half a second.
/// The machine's mask hides it until it is out, and it can be taken only once it has stopped.
Ref<Object> SlideTicketOut(const Template& ticket, Ref<Object> machine, Vec3 from, Vec3 to, Easing easing);

/// One kind of registration ticket, and its printer: each print slides a new ticket out of the machine.
class GuaHaoDan : public Component {
public:
    Template toCreate_Obj;
    /// Where a new ticket appears, from the printer, and where it slides to, in the printer's space.
    Vec3 startLocalPos, endLocalPos;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;

    void CreateGuaHaoDan(bool isInit);
};

/// What both registration machines share: a ticket panel whose children after the first are the ticket kinds, one
/// of them shown.
class TicketPanelMachine : public Component {
public:
    Ref<Object> GuaHaoDan;
    Ref<Object> CurDan;
    int GuaHaoDanIndex = 1;

    void Check(Problems& problems) const override;
    void Start() override;

protected:
    void DescribePanel(Fields& fields);
    /// Fades the shown kind out and the kind at `index` in.
    void ShowKind(int index);
    void PrintShownKind() const;
};

/// The large registration machine: a tap on the ticket panel shows the next kind, a tap on the machine prints it.
class GuaHaoJi : public TicketPanelMachine {
public:
    Ref<MyCollButton> ClickArea;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    void SetOpen();

private:
    void NextKind();
    Ref<MyCollButton> PanelButton() const;
};

/// The small registration machine: each coin in its slot prints a ticket of a kind drawn at random.
class GuaHaoJiXiao : public TicketPanelMachine {
public:
    Ref<RmbVessel> rmbVessel;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    void SetOpen(bool canSelect);
};
