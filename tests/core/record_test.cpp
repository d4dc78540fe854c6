/*
 * Checks how the player's record is loaded from the text stored under "data" and written back. A
 * first run is seeded, gaps in a stored record are filled, and a text that cannot be accepted is
 * moved to a numbered key before a new game starts. The tests compare both the record in memory
 * and the stored text, since either could be right without the other.
 */
#include "core/cast_names.h"
#include "core/machine_names.h"
#include "core/record/save_read_info.h"
#include "engine/runtime.h"
#include "platform/host.h"
#include "support/engine_test.h"

using testing::HasSubstr;

namespace {

class PlayerRecord : public EngineTest {
protected:
    static std::string Stored(std::string_view key = "data") { return Engine::Host().store.GetString(key); }
    // Puts the text in the store before ReadJson, which loads from there, and so stands in for
    // starting the game with that save.
    static MyDataInfo& Read(const std::string& text) {
        Engine::Host().store.SetString("data", text);
        SaveReadInfo::Instance()->ReadJson();
        return Record();
    }
};

TEST_F(PlayerRecord, AFirstRunIsSeededAndStoredAtOnce) {
    const MyDataInfo& record = Record();
    EXPECT_THAT(Stored(), testing::StartsWith(R"({"dataVersion":0,"storeVersion_ios":"0.0.1","OpenGameTimes":0,)"
                                              R"("PlayCount":0,"LToolItemInfos":null,"watchedOPAnim":true,)"));
    EXPECT_THAT(Stored(), HasSubstr(R"("BfColor":{"none":[0,0],"BedRed_1":[1,1],)"));
    EXPECT_THAT(Stored(), HasSubstr(R"("AllCharaState":{"Mao":1,"Lu":0,"Shizi":1,)"));
    EXPECT_THAT(Stored(), HasSubstr(R"("JiQiRenPartState":{"head_1":0,"head_2":3,)"));
    EXPECT_THAT(Stored(), HasSubstr(R"({"Special_MeiRenYu":false,"Special_TianShi":false,)"));
    EXPECT_EQ(record.FuHuoItemFind.size(), 39u);
    EXPECT_EQ(record.JiQiRenPartState.size(), 26u);
    // Reading and writing again must give the same text, character for character, so no field is
    // lost or reordered on the way.
    EXPECT_EQ(MyDataInfo::FromJson(Stored())->ToJson(), Stored());
}

TEST_F(PlayerRecord, WhatIsMissingIsSeededAndWhatIsStoredIsKept) {
    // The map mixes a key by name with one by number: "1" is XLBfC1. A null map is treated like a
    // missing one and seeded in full, while a partial map gets just its missing entries.
    const MyDataInfo& record = Read(R"({"FuHuoPotion":4,"XLCount":{"XLErC":5,"1":0},"AllCharaState":null,)"
                                    R"("JiQiRenPartState":{"head_1":0,"head_2":1},"forgotten":1})");
    EXPECT_EQ(record.FuHuoPotion, 4);
    EXPECT_TRUE(record.FirstEnterSchool);
    // The stored 5 comes back as 2, the same count that a missing entry is seeded with.
    EXPECT_EQ(record.XLCount.at(XLEnum::XLErC), 2);
    EXPECT_EQ(record.XLCount.at(XLEnum::XLBfC1), 0);
    EXPECT_EQ(record.XLCount.at(XLEnum::XLEkGameDesk), 2);
    EXPECT_EQ(record.AllCharaState.at(CharaNameEnum::Gou), CharaState::sick);
    EXPECT_EQ(record.JiQiRenPartData.size(), 5u);
    EXPECT_EQ(record.JiQiRenPartState.at("head_2"), PartState::get);
    EXPECT_THAT(Stored(), HasSubstr(R"("leg_15":0)")) << "new robot parts are saved at once";
    EXPECT_THAT(Stored(), testing::Not(HasSubstr("forgotten")));
}

TEST_F(PlayerRecord, AnUnreadableTextIsKeptAsideAndANewGameBegins) {
    const std::string whole = Stored();
    // Each text must be refused as a whole, even if one field alone is wrong. The two large
    // numbers matter because cut to 32 bits they would look valid: 4294967296 would become 0 and
    // -2147483649 would become 2147483647.
    const std::string damaged[] = {
        // Cut short.
        "{oops", "", whole.substr(0, whole.size() / 2), whole.substr(0, whole.rfind(',')),
        // Of the wrong type.
        "[1]", R"({"FuHuoPotion":"many"})", R"({"watchedOPAnim":1})", R"({"AllCharaState":[1,2]})",
        R"({"XLCount":{"XLErC":true}})", R"({"JiQiRenPartData":{"0":"head_1"}})",
        // Out of range.
        R"({"BfColor":{"none":[1]}})", R"({"BfColor":{"BedRed_1":[2,0]}})", R"({"FuHuoPotion":-3})",
        R"({"PlayCount":1.5})", R"({"PlayCount":4294967296})", R"({"XiuLiRobotCount":-2147483649})",
        R"({"AllCharaState":{"Mao":7}})", R"({"JiQiRenPartState":{"head_1":-1}})", R"({"XLCount":{"XLErC":-1}})",
        R"({"LToolItemInfos":{"orange":9}})"};
    int kept = 0;
    for (const std::string& text : damaged) {
        EXPECT_EQ(Read(text).storeVersion_ios, "0.0.1") << text;
        EXPECT_EQ(Record().FuHuoPotion, 0) << text;
        // The number rises with each refused text, so earlier ones are not overwritten. The empty
        // text uses up a number too.
        EXPECT_EQ(Stored("data.bad-" + std::to_string(++kept)), text);
        EXPECT_TRUE(MyDataInfo::FromJson(Stored()));
    }
}

}  // namespace
