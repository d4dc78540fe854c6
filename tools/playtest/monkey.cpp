#include "playtest/monkey.h"

#include "core/app/loading.h"
#include "core/interface/game_ui.h"
#include "core/interface/sign_in.h"
#include "core/my_const.h"
#include "engine/base/random.h"
#include "engine/ui/ui.h"
#include "hospital/basement/ambulance.h"
#include "interaction/tap_target.h"
#include "minigames/host.h"
#include "playtest/invariants.h"
#include "playtest/player.h"
#include "playtest/toddler.h"

namespace {

constexpr const char* kMap = "SelectRoom";
constexpr const char* kBuilding = "School";
constexpr const char* kFloors[] = {"B1", "1F", "2F", "3F", "4F"};
constexpr float kShortestBurst = 4, kLongestBurst = 30;
constexpr float kSettleSeconds = 3;
constexpr float kLongestWayHomeSeconds = 240;
constexpr int kFramesBetweenChecks = 30;
/// Now and then the child closes the game and opens it again, which starts it on what it saved.
constexpr int kBurstsBetweenRestarts = 40;
constexpr int kBurstsBetweenMapPlays = 3;
constexpr float kLongestLoadSeconds = 30;
constexpr const char* kStartButton = "StartBtn";
constexpr const char* kTitle = "title";
/// The panels that a child or a parent can open, known by their class so that any area's may join the list.
constexpr std::string_view kPanels[] = {
    "AlertCard", "CPDetail",          "CPStartPage",      "ForParents",    "HintBook",     "IdVerify",   "JqrEditPanel",
    "LToHint",   "LToolsBar",         "LumoForParents",   "LumoSettingUI", "MoreAppsView", "OfferPanel", "ParentVerify",
    "SettingUI", "StartPageRecPanel", "LoadingPromoPage", "VotePanel",     "WenJuanPanel", "AdvertCard"};

struct Place {
    std::string room;
    int floor = Player::kSameFloor;
    /// The button that opens a treatment game there.
    Ref<MyCollButton> game;
};

std::vector<Place> AllPlaces() {
    std::vector<Place> places;
    for (const SceneNameType slot : EnumValues<SceneNameType>()) {
        const std::string& room = EnumName(slot);
        if (room == kBuilding && Template::Exists("SceneObjs/" + room)) {
            for (int floor = 0; floor < Count(std::span(kFloors)); ++floor) places.push_back({room, floor});
        } else if (Template::Exists("SceneObjs/" + room)) {
            places.push_back({room});
        }
    }
    for (const auto& balloon :
         Scene::Find("SelectRoom/Plan/Balloons")->GetAllInChildren<MyCollButton>(Hidden::Include)) {
        places.push_back({.room = kMap, .game = balloon});
    }
    return places;
}

/// The shown buttons that close something or lead back, known by their names. Taking the day's present closes the
/// calendar too.
std::vector<Ref<Object>> WaysOut() {
    std::vector<Ref<Object>> ways;
    for (const std::string_view word : {"AlertYes", "Accept", "Close", "close", "Back", "back"}) {
        for (const Ref<Button>& button : Scene::FindAll<Button>()) {
            if (button->CanClick() && Contains(button->Name(), word)) ways.push_back(button->object);
        }
        for (const Ref<MyCollButton>& button : Scene::FindAll<MyCollButton>()) {
            if (button->CanClick() && button->Name().starts_with(word)) ways.push_back(button->object);
        }
    }
    return ways;
}

/// One of the panels, shown with something in it to press.
bool IsOpenPanel(const Component* component) {
    if (std::ranges::find(kPanels, component->Type().name) == std::end(kPanels)) return false;
    const auto pressable = [](const auto& control) { return control->CanClick(); };
    return std::ranges::any_of(component->GetAllInChildren<Button>(), pressable) ||
           !component->GetAllInChildren<PointerHandler>().empty();
}

Template OpenGame() {
    const Ref<MiniGameCtrl> host = MiniGameCtrl::Existing();
    return host && host->GameIndex != MiniGameCtrl::kNone ? host->minigames.at(host->GameIndex) : Template();
}

/// One run: a burst of play, the checks, the way back to the map, and on to the next place.
class Monkey {
public:
    Monkey(Player& player, MonkeyReport& report)
        : player_(player), report_(report), chance_(uint64_t{player.Host().seed} << 32 | Time::Frame()) {}

    void Run(float seconds) {
        const double end = Time::Unscaled() + seconds;
        if (player_.Room().empty()) PlayTheTitle();
        for (;;) {
            PlayBurst(std::min<float>(chance_.Real(kShortestBurst, kLongestBurst), end - Time::Unscaled()));
            GoBackToMap();
            if (Time::Unscaled() >= end) return;
            // The map's own buttons too: the poll, the questionnaire, the calendar, the more-apps list.
            if (chance_.Int(0, kBurstsBetweenMapPlays) == 0) {
                PlayBurst(chance_.Real(kShortestBurst, kShortestBurst * 2));
                GoBackToMap();
            }
            TryTheMap();
            if (chance_.Int(0, 4) > 0) GoToNextPlace();
            if (chance_.Int(0, kBurstsBetweenRestarts) == 0) {
                player_.Restart();
                unvisited_.clear();  // Its balloons went with the old game.
                PlayTheTitle();
            }
        }
    }

private:
    void PlayBurst(float seconds) {
        Toddler toddler(player_, chance_);
        for (int frame = 0; frame < seconds * Time::kFramesPerSecond; ++frame) {
            toddler.PlayFrame();
            invariants_.Watch();
            if (frame % kFramesBetweenChecks == 0) Look();
        }
        toddler.LetGo();
        Settle(kSettleSeconds);
        invariants_.CheckAtRest();
    }

