#pragma once

#include <vector>

#include "engine/scene/component.h"

class Button;
class UiText;

/// Keeps a child out of a grown-ups' page: the sum of two numbers, picked from a few answers. A wrong pick shakes
/// the answer, takes no taps for a moment and asks anew.
class ParentVerify : public Component {
public:
    Ref<Button> btnBack;
    Ref<UiText> qTxt, answerTxt;
    Ref<Object> options, qContainer;

    /// Asks a new question; `checkedCallback` hears true for the right answer, false for the way back.
    void Show(CallBack<bool> checkedCallback);

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    int answerIndex = 0;
    bool canCheck = false;

private:
    void NewQuestion();
    void Answer(int index);
    void Leave(bool passed);

    CallBack<bool> onChecked;
    std::vector<int> answers;
    /// Counts the questions, so that a shake begun for an earlier one does not replace a later one.
    int questions_ = 0;
};
