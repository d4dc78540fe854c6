#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "hospital/tables/config_table.h"
#include "interaction/tap_target.h"

class Collider;
class Goods;
class Rig;
class Vessel;
class WK_ShaoBei;
class Wk_YiQiDeng;

/// One pair of reagents and what they make together.
struct Wk_ColorDatabase : TableDatabase {
    int color1 = 0, color2 = 0;
    int colorRes = 0;
    /// RRGGBB.
    std::string colorVal;

    static std::vector<TableColumn<Wk_ColorDatabase>> Columns() {
        return {{"ID", &Wk_ColorDatabase::ID},
                {"color1", &Wk_ColorDatabase::color1},
                {"color2", &Wk_ColorDatabase::color2},
                {"colorRes", &Wk_ColorDatabase::colorRes},
                {"colorVal", &Wk_ColorDatabase::colorVal}};
    }
};

/// The lab's mixing rules, one row for each pair of reagents.
class Wk_ColorTable : public ConfigTable<Wk_ColorDatabase, Wk_ColorTable> {
public:
    void Awake() override { load("Config/MixColor.csv"); }
};

/// Where the instrument is in its round: poured into, heated, flowing, ready, poured out. The inlet has a round of its
/// own: `entering` while a beaker pours, `enterend` after.
NAMED_ENUM(YiQiState, none, empty, startEnter, startFull, shao, liudong, endFull, endOut, entering, enterend);

/// The glass instrument of the surgery's lab: reagents poured in one after another are boiled by the lamp, flow
/// through its tubes and come out mixed at the outlet.
class Wk_YiQi : public Component {
public:
    /// The murky colour that three reagents or more always make.
    static constexpr int kMuddyId = 8;

    YiQiState yiqiState = YiQiState::empty;
    YiQiState yiqiState2 = YiQiState::empty;
    /// Poured since the last pour-out, in order.
    std::vector<int> ColorIds;
    int ColorResultId = -1;
    Color ColorResultVal;
    /// The reagents' own colours by id, RRGGBB. The ids that only a mixture makes have none, and alone mix as black.
    std::vector<std::string> OriginColor_Val = {"E81313", "FFD200", "", "00BBFF", "820ED6", "00B02E", "", "", "4C1B4A"};
    /// No pour since the last pour-out: the flask takes the beaker's own colour.
    bool _firstEnter = true;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Awake() override;

    /// Works out the mixture of what has been poured so far.
    void SetColorResult();
    /// An opaque colour from RRGGBB; empty text is black.
    static Color HexColorTrans(const std::string& color);

    void SetSpineSlotColor(const std::string& slotName, Color color) const;
    /// Shows the liquid layer "yeti_1", "yeti_2" or "yeti_3" and tints one of its slots.
    void SetYetiSlotColor(const std::string& spineName, const std::string& slotName, Color color) const;
    void PlayYetiAnim(const std::string& spineName, const std::string& name, bool loop) const;
    void SwitchYeTi(const std::string& spineName, bool open) const;
    void PlayAnim(const std::string& name, bool loop) const;

private:
    Ref<Rig> Yeti(const std::string& spineName) const;

    Ref<Rig> yiQiSpine, yeti_1, yeti_2, yeti_3;
};

/// The instrument's funnel: a full beaker that touches it pours its reagent in.
class Wk_YiQiEnter : public Component {
public:
    /// The lamp, whose hint shows once something is poured.
    Ref<Wk_YiQiDeng> JiuJingDeng;
    /// Where a pouring beaker is held, in the room.
    Vec3 pourPlace{26.82f, 1, 0};

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void Pour(Ref<Collider> toucher);
    void FinishPour(Ref<WK_ShaoBei> cup);

    Ref<Wk_YiQi> wk_YiQi;
};

/// The instrument's spout: an empty beaker set under it, held to it or tapped under it takes the finished potion.
class Wk_YiQiExit : public Component {
public:
    /// The place under the spout, which takes beakers only.
    Ref<Vessel> ExitVessel;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void Update() override;

    void SuccessYeTi(Ref<WK_ShaoBei> cupTemp);

private:
    void Offer(Ref<Goods> item);
    void OfferWaitingCup();
    void PourOutDone();

    Ref<Wk_YiQi> wk_YiQi;
    bool updateFlag = false;
};

/// The spirit lamp under the flask: a tap lights it once something is poured, and the flask boils.
class Wk_YiQiDeng : public MyCollButton {
public:
    /// Shows that the lamp can be lit.
    Ref<Object> tipEffect;
    Ref<Wk_YiQi> wk_YiQi;
    bool isLighting = true;

    void Reset() override;
    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void Update() override;

    virtual void SwitchLight();
    /// The colour's own effect rises over the flame.
    void ShowEffect();
    void OpenTween() { tipEffect->SetActive(true); }

private:
    void Tapped();
    Routine Boil();

    /// The flame, the lamp's first child.
    Ref<Object> lightObj;
    bool updateFlag = false;
};
