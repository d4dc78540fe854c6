#pragma once

#include "engine/scene/component.h"

class UiText;

/// Tries the notification module on a screen of its own, and writes what it hears in its text.
class QnNotificationTest : public Component {
public:
    Ref<UiText> text;

    void Describe(Fields& fields) override;
    void Start() override;
};

/// Erases everything that the game keeps, then starts the poll module afresh. Nothing in the game makes one: the
/// gallery does, once a grown-up has said yes.
class TestScript : public Component {
public:
    void Start() override;

private:
    Routine EraseAndPoll();
};
