#pragma once

#include <vector>

#include "core/enums.h"
#include "engine/scene/component.h"
#include "platform/device.h"

class Button;

/// The questionnaire's button on the floor map, offered until the survey's closing date or its answer.
class WenJuanBtn : public Component {
public:
    Ref<Object> WenJuan_Panel;

    void Describe(Fields& fields) override;
    void Start() override;
    void OnDestroy() override;

    /// Whether the survey has closed by the local date `now`.
    static bool IsPastClosing(platform::LocalTime now);

private:
    void ShowIn(SceneNameType room);
};

/// The questionnaire: one question with a few picture answers. The first answer tapped goes to the vote service, and
/// the panel thanks the player.
class WenJuanPanel : public Component {
public:
    /// The answers, numbered from 1 in this order.
    std::vector<Ref<Button>> ResultBtns;
    Ref<Object> Panel, ResultPanel;
    /// The question in English and in Chinese: the one of the player's language shows.
    Ref<Object> QE, QC;
    Ref<Object> WenJuanBtn;
    Ref<Button> Back_Btn, Close_Btn;
    int resultIndex = 0;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void Answer(int index);
    void ShowThanks();
};
