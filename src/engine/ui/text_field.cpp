/*
 * Lets one field at a time take typed text, with the focus kept per run. The button's click calls
 * Focus, Update then applies erasures and typing to `text_`, and Show renders the result. The
 * caret is added only to the label, so Text() does not contain it.
 */
#include "engine/ui/text_field.h"

#include "engine/base/per_run.h"
#include "engine/base/strings.h"
#include "engine/content/field_codecs.h"
#include "engine/content/problems.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"

REGISTER(TextField);

namespace {

/// The one field that has the keyboard.
Ref<TextField>& Focus() {
    return PerRun<Ref<TextField>>();
}

constexpr const char* kCaret = "|";

}  // namespace

void TextField::Describe(Fields& fields) {
    FIELDS(label, hint, maxCharacters);
}

void TextField::Check(Problems& problems) const {
    problems.Require(label && Get<Button>(), "needs a label and a Button beside it");
}

void TextField::Start() {
    Get<Button>()->onClick.Add(this, &TextField::Focus);
    Show();
}

bool TextField::Focused() const {
    // The leading `::` is needed: the member Focus hides the function above.
    return ::Focus() == this;
}

void TextField::Focus() {
    const Ref<TextField> before = std::exchange(::Focus(), Ref<TextField>(this));
    // The focus has already moved, so the former field redraws without its caret.
    if (before && before != this) before->Show();
    Input::WantText(true);
    Show();
}

// Applies no length limit; `maxCharacters` is checked only for typing.
void TextField::SetText(std::string text) {
    text_ = std::move(text);
    Show();
}

void TextField::Update() {
    if (!Focused()) return;
    const int erased = Input::Erased();
    const std::string& typed = Input::Typed();
    if (erased == 0 && typed.empty()) return;
    for (int count = 0; count < erased; ++count) EraseLastCharacter(text_);
    for (size_t at = 0; at < typed.size();) {
        // Skips UTF-8 continuation bytes, which have the top bits 10, so a character of several
        // bytes is counted and added whole.
        size_t next = at + 1;
        while (next < typed.size() && (static_cast<unsigned char>(typed[next]) & 0xc0) == 0x80) ++next;
        // Whatever no longer fits is dropped.
        if (CountCharacters(text_) >= maxCharacters) break;
        text_.append(typed, at, next - at);
        at = next;
    }
    Show();
}

void TextField::OnDisable() {
    // Hiding another field must not take the keyboard from the one in use.
    if (!Focused()) return;
    ::Focus() = {};
    Input::WantText(false);
    Show();
}

void TextField::Show() {
    label->text = Focused() ? text_ + kCaret : text_;
    if (hint) hint->object->SetActive(text_.empty() && !Focused());
}
