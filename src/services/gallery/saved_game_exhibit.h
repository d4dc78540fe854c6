#pragma once

#include "engine/scene/component.h"

class Button;
class UiText;

/// Erases the saved game and starts the poll module afresh, once a grown-up has confirmed it in an alert.
class SavedGameExhibit : public Component {
public:
    Ref<Button> erase;
    Ref<UiText> note;
    /// Does the erasing when it is made.
    Template script;

    void Describe(Fields& fields) override;
    void Start() override;

private:
    void Confirmed(int code);
};
