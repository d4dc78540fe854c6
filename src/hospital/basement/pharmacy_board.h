#pragma once

#include "core/mono_singleton.h"

class Character;

/// The basement's order board: it shows the head of a character taken out of the tray in the building and the potion
/// that character wants, one order at a time, until that character has drunk it.
class FuYi_QuYao : public MonoSingleton<FuYi_QuYao> {
public:
    Ref<SpriteRenderer> YaoPin;
    /// By potion number.
    std::vector<Sprite> AllYaoPin;
    /// One head per ordinary character, named as the character with "_head" after it, so that it is never taken for
    /// the character itself.
    Ref<Object> AllHead;
    /// Who waits, in the order they came, each once.
    std::vector<std::string> CharaNames;
    Ref<Object> LastHead;
    int NeedPotionIndex = 0;
    std::string CurCharaName;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    /// A character has drunk a potion, named by its number.
    void CheckYao(const std::string& charaName, const std::string& potionName);
    void ShowYao();
    void CharaOutBanshi(Ref<Character> chara);
    void CharaInBanshi(Ref<Character> chara);

private:
    bool IsShown() const { return YaoPin->object->IsActive(); }
    void Show(bool shown) const;
    static bool InTheBuilding(Ref<Character> chara);
    static std::string HeadOf(const std::string& charaName);
};
