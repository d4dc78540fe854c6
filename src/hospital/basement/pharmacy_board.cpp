/*
 * Keeps one potion order open for a character who is out of the tray, and moves on when the right
 * one drinks the right potion. The tray's events fill and thin the list of waiting names, ShowYao
 * draws an order from that list, and CheckYao closes it. Whether the potion picture is active
 * doubles as the flag that an order is open, so the picture and the heads are switched together
 * through Show.
 */
#include "hospital/basement/pharmacy_board.h"

#include <charconv>

#include "characters/character.h"
#include "characters/tray/tray.h"
#include "core/room_slots.h"
#include "core/rooms/my_global.h"
#include "engine/base/random.h"
#include "services/analytics/my_flurry.h"

REGISTER(FuYi_QuYao);

void FuYi_QuYao::Describe(Fields& fields) {
    FIELDS(YaoPin, AllYaoPin, AllHead);
}

void FuYi_QuYao::Check(Problems& problems) const {
    problems.Require(YaoPin && AllHead && !AllYaoPin.empty(), "needs its potion picture, the pictures and the heads");
}

void FuYi_QuYao::Start() {
    BanShi::Instance()->onCharacterOutBanshi.Add(this, &FuYi_QuYao::CharaOutBanshi);
    BanShi::Instance()->onCharacterInBanshi.Add(this, &FuYi_QuYao::CharaInBanshi);
}

std::string FuYi_QuYao::HeadOf(const std::string& charaName) {
    return charaName + "_head";
}

// Both tray handlers go through this test, so moves made in other scenes leave the waiting list as
// it was.
bool FuYi_QuYao::InTheBuilding(Ref<Character> chara) {
    return chara && MyGlobal::Instance()->ActiveScene_Enum == SceneNameType::School;
}

void FuYi_QuYao::CharaOutBanshi(Ref<Character> chara) {
    if (!InTheBuilding(chara)) return;
    AddOnce(CharaNames, chara->object->name);
    // A newcomer opens an order only on an empty board; while one is showing it just joins the
    // list, so the current order is not replaced.
    if (!IsShown()) ShowYao();
}

void FuYi_QuYao::CharaInBanshi(Ref<Character> chara) {
    if (!InTheBuilding(chara)) return;
    std::erase(CharaNames, chara->object->name);
}

void FuYi_QuYao::ShowYao() {
    if (CharaNames.empty()) return;
    if (!IsShown()) Show(true);
    NeedPotionIndex = Random::Int(0, Count(AllYaoPin));
    YaoPin->sprite = AllYaoPin[NeedPotionIndex];
    // The old head goes out before LastHead is pointed at the new one, or two heads would stay
    // lit.
    SetActive(LastHead, false);
    CurCharaName = CharaNames[Random::Int(0, Count(CharaNames))];
    LastHead = AllHead->Child(HeadOf(CurCharaName));
    SetActive(LastHead, true);
}

void FuYi_QuYao::CheckYao(const std::string& charaName, const std::string& potionName) {
    // A board that shows no order keeps none, so a repeat serves nothing.
    if (!IsShown()) return;
    // The whole name has to be a number: "3" gives 3, while "3a" stops before its end and an empty
    // name is a parse error, so both are turned away.
    int potion = -1;
    const auto [end, error] = std::from_chars(potionName.data(), potionName.data() + potionName.size(), potion);
    if (error != std::errc() || end != potionName.data() + potionName.size()) return;
    if (potion != NeedPotionIndex || charaName != CurCharaName) return;

    MyFlurry::LogEvent("负一层药房给药的次数");
    // Whoever has been served leaves the list first, so the next draw picks among the others.
    std::erase(CharaNames, CurCharaName);
    if (CharaNames.empty()) return Show(false);
    ShowYao();
}

void FuYi_QuYao::Show(bool shown) const {
    YaoPin->object->SetActive(shown);
    AllHead->SetActive(shown);
}
