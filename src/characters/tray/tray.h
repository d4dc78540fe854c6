#pragma once

#include "core/enums.h"
#include "core/mono_singleton.h"
#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"

class Button;
class Character;
class Character_Spine;
class Collider;
class FitScroll;
class ScrollRect;

/// The tray at the bottom of the screen, which holds every character who is not in the room and picks who falls ill.
class BanShi : public MonoSingleton<BanShi> {
public:
    using CharacterEvent = Event<Ref<Character>>;

    static constexpr int TotalChara = 30;
    /// With more ghosts and patients than this, nobody else falls ill.
    static constexpr int UnwellLimit = 18;
    /// The most illnesses planned at launch, and how many characters they leave alone.
    static constexpr int SickLimit = 10;

    /// The strip, whose children are the characters in the tray.
    Ref<Object> CharaParentTrans;
    /// Half the gap between neighbours.
    float characterSpacingInBanshi = 0.1f;
    /// Whether a character's width counts in the spacing.
    bool isSizeDeltaDis = true;
    /// From the start of opening until a close has finished.
    bool isBanShiOpen = false;
    Ref<Button> open_Btn, close_Btn;

    /// For a special character they carry nobody.
    CharacterEvent onCharacterOutBanshi, onCharacterInBanshi;
    /// Those who are out of the tray, in the order they left.
    std::vector<Ref<Character>> outBanshiChara;
    std::vector<Ref<Character_Spine>> outBanshiSpecialChara;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void OnDisable() override { EndFirstIllnesses(); }

    void OpenBanshi();
    void CloseBanShi(float duration, float delay);
    /// Closes it at once, and offers the button that opens it or not.
    void ShowHideBanshi(bool isShow);
    /// Calls back whoever is still out, without placeholders.
    void RecallAll();
    /// In the next frame, makes one healthy character other than `nameEnum` fall ill.
    void SpawnSickChara(CharaNameEnum nameEnum);

    Ref<::FitScroll> FitScroll() const;
    Ref<ScrollRect> BanScrollRect() const;
    /// A character who is let go on it goes back into the tray.
    Ref<Collider> BanBoxColl2D() const;

private:
    /// Runs what a tap on either button does, every so often after an advert.
    void CountTap(CallBack<> action);
    void Park();
    void OnRoomShown(SceneNameType room);
    Ref<Object> Panel() const;

    void CheckSpawn();
    Ref<Character> NextPatient(CharaNameEnum spared) const;
    static void EndFirstIllnesses();

    Vec3 start_V3;
    int clickOpenBtnCount = 0;
    bool offered_ = true;
    TweenSlot slide_;
};
