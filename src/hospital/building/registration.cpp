/*
 * Prints tickets from two kinds of machine that share a panel of ticket kinds. The panel keeps one
 * kind current; ShowKind cross-fades to another, and PrintShownKind has that kind's printer slide
 * a ticket out. One machine steps through the kinds at a tap and prints at another target; the
 * other picks a kind at random and prints when its slot opens. Each locks one input for a short
 * rest after a print.
 */
#include "hospital/building/registration.h"

#include "behaviours/coin_slot.h"
#include "core/game_object_pool.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/physics/collider.h"
#include "engine/tween/colours.h"
#include "interaction/goods.h"

REGISTER(GuaHaoDan);
REGISTER(GuaHaoJi);
REGISTER(GuaHaoJiXiao);

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kKindFadeSeconds = 0.3f;
/// How long a machine rests after a print before it takes the next change of kind or coin.
constexpr float kRestSeconds = 0.5f;

}  // namespace

Ref<Object> SlideTicketOut(const Template& ticket, Ref<Object> machine, Vec3 from, Vec3 to, Easing easing) {
    const Ref<Object> made = Spawn(ticket, machine->Position() + from, machine);
    const Ref<Goods> goods = made->Get<Goods>();
    const Ref<SpriteRenderer> picture = made->Get<SpriteRenderer>();
    // The ticket can be neither touched nor dragged while it slides; both come back, with the mask
    // lifted, once it has arrived.
    goods->this_Coll2D()->SetEnabled(false);
    // Hidden by the machine's front until it is out.
    picture->maskInteraction = MaskInteraction::Outside;
    made->SetActive(true);
    goods->SetCanDrag(false);
    // The target is local to the machine, the ticket's parent, whereas the start was given as a
    // world position.
    goods->MoveLocalTo(to, kSlideSeconds).Ease(easing).OnComplete(goods, [goods, picture] {
        goods->this_Coll2D()->SetEnabled(true);
        goods->SetCanDrag(true);
        picture->maskInteraction = MaskInteraction::None;
    });
    return made;
}

void GuaHaoDan::Describe(Fields& fields) {
    FIELDS(toCreate_Obj, startLocalPos, endLocalPos);
}

void GuaHaoDan::Check(Problems& problems) const {
    problems.Require(bool(toCreate_Obj), "needs its ticket `toCreate_Obj`");
}

void GuaHaoDan::CreateGuaHaoDan(bool /*isInit*/) {
    SlideTicketOut(toCreate_Obj, object, startLocalPos, endLocalPos, Linear);
}

void TicketPanelMachine::DescribePanel(Fields& fields) {
    FIELDS(GuaHaoDan, GuaHaoDanIndex);
}

void TicketPanelMachine::Check(Problems& problems) const {
    REQUIRE_FIELDS(GuaHaoDan);
    if (!GuaHaoDan) return;
    // The panel's first child is not a ticket kind: kinds are numbered from 1, so two children are
    // the least that gives one.
    problems.Require(GuaHaoDan->ChildCount() >= 2, "needs a ticket kind after the panel's first child");
    for (int i = 1; i < GuaHaoDan->ChildCount(); ++i) {
        // The leading colons are needed because the panel member of the same name hides the class.
        problems.Require(GuaHaoDan->Child(i)->Get<::GuaHaoDan>() && GuaHaoDan->Child(i)->Get<SpriteRenderer>(),
                         "each ticket kind needs its printer and its picture");
    }
}

void TicketPanelMachine::Start() {
    // The index must already point at a kind, as it is used here without a check.
    CurDan = GuaHaoDan->Child(GuaHaoDanIndex);
}

void TicketPanelMachine::ShowKind(int index) {
    // The kind already shown simply stays.
    if (index == GuaHaoDanIndex) return;
    // The old kind is faded out before CurDan moves on, since nothing else remembers which picture
    // was showing.
    Fade(CurDan->Get<SpriteRenderer>(), 0, kKindFadeSeconds);
    GuaHaoDanIndex = index;
    CurDan = GuaHaoDan->Child(index);
    Fade(CurDan->Get<SpriteRenderer>(), 1, kKindFadeSeconds);
}

void TicketPanelMachine::PrintShownKind() const {
    CurDan->Get<::GuaHaoDan>()->CreateGuaHaoDan(false);
}

void GuaHaoJi::Describe(Fields& fields) {
    DescribePanel(fields);
    FIELDS(ClickArea);
}

void GuaHaoJi::Check(Problems& problems) const {
    TicketPanelMachine::Check(problems);
    REQUIRE_FIELDS(ClickArea);
    if (GuaHaoDan) problems.Require(bool(GuaHaoDan->Get<MyCollButton>()), "its ticket panel needs a tap target");
}

void GuaHaoJi::Start() {
    TicketPanelMachine::Start();
    ClickArea->OnMouseClick.Add(this, &GuaHaoJi::SetOpen);
    PanelButton()->OnMouseClick.Add(this, &GuaHaoJi::NextKind);
}

void GuaHaoJi::SetOpen() {
    // The panel is locked, so the kind cannot be changed by a tap while the ticket comes out; the
    // rest lasts 0.5 seconds, as long as the slide.
    PanelButton()->canClick = false;
    PrintShownKind();
    After(kRestSeconds, [this] { PanelButton()->canClick = true; });
}

void GuaHaoJi::NextKind() {
    // Past the last child it wraps to 1, not 0. With four children the kinds run 1, 2, 3, 1.
    const int next = GuaHaoDanIndex + 1 < GuaHaoDan->ChildCount() ? GuaHaoDanIndex + 1 : 1;
    ShowKind(next);
}

Ref<MyCollButton> GuaHaoJi::PanelButton() const {
    return GuaHaoDan->Get<MyCollButton>();
}

void GuaHaoJiXiao::Describe(Fields& fields) {
    DescribePanel(fields);
    FIELDS(rmbVessel);
}

void GuaHaoJiXiao::Check(Problems& problems) const {
    TicketPanelMachine::Check(problems);
    REQUIRE_FIELDS(rmbVessel);
}

void GuaHaoJiXiao::Start() {
    TicketPanelMachine::Start();
    rmbVessel->OpenFunc.Add(this, &GuaHaoJiXiao::SetOpen);
}

void GuaHaoJiXiao::SetOpen(bool /*canSelect*/) {
    // The draw starts at 1 to pass over the first child. It may hit the kind already shown; the
    // panel then stays as it is and a ticket is still printed.
    ShowKind(Random::Int(1, GuaHaoDan->ChildCount()));
    rmbVessel->SetVesselCanUse(false);
    // ShowKind has already switched CurDan, so the ticket is of the new kind though the fade is
    // still running.
    PrintShownKind();
    After(kRestSeconds, [this] { rmbVessel->SetVesselCanUse(true); });
}
