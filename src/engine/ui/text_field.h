#pragma once

#include <string>

#include "engine/scene/component.h"

class UiText;

/// A line that the player writes in. A tap on its button gives it the keyboard; a tap on another field, or hiding it,
/// takes the keyboard away. Its length is counted in characters, not bytes.
class TextField : public Component {
public:
    /// Shows what was written; `hint` stands in while nothing is.
    Ref<UiText> label, hint;
    int maxCharacters = 18;

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    bool Focused() const;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Focus();
    void Show();

    std::string text_;
};
