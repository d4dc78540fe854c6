#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

class Renderer;
class Text;

/// One tip of the loading screen.
struct LoadingHint {
    Sprite picture;
    std::string words;

    void Describe(Fields& fields);
};

/// Shows a random tip each time the loading screen comes up.
class LoadingZi : public Component {
public:
    std::vector<LoadingHint> hint_zh, hint_en;
    Ref<Text> caption;

    void Describe(Fields& fields) override;
    void OnEnable() override;
};

/// Dots that light up one after another, half a second each, and go dark together after the last.
class DotsInTurn {
public:
    /// All dark, and the first to come next.
    void Reset(const std::vector<Ref<Renderer>>& dots);
    /// One frame on.
    void Step(const std::vector<Ref<Renderer>>& dots);

private:
    int dotInx = 0;
    float time = 0;
};

/// The three dots that come up in turn. Inside the hospital, once the promotion data is here, every other loading
/// shows our other apps (`IconLoading`, with dots of its own) in place of the tip and the dots.
class LoadingDot : public Component {
public:
    Ref<Object> NormalLoading, IconLoading;
    std::vector<Ref<Renderer>> dots;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowPage(bool promotions);

    DotsInTurn turn;
};

/// Destroys its object soon after it is switched off, so that the pool never hands it out again.
class uiloadingDestroy : public Component {
public:
    void OnDisable() override;
};

/// Runs the bare scene "Loading": counts up to 100 while the hospital loads, then lets it in.
class AsyncLoading : public Component {
public:
    void Start() override { Run(LoadMain()); }

private:
    Routine LoadMain();
};
