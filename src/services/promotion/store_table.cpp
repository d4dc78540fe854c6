/*
 * Builds the store addresses of our other games from one constant list and opens the right one
 * when a button is tapped. A MoreApp_Btn looks its `itemName` up in the table, and the row found
 * goes to OpenStore, which picks the market by this build's own app id and waits for the parental
 * gate. The table is filled once a run, while name checks read the constant list directly.
 */
#include "services/promotion/store_table.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/app/dont_destory.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "platform/host.h"
#include "services/cross_promotion/cp_manager.h"

REGISTER(MoreApp_Btn);

namespace {

/// Our other games: the short name, the last part of the package, and the number of the other store's page.
struct Game {
    const char* name;
    const char* package;
    int storeNumber;
};

constexpr Game kGames[] = {
    {"泡泡浴", "bath", 1502001},        {"水果店", "fruit", 1502002},   {"小花园", "garden", 1502003},
    {"面包房", "bakery", 1502004},      {"踩水坑", "puddles", 1502005}, {"小厨房", "kitchen", 1502006},
    {"消防站", "firestation", 1502007}, {"海洋馆", "ocean", 1502008},   {"农场", "farm", 1502009},
    {"机场", "airport", 1502010},       {"宠物店", "petshop", 1502011}, {"超市", "market", 1502012},
    {"火车站", "train", 1502013},       {"恐龙蛋", "dino", 1502014},    {"太空站", "space", 1502015},
    {"美发店", "salon", 1502016},
};

}  // namespace

const std::map<std::string, MySystem>& MyGameAdress::MyAdress() {
    struct Table {
        std::map<std::string, MySystem> rows;
    };
    std::map<std::string, MySystem>& rows = PerRun<Table>().rows;
    // Rows are added only while the map is empty, so later calls return the same map and the
    // pointers from Find stay valid for the run.
    if (rows.empty()) {
        const std::string& storeHost = Engine::Host().settings.storeHost;
        for (const Game& game : kGames) {
            const std::string package = fmt::format("org.marigold.{}", game.package);
            // For "bath", `android` becomes a market link ending in ".bath", and `huawei` the bare
            // package ending in ".bath.huawei".
            rows[game.name] = {
                .ios = storeHost.empty() ? "" : fmt::format("itms-apps://{}/app/id{}", storeHost, game.storeNumber),
                .android = "market://details?id=" + package,
                .huawei = package + ".huawei",
            };
        }
    }
    return rows;
}

const MySystem* MyGameAdress::Find(const std::string& name) {
    const auto found = MyAdress().find(name);
    return found == MyAdress().end() ? nullptr : &found->second;
}

// Works from the constant list, so Check can use it without reading the host's settings.
bool MyGameAdress::Knows(std::string_view name) {
    return std::ranges::any_of(kGames, [name](const Game& game) { return game.name == name; });
}

void MyGameAdress::OpenStore(const MySystem& row, std::string_view ownSuffix) {
    const bool huawei = Engine::Host().settings.appId.ends_with(ownSuffix);
    // The row is captured by copy, so the action does not depend on the caller's reference when
    // the gate is answered.
    OpenAfterTheGate([row, huawei] {
        if (huawei) return DontDestory::OpenHuaweiMarket(row.huawei);
        DontDestory::OpenMarket_Link(row.android);
    });
}

void MoreApp_Btn::Describe(Fields& fields) {
    FIELDS(itemName);
}

void MoreApp_Btn::Check(Problems& problems) const {
    problems.Require(MyGameAdress::Knows(itemName), "needs the name of one of our games");
}

void MoreApp_Btn::Start() {
    Get<Button>()->onClick.Add(this, &MoreApp_Btn::Clicked);
}

void MoreApp_Btn::Clicked() {
    // A name without a row makes the tap do nothing.
    if (const MySystem* row = MyGameAdress::Find(itemName)) MyGameAdress::OpenStore(*row, "huawei");
}
