/*
 * Turns taps on a brush into a request to the painter, and moves the brush when the painter
 * answers. StartBrush has to come first, because it finds the painter, joins its list and notes
 * the resting place. From then on OnClick calls ChooseBrush, which comes back through SetChoose.
 */
#include "behaviours/painting/brushes.h"

#include "behaviours/painting/painter.h"
#include "core/app/dont_destory.h"
#include "engine/ui/button.h"

REGISTER(Brush);
REGISTER(Brush_SR);
REGISTER(Brush_Line);
REGISTER(DR_Brush_Line);

namespace {

constexpr float kLift = 0.2f;
constexpr float kLiftInInterface = 20;

}  // namespace

void PaintBrush::DescribeBrush(Fields& fields) {
    FIELDS(myPainter, brushSize, color, isChoosed);
}

void PaintBrush::StartBrush(Component& self) {
    holder = self.object;
    if (!myPainter) myPainter = holder->GetInParent<Painter>();
    myPainter->brushes.push_back(this);
    startLocalPos = holder->LocalPosition();

    // The room button wins if the object has both kinds, and then the small lift applies.
    const Ref<MyCollButton> roomButton = holder->Get<MyCollButton>();
    isUI = !roomButton;
    const Ref<Button> button = holder->Get<Button>();
    isButton = roomButton || button;
    if (roomButton) {
        roomButton->OnMouseClick.Add(&self, [this] { OnClick(); });
    } else if (button) {
        button->onClick.Add(&self, [this] {
            DontDestory::PlayClickSound();
            OnClick();
        });
    }
}

void PaintBrush::OnClick() {
    // Tapping the chosen brush passes false, which leaves it down and stops drawing.
    myPainter->ChooseBrush(this, !isChoosed);
}

void PaintBrush::SetChoose(bool choosed) {
    isChoosed = choosed;
    if (!isButton) return;
    // Measured from the resting place, so repeated calls do not add up.
    holder->SetLocalPosition(startLocalPos + Vec3(0, !choosed ? 0 : isUI ? kLiftInInterface : kLift, 0));
}

void Brush_Line::Start() {
    Brush::Start();
    if (isChoosed) myPainter->ChooseBrush(this, true);
}

void DR_Brush_Line::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    DescribeBrush(fields);
}

void DR_Brush_Line::Start() {
    MyCollButton::Start();
    StartBrush(*this);
}
