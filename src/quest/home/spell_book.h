#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/mono_singleton.h"
#include "core/sound/sound_type.h"
#include "engine/engine.h"

class Character;
class Goods;
class DM_Firework;
class Ho_MagicPotVessel;
class Ho_RockChara;
class LToVessel;
class Particles;

/// The magic home's spell book: a moon set in its cover wakes it, and its pages show the material of every magic tool
/// that has been used. Once all are used, the friends turned to stone are free, and the book becomes a projector.
class Ho_Book : public Component {
public:
    std::vector<Ref<LToVessel>> bookChipVessels;
    /// One picture per tool, each named like its tool.
    std::vector<Ref<Object>> magicMat;
    Ref<Ho_MagicPotVessel> magicPot;
    Ref<Object> unlockBookEffect, bookLightEffect, bookProjection;
    std::vector<Ref<Ho_RockChara>> rockCharas;
    /// Made where it stands, and pinned to the screen.
    Ref<Object> winEffect;
    Ref<DM_Firework> firework;
    /// Every cover slot has its tool.
    bool isUnlockBook = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    /// Built on first use, from the pictures in their order.
    const std::map<LToolsEnum, Ref<Object>>& MagicMatDic();
    void DecideUnlockBook(bool isInit);
    /// The finale, once every material's tool is used; it runs only once.
    void DecideUnlockChara();
    Routine PlayFirework(int count);

private:
    void OnChipUnlocked(Ref<LToVessel> chip);
    void OnPotChildAdded(Ref<Goods> item);
    void OnRoomShown(SceneNameType room);
    bool AllMaterialsUsed();
    void ShowUsedMaterials();

    std::map<LToolsEnum, Ref<Object>> magicMatDic_;
};

/// The friend spot: it names the friends to rescue, and what is left below it goes back to the tray for good.
class Ho_Charapoint : public MonoSingleton<Ho_Charapoint> {
public:
    /// The friends, in the order of their rescue: object names of characters.
    std::vector<std::string> charaNames;

    void Describe(Fields& fields) override;
    void Start() override;

    /// The character of that name, wherever it is; empty when there is none.
    static Ref<Character> Friend(std::string_view charaName);
    /// Takes away the friend's placeholder below the spot.
    void UnlockChara(std::string_view charaName);

private:
    void ForgetWhoIsLeftHere();
};

/// A friend turned to stone, "<name>_R". Its child "charaPoint" is where the friend stands once free.
class Ho_RockChara : public Component {
public:
    /// The friend's own call as it comes free.
    SoundType freedSound = kNoSound;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;

    /// The friend steps out of the stone and stands on the pedestal; a ghost stays where it is.
    void UnlockChara(Ref<Character> chara);
};

/// The celebration that fills the screen: bursts up from the bottom corners and the middle, and a rain from the top.
class Ho_WinEffect : public Component {
public:
    Ref<Object> lpsTf, rpsTf, cpsTf;
    Ref<Particles> topps;
    SoundType sound = kNoSound;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;

    void ShowEffect();
};
