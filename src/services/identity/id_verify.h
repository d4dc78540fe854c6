#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween_slot.h"
#include "services/identity/id_verify_helper.h"

class Button;
class TextField;
class UiImage;

/// The real-name views over the game: the notice, the form, the thanks, and the closed door outside the hours that a
/// minor may play. Each shown view keeps every finger off what lies below it. It outlasts the title's scene.
class IdVerify : public Component {
public:
    Ref<Object> noticePanel, verifyForm, verfiedView, forbiddenView;
    Ref<UiImage> errorMsg;
    Ref<TextField> nameInput, idInput;
    Ref<Button> submitBtn;

    void Check(Problems& problems) const override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnFocus(bool focused) override;

private:
    /// The button under the view's first child.
    Ref<Button> ButtonOf(const Ref<Object>& view, std::string_view name) const;
    void OnGameStateChanged(GameState state);
    void OnVerify(VerifyResult result);
    Routine ShowError();
    Tween FadeError(float alpha);

    TweenSlot errorFade_;
};
