#pragma once

#include "engine/scene/component.h"

class Button;
class UiText;

/// Shows the video advert of our other games, and counts how its showings ended.
class AdvertExhibit : public Component {
public:
    Ref<Button> show;
    Ref<UiText> result;

    void Describe(Fields& fields) override;
    void Start() override;

private:
    void Ended(bool earned);

    int earned_ = 0, givenUp_ = 0;
};

/// Tries the splash and app-open adverts as the game's launch would, and writes each step and report in its label.
class TestAdmob : public Component {
public:
    Ref<UiText> label;
    /// Runs the launch's own splash.
    Ref<Button> splash;

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnFocus(bool focused) override;
    void ShowAlert() {}

private:
    void Append(const std::string& line);
};

/// The store's rating and update alerts and the user centre's pages, none of which a child meets in the game. The
/// label lists what the user centre was asked, which a desktop does not show.
class StoreExhibit : public Component {
public:
    Ref<Button> rating, update, privacy, protocol, parentCheck, firstSetting;
    Ref<UiText> asked;
    /// The rate button that is a tap target in the room, shown with this view.
    Ref<Object> inRoom;

    void Describe(Fields& fields) override;
    void Start() override;
    void OnEnable() override { inRoom->SetActive(true); }
    void OnDisable() override { inRoom->SetActive(false); }
    void Update() override;
};
