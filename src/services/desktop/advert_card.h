#pragma once

#include "engine/scene/component.h"

class Button;
class UiText;

/// A full-screen advert of our own: a friendly poster with a countdown. The game stands still behind it.
class AdvertCard : public Component {
public:
    float seconds = 5;
    /// One is shown.
    std::vector<Ref<Object>> posters;
    /// Pictures that rock from side to side.
    std::vector<Ref<Object>> dancers;
    Ref<UiText> countdown;
    Ref<Button> close;

    void Describe(Fields& fields) override;
    /// `closed` learns whether the card was watched through.
    void Open(int poster, const CallBack<bool>& closed);
    void Update() override;

private:
    void Close(bool watched);

    CallBack<bool> closed_;
    float elapsed_ = 0;
    float timeScaleBefore_ = 1;
};
