#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

/// Gives the text on its object the words of the player's language: `Caption: {en: Ward, zh: 病房}`.
class Caption : public Component {
public:
    std::string en, zh;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Awake() override;
};

namespace VexaCore::Util {

struct LocaleItem {
    /// A note for the author: the first item serves every language but Chinese.
    std::string lang;
    Sprite sprite;

    void Describe(Fields& fields);
};

/// Swaps a Chinese picture for another one.
class Locale : public Component {
public:
    std::vector<LocaleItem> items;

    void Describe(Fields& fields) override;
    void Start() override;
};

}  // namespace VexaCore::Util

/// Shows the Chinese or the English one of each pair of objects.
class SetHintLanguage : public Component {
public:
    std::vector<Ref<Object>> chineses, englishs;

    void Describe(Fields& fields) override;
    void Start() override;
};

/// Picks the Chinese or the English picture for one bone of the rig on its object.
class SetLanguage_DB : public Component {
public:
    std::string slotName;
    int index_CH = 0, index_EN = 0;

    void Describe(Fields& fields) override;
    void Start() override;
};

/// Sets the letters of the text on its object further apart, keeping its alignment.
class TextSpacing : public Component {
public:
    /// In the text's own units.
    float Spacing = 1;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};