    /// Pokes at the title and its parents' corner, then starts the game with its button, as a child does.
    void PlayTheTitle() {
        if (!player_.Within(kLongestLoadSeconds, [] { return !Loading::IsShowing(); })) {
            throw PlayError("the title never shows");
        }
        const double giveUp = Time::Unscaled() + kLongestWayHomeSeconds;
        while (player_.Room().empty()) {
            PlayBurst(chance_.Real(kShortestBurst, kShortestBurst * 2));
            for (const Ref<Object>& way : WaysOut()) TryTap(way);
            Settle(1);
            if (const Ref<Object> start = Scene::Find(kStartButton); start && start->IsShown()) TryTap(start);
            Settle(kSettleSeconds);
            if (Time::Unscaled() > giveUp) throw PlayError("the title's button never starts the game");
        }
    }

    void Settle(float seconds) {
        player_.Wait(seconds);
        if (!player_.Within(kLongestWayHomeSeconds, [] { return !Loading::IsShowing(); })) {
            throw PlayError("the loading screen never closes");
        }
        Look();
    }

    void Look() {
        if (!player_.Errors().empty()) throw PlayError("the game logged: " + player_.Errors().front());
        Invariants::CheckPositions();
        const std::string room = player_.Room();
        report_.places.insert(room.empty()        ? kTitle
                              : room == kBuilding ? room + " " + kFloors[MyConst::Get().nowStationIndex]
                                                  : room);
        for (const Ref<UIBase>& panel : Scene::FindAll<UIBase>()) report_.panels.insert(EnumName(panel->panelType));
        for (const Ref<Component>& panel : Scene::FindAll(IsOpenPanel))
            report_.panels.insert(std::string(panel->Type().name));
        if (const Ref<LayerDaily> calendar = Scene::FindFirst<LayerDaily>(); calendar && calendar->Root->IsShown()) {
            report_.panels.insert("LayerDaily");
        }
        if (const Template game = OpenGame()) report_.games.insert(game.Name());
        if (const Ref<JiuHuChe> ambulance = Scene::FindFirst<JiuHuChe>(); ambulance && ambulance->isOut) {
            report_.props.insert("the ambulance out");
        }
        report_.objects = Scene::ObjectCount();
    }

    bool TryTap(const Target& target) {
        try {
            player_.Tap(target);
            return true;
        } catch (const PlayError&) {
            return false;
        }
    }

    void GoBackToMap() {
        const double giveUp = Time::Unscaled() + kLongestWayHomeSeconds;
        for (;;) {
            std::vector<Ref<Object>> ways = WaysOut();
            if (!ways.empty()) std::swap(ways.front(), ways[chance_.Int(0, Count(ways))]);
            const bool tapped = std::ranges::any_of(ways, [this](Ref<Object> way) { return TryTap(way); });
            if (!tapped && player_.Room() == kMap && !OpenGame()) return;
            if (Time::Unscaled() > giveUp) throw PlayError("no way back leads to the map");
            Settle(1);
            // The sign-in takes a while to come up.
            if (player_.Room() == kMap) Settle(kSettleSeconds);
        }
    }

    void TryTheMap() {
        const char* departments[] = {"Surgery", "Dentistry", "Ward", "Psychiatry", "Emergency", "ChangingRoom"};
        const std::string button = fmt::format("Departments/{}", departments[chance_.Int(0, std::size(departments))]);
        player_.Reveal(button);
        player_.Tap(button);
        Settle(1);
        if (player_.Room() == kMap) throw PlayError("the map takes no tap on " + button);
    }

    void GoToNextPlace() {
        if (unvisited_.empty()) unvisited_ = AllPlaces();
        std::swap(unvisited_[chance_.Int(0, Count(unvisited_))], unvisited_.back());
        const Place place = unvisited_.back();
        unvisited_.pop_back();
        player_.Enter(place.room, place.floor);
        if (!place.game) return;
        // The sign-in may come up on arrival, and rightly takes every tap until it is closed.
        Settle(kSettleSeconds);
        GoBackToMap();
        player_.Reveal(place.game);
        player_.Tap(place.game);
        Settle(1);
    }

    Player& player_;
    MonkeyReport& report_;
    RandomSource chance_;
    Invariants invariants_;
    std::vector<Place> unvisited_;
};

}  // namespace

void RunMonkey(Player& player, float seconds, MonkeyReport& report) {
    try {
        Monkey(player, report).Run(seconds);
    } catch (const PlayError& finding) {
        throw PlayError(fmt::format("{} (in {} at {:.1f} s; --seed {} repeats it)", finding.what(), player.Room(),
                                    Time::Unscaled(), player.Host().seed));
    }
}
