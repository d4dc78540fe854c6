#pragma once

#include "engine/engine.h"

class MyCollButton;

/// A place where things are put. Each one shows the next of its children, and the last may ask for two taps.
class PutManager : public Component {
public:
    int PutCount = 0, PutMax = 0;
    /// Whether the two taps raise `StepPlay`.
    bool isPlay = false;
    Event<> StepPlay;

    void Describe(Fields& fields) override;
    void Start() override;

    void Put();

private:
    void OnClick(Ref<MyCollButton> a);

    /// Whether the buttons of `myColls`, which lie in the optional "BD_hint", are listened to.
    bool isClick = false;
    std::vector<Ref<MyCollButton>> myColls;
    Ref<Object> hint_;
    int ClickIndex = 0;
};

/// A loose piece of bone, whose "ClickHint" ripples until the tweezers have it.
class HintItem : public Component {
public:
    void Check(Problems& problems) const override { problems.RequireChildren({"ClickHint"}); }

    void EndPlay() const;
};
