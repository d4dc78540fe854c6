/*
 * Applies the player's language to texts, pictures, pairs of objects and rig slots, with each of
 * these components asking DontDestory::Iszh for itself. They do so once, on waking or starting or
 * shortly after, so a language changed later does not reach them. TextSpacing stands apart: it
 * sets the letter spacing when enabled and clears it when disabled.
 */
#include "core/interface/language.h"

#include "core/app/dont_destory.h"
#include "engine/graphics/text.h"
#include "engine/rig/rig.h"
#include "engine/ui/ui_image.h"

using VexaCore::Util::Locale;

REGISTER(Caption);
REGISTER(Locale, .role = Role::AuthoringAid);
REGISTER(SetHintLanguage);
REGISTER(SetLanguage_DB, .role = Role::AuthoringAid);
REGISTER(TextSpacing);

namespace {
constexpr float kRigSettleSeconds = 0.2f;
}

void Caption::Describe(Fields& fields) {
    FIELDS(en, zh);
}

void Caption::Check(Problems& problems) const {
    problems.RequireComponent<Text>();
    problems.Require(!en.empty() && !zh.empty(), "needs its words in both languages");
    if (const Ref<Text> text = Get<Text>()) {
        for (const std::string& words : {en, zh}) {
            problems.Require(text->Holds(words), "has no room for \"" + words + "\", however small");
        }
    }
}

void Caption::Awake() {
    Get<Text>()->text = DontDestory::Iszh() ? zh : en;
}

void VexaCore::Util::LocaleItem::Describe(Fields& fields) {
    FIELDS(lang, sprite);
}

void Locale::Describe(Fields& fields) {
    FIELDS(items);
}

void Locale::Start() {
    // The object already carries the Chinese picture, so there is nothing to swap.
    if (DontDestory::Iszh()) return;
    if (const Ref<UiImage> image = Get<UiImage>()) {
        image->sprite = items.at(0).sprite;
        // The new picture may have other proportions than the one it replaces, so the image takes
        // its size from it.
        image->SetNativeSize();
    } else {
        Get<SpriteRenderer>()->sprite = items.at(0).sprite;
    }
}

void SetHintLanguage::Describe(Fields& fields) {
    FIELDS(chineses, englishs);
}

void SetHintLanguage::Start() {
    // With unequal counts nothing is switched, and both sets stay as they were authored.
    if (chineses.size() != englishs.size()) {
        LogError("中英文个数不一样");
        return;
    }
    for (const Ref<Object>& variant : chineses) variant->SetActive(DontDestory::Iszh());
    for (const Ref<Object>& variant : englishs) variant->SetActive(!DontDestory::Iszh());
}

void SetLanguage_DB::Describe(Fields& fields) {
    FIELDS(slotName, index_CH, index_EN);
}

void SetLanguage_DB::Start() {
    // The language is read when the delay ends, not when it begins.
    AfterWhileShown(kRigSettleSeconds,
                    [this] { Get<Rig>()->SetSlotIndex(slotName, DontDestory::Iszh() ? index_CH : index_EN); });
}

void TextSpacing::Describe(Fields& fields) {
    FIELDS(Spacing);
}

void TextSpacing::OnEnable() {
    if (const Ref<Text> text = Get<Text>()) {
        // Turns text units into a share of the font size: a Spacing of 2 at size 40 gives 0.05. A
        // font size changed later counts only from the next time this is enabled.
        text->letterSpacing = Spacing / text->fontSize;
    } else {
        LogError("Missing Text component");
    }
}

void TextSpacing::OnDisable() {
    if (const Ref<Text> text = Get<Text>()) text->letterSpacing = 0;
}
