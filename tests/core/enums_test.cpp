/*
 * Pins enumerators to their numbers and names. A helper checks each listed pair in both
 * directions, from name to value and back, and a second test ties the order of the animal voices
 * to the order of the cast. Inserting or reordering an enumerator in the middle shifts the later
 * ones and fails here.
 */
#include "core/enums.h"
#include "core/cast_names.h"
#include "core/sound/sounds/voices.h"

#include <gtest/gtest.h>

namespace {

template <class E>
void ExpectNumbers(std::initializer_list<std::pair<std::string_view, int>> table) {
    // The name is printed on a failed parse, because the values alone would not tell which row is
    // wrong.
    for (const auto& [name, number] : table) {
        EXPECT_EQ(ParseEnum<E>(name), static_cast<E>(number)) << name;
        EXPECT_EQ(EnumName(static_cast<E>(number)), name);
    }
}

// Saves hold these numbers and names, so an old save must still read the same.
TEST(Enumerations, KeepTheNumbersThatSavesAndSoundsRelyOn) {
    ExpectNumbers<SceneNameType>({{"None", 0},
                                  {"SelectRoom", 2},
                                  {"Home", 10},
                                  {"School42", 21},
                                  {"Home2", 34},
                                  {"WuGuan", 35},
                                  {"AnimalHospital", 38}});
    ExpectNumbers<CharaNameEnum>({{"Mao", 0}, {"Huli", 19}, {"Special_XueRen", 24}, {"NewChara30", 34}});
    ExpectNumbers<XLEnum>({{"XLBfC1", 1}, {"XLEkGameDesk", 19}});
    ExpectNumbers<BfColorEnum>({{"BedRed_1", 1}, {"FloorYellow_1", 6}, {"WallBrown_5", 15}});
    ExpectNumbers<UIPanelEnum>({{"UI_MaskPanel", 3}, {"UI_FuHuoPanel", 5}, {"UI_XiuLiPanel", 7}});
    ExpectNumbers<SoundType>({{"CEEat", 6},
                              {"none", 34},
                              {"backClick", 65},
                              {"returnLastStep", 67},
                              {"huazhuangpin", 69},
                              {"SelectRoom_Bg", 70},
                              {"Home_Bg", 78},
                              {"girlYue", 219},
                              {"xiuliBroke", 221},
                              {"XiYiJiXi", 229},
                              {"WuGuan_Bg", 257},
                              {"GengYiShi_Bg", 264},
                              {"PetArea_11", 275}});
    // Numbers 0 to 275 make 276 places, and the three gaps tested below leave 273. A new sound
    // changes this count.
    EXPECT_EQ(EnumValues<SoundType>().size(), 273);
    for (const int unused : {66, 68, 220}) EXPECT_EQ(EnumName(static_cast<SoundType>(unused)), "") << unused;
}

TEST(Enumerations, EachAnimalsVoiceFollowsTheCastInOrder) {
    // A voice is found by adding the animal's number to Sound::mao, so both enumerations must run
    // in step: Mao is 0 and gives "mao", Huli is 19 and gives "huli" nineteen places later. Names
    // beyond Huli are not held to this.
    for (int animal = 0; animal <= static_cast<int>(CharaNameEnum::Huli); ++animal) {
        std::string voice(EnumName(static_cast<CharaNameEnum>(animal)));
        voice[0] = static_cast<char>(std::tolower(voice[0]));
        EXPECT_EQ(EnumName(static_cast<SoundType>(static_cast<int>(Sound::mao) + animal)), voice);
    }
}

}  // namespace
