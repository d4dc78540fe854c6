#pragma once

#include "engine/scene/component.h"

class Button;

/// Recommends another of our games, at most once a run, and only when the build names one that is not installed.
class ZqRec : public Component {
public:
    Ref<Object> content, panel, download;
    Ref<Button> btn, btnClose;

    static Ref<ZqRec> Instance();
    void Show();

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;
};
