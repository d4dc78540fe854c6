#pragma once

#include <array>
#include <limits>

#include "core/enums.h"
#include "core/util/ordered_map.h"

/// All of the player's progress. Members are saved under their own names, so they cannot be renamed.
struct MyDataInfo {
    /// The gauge of a machine in perfect order; at 0 it is broken.
    static constexpr int kFullGauge = 2;
    static constexpr int kMostCount = std::numeric_limits<int>::max();

    int dataVersion = 0;
    std::string storeVersion_ios;
    /// 1 from the first return to the floor map on.
    int OpenGameTimes = 0;
    int PlayCount = 0;
    /// A tool without an entry is still hidden.
    OrderedMap<LToolsEnum, LToolStatesEnum> LToolItemInfos;
    bool watchedOPAnim = true;
    bool unlockCircle = false;
    bool unlockIceMermaid = false;
    std::vector<int> unlockedKeys;
    /// The tool on each candle of the magic circle.
    OrderedMap<int, LToolsEnum> circleTBDic;
    bool unlockChara = false;
    bool unlockShopWindow = false;
    /// The doll in each slot of the ward's shelf; -1 for none.
    OrderedMap<int, int> collectedOreDolls;
    OrderedMap<XLEnum, int> XLCount;
    /// For each swatch: 1 if it is owned, and the number of the bed or surface that has it (0 for none).
    OrderedMap<BfColorEnum, std::array<int, 2>> BfColor;
    int FuHuoPotion = 0;
    int XiuLiRobotCount = 0;
    OrderedMap<CharaNameEnum, CharaState> AllCharaState;
    /// Whether each room's hidden potion has been found.
    OrderedMap<SceneNameType, bool> FuHuoItemFind;
    /// The head, body, arm and leg of each robot.
    OrderedMap<int, std::vector<std::string>> JiQiRenPartData;
    OrderedMap<std::string, PartState> JiQiRenPartState;
    int watchAdCount = 0;
    bool RecordSixSick = false;
    bool wenJuan_2 = false;
    bool wenJuanShow_2 = true;
    /// Whether each special character has arrived.
    OrderedMap<CharaNameEnum, bool> SpecialCharaLock;
    bool FirstEnterSchool = true;
    bool petAreaLock = false;
    bool gengyishiOpen = false;
    /// The weather stone that took its tool, which stays set in it; empty before.
    std::string weatherStoneWithTool;

    /// Adds to one of its counts, which stops at the largest number that it holds in place of turning negative.
    static void Increase(int& count, int by = 1) { count = count > kMostCount - by ? kMostCount : count + by; }

    std::string ToJson() const;
    /// Empty for a text that is no record. Members that the text lacks keep their defaults.
    static std::optional<MyDataInfo> FromJson(const std::string& text);
};
