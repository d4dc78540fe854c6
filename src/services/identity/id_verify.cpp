/*
 * Turns the state of IdVerifyHelper into views and the player's taps into calls on it. Awake finds
 * the parts, and Start adds the listeners, initialises the helper and picks the first view. From
 * then on Update ticks the helper in each frame, and its callbacks open the form's error, the
 * thanks or the closed door.
 */
#include "services/identity/id_verify.h"

#include "engine/input/input.h"
#include "engine/tween/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

REGISTER(IdVerify);

namespace {

constexpr float kErrorFadeSeconds = 0.3f, kErrorSeconds = 2;

IdVerifyHelper& Helper() {
    return IdVerifyHelper::Instance();
}

}  // namespace

void IdVerify::Check(Problems& problems) const {
    // Awake and Start use these parts without testing for them, so a renamed child has to be
    // changed here and there alike.
    problems.RequireChildren({"notice/Card/Buttons/quit", "notice/Card/Buttons/go", "verifyForm/Card/ok",
                              "verifyForm/Card/error", "verifyForm/Card/name", "verifyForm/Card/id", "verified/Card/ok",
                              "forbidden/Card/got"});
}

void IdVerify::Awake() {
    noticePanel = Child("notice");
    verifyForm = Child("verifyForm");
    verfiedView = Child("verified");
    forbiddenView = Child("forbidden");
    errorMsg = verifyForm->Find("error")->Get<UiImage>();
    nameInput = verifyForm->Find("name")->Get<TextField>();
    idInput = verifyForm->Find("id")->Get<TextField>();
    submitBtn = ButtonOf(verifyForm, "ok");
    // The view goes on ticking the helper after the title's scene has gone.
    object->KeepAcrossScenes();
}

Ref<Button> IdVerify::ButtonOf(const Ref<Object>& view, std::string_view name) const {
    // The first child is the card, and `name` is looked for from there, not as a path from the
    // view.
    return view->Child(0)->Find(name)->Get<Button>();
}

void IdVerify::Start() {
    Helper().OnStateChanged.Add(this, [] {});
    Helper().OnGameStateChanged.Add(this, &IdVerify::OnGameStateChanged);
    Helper().OnVerify.Add(this, &IdVerify::OnVerify);

    ButtonOf(noticePanel, "quit")->onClick.Add(this, [] { Input::Quit(); });
    ButtonOf(noticePanel, "go")->onClick.Add(this, [this] {
        noticePanel->SetActive(false);
        verifyForm->SetActive(true);
    });
    submitBtn->onClick.Add(this, [this] {
        // Stays off until ShowError has finished, so one form cannot be sent twice at the same
        // time. After a success the form is hidden instead.
        submitBtn->interactable = false;
        Helper().DoVerify(idInput->Text(), nameInput->Text());
    });
    ButtonOf(verfiedView, "ok")->onClick.Add(this, [this] { verfiedView->SetActive(false); });
    ButtonOf(forbiddenView, "got")->onClick.Add(this, [] { Input::Quit(); });

    // Comes after the listeners, because reading a kept birthday can already change the game
    // state.
    Helper().DoInit();
    if (Helper().user.state == UserState::UnVerified && Helper().Active()) {
        noticePanel->SetActive(true);
    } else if (Helper().GetGameState() == GameState::Forbidden) {
        // The helper announces only changes, so a state that was forbidden before this view
        // listened has to be read here.
        forbiddenView->SetActive(true);
    }
}

void IdVerify::Update() {
    Helper().DoTick();
}

void IdVerify::OnFocus(bool /*focused*/) {
    // Runs on losing the focus as well as on gaining it; the date may have changed while the game
    // was away.
    Helper().CheckDate();
}

void IdVerify::OnGameStateChanged(GameState state) {
    forbiddenView->SetActive(state == GameState::Forbidden);
}

void IdVerify::OnVerify(VerifyResult result) {
    if (result.code == 0) {
        verifyForm->SetActive(false);
        verfiedView->SetActive(true);
    } else {
        Run(ShowError(), "error");
    }
}

Routine IdVerify::ShowError() {
    // Shown before fading in and hidden after fading out, about 2.6 seconds in all: 0.3, 2 and
    // 0.3.
    errorMsg->object->SetActive(true);
    co_await FadeError(1);
    co_await Seconds(kErrorSeconds);
    co_await FadeError(0);
    errorMsg->object->SetActive(false);
    submitBtn->interactable = true;
}

Tween IdVerify::FadeError(float alpha) {
    // Starts from the present alpha, so a fade that replaces another goes on without a jump.
    return errorFade_.Replace(TweenValue(this, errorMsg->color.a, alpha, kErrorFadeSeconds, [this](float faded) {
        errorMsg->color.a = faded;
        // The image's alpha does not carry over to its words, so they are faded one by one, hidden
        // ones included.
        for (const Ref<UiText>& words : errorMsg->GetAllInChildren<UiText>(Hidden::Include)) words->color.a = faded;
    }));
}
