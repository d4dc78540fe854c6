#include "playtest/monkey.h"

#include "areas/building/elevator.h"
#include "areas/garden/garden_plot.h"
#include "areas/pet_area/pets.h"
#include "core/app/loading.h"
#include "core/interface/game_ui.h"
#include "core/interface/sign_in.h"
#include "core/my_const.h"
#include "engine/base/random.h"
#include "engine/ui/ui.h"
#include "hospital/basement/ambulance.h"
#include "hospital/care/offer_panel.h"
#include "interaction/tap_target.h"
#include "minigames/host.h"
#include "playtest/aim.h"
#include "playtest/invariants.h"
#include "playtest/player.h"
#include "playtest/toddler.h"
#include "playtest/wayfinder.h"

namespace {

constexpr float kShortestBurst = 4, kLongestBurst = 30;
constexpr float kSettleSeconds = 3;
constexpr float kLongestWayHomeSeconds = 240;
constexpr int kFramesBetweenChecks = 30;
/// After a burst the child goes back to the floor map by the ways back one time in so many, and else straight on by
/// the doors, the elevator and the map.
constexpr int kBurstsBetweenWaysHome = 2;
constexpr int kBurstsBetweenMapPlays = 3;
constexpr float kLongestLoadSeconds = 30;
constexpr const char* kStartButton = "StartBtn";
constexpr const char* kTitle = "title";
constexpr const char* kRealNameForm = "verifyForm";
constexpr const char* kNotPlayTime = "IdVerify/forbidden";
constexpr const char* kRealName = "王小明";
constexpr const char* kRealNameId = "11010119900131123X";
/// The panels that a child or a parent can open, known by their class so that any area's may join the list.
constexpr std::string_view kPanels[] = {"AlertCard",    "CPDetail",       "CPStartPage",       "ForParents",
                                        "HintBook",     "IdVerify",       "JqrEditPanel",      "LToHint",
                                        "LToolsBar",    "LumoForParents", "LumoSettingUI",     "MoreAppsView",
                                        "ParentVerify", "SettingUI",      "StartPageRecPanel", "LoadingPromoPage",
                                        "VotePanel",    "WenJuanPanel",   "AdvertCard"};

/// Somewhere to go, and the button that opens a treatment game there.
struct Stop {
    Place place;
    Ref<MyCollButton> game;
};

std::vector<Stop> AllStops() {
    std::vector<Stop> stops;
    for (const SceneNameType slot : EnumValues<SceneNameType>()) {
        const std::string& room = EnumName(slot);
        if (room == kBuilding && Template::Exists("SceneObjs/" + room)) {
            for (int floor = 0; floor < Count(std::span(kFloors)); ++floor) stops.push_back({{room, floor}});
        } else if (Template::Exists("SceneObjs/" + room)) {
            stops.push_back({{room}});
        }
    }
    for (const auto& balloon :
         Scene::Find("SelectRoom/Plan/Balloons")->GetAllInChildren<MyCollButton>(Hidden::Include)) {
        stops.push_back({.place = {kMap}, .game = balloon});
    }
    return stops;
}

std::vector<Ref<Object>> WaysOut() {
    std::vector<Ref<Object>> ways = Closers();
    std::ranges::copy(WaysBack(), std::back_inserter(ways));
    return ways;
}

/// Counts what has come into view since the last look.
void Tally(std::map<std::string, int>& counts, std::set<std::string>& shownBefore, std::set<std::string> shownNow) {
    for (const std::string& thing : shownNow) {
        if (!shownBefore.contains(thing)) ++counts[thing];
    }
    shownBefore = std::move(shownNow);
}

bool HasSomethingToPress(const Component* panel) {
    const auto pressable = [](const auto& control) { return control->CanClick(); };
    return std::ranges::any_of(panel->GetAllInChildren<Button>(), pressable) ||
           !panel->GetAllInChildren<PointerHandler>().empty();
}

/// One of the panels, shown with something in it to press.
bool IsOpenPanel(const Component* component) {
    return std::ranges::find(kPanels, component->Type().name) != std::end(kPanels) && HasSomethingToPress(component);
}

bool InView(const Component& thing) {
    return Aim::VisibleArea(thing.object).has_value();
}

Template OpenGame() {
    const Ref<MiniGameCtrl> host = MiniGameCtrl::Existing();
    return host && host->GameIndex != MiniGameCtrl::kNone ? host->minigames.at(host->GameIndex) : Template();
}

/// One run: a burst of play, the checks, and on to the next place by touch.
class Monkey {
public:
    Monkey(Player& player, MonkeyReport& report, const MonkeyHabits& habits)
        : player_(player),
          report_(report),
          habits_(habits),
          chance_(uint64_t{player.Host().seed} << 32 | Time::Frame()),
          way_(player, chance_, [this](float seconds) { Settle(seconds); }) {}

    void Run(float seconds) {
        end_ = Played() + seconds;
        if (player_.Room().empty() && !PlayTheTitle()) return;
        for (;;) {
            const bool offline = chance_.Int(0, habits_.burstsBetweenNetworkLosses) == 0;
            player_.Host().device.internetReachable = !offline;
            PlayBurst(std::min<float>(chance_.Real(kShortestBurst, kLongestBurst), end_ - Played()));
            player_.Host().device.internetReachable = true;
            if (Played() >= end_) return;
            // The game may close itself, as when the hours that the law gives a child to play are over, and the
            // child opens it again.
            if (player_.QuitAsked()) {
                Reopen();
                if (!PlayTheTitle()) return;
                continue;
            }
            if (chance_.Int(0, kBurstsBetweenWaysHome) == 0) {
                GoBackToMap();
                // The map's own buttons too: the poll, the questionnaire, the calendar.
                if (chance_.Int(0, kBurstsBetweenMapPlays) == 0)
                    PlayBurst(chance_.Real(kShortestBurst, kShortestBurst * 2));
            }
            GoToNextStop();
            if (chance_.Int(0, habits_.burstsBetweenRestarts) == 0) {
                Reopen();
                if (!PlayTheTitle()) return;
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

    /// Seconds of game time since the run began; the game's clock starts afresh whenever the game is opened again.
    double Played() const { return playedBefore_ + Time::Unscaled(); }

    void Reopen() {
        playedBefore_ += Time::Unscaled();
        player_.Restart();
        unvisited_.clear();  // Its balloons went with the old game.
    }

    /// Pokes at the title and its parents' corner, then starts the game with its button, as a child does, and opens
    /// the game again whenever it closes itself. False when the run's time is over first.
    bool PlayTheTitle() {
        if (!player_.Within(kLongestLoadSeconds, [] { return !Loading::IsShowing(); })) {
            throw PlayError("the title never shows");
        }
        double giveUp = Time::Unscaled() + kLongestWayHomeSeconds;
        while (player_.Room().empty()) {
            PlayBurst(chance_.Real(kShortestBurst, kShortestBurst * 2));
            for (const Ref<Object>& way : WaysOut()) way_.TryTap(way);
            Settle(1);
            FillInTheRealNameForm();
            if (const Ref<Object> start = Scene::Find(kStartButton); start && start->IsShown()) way_.TryTap(start);
            Settle(kSettleSeconds);
            if (Played() >= end_) return false;
            if (player_.IsShown(kNotPlayTime)) {
                // The law's hours for a child are over: the grown-up closes the game for the day.
                way_.TryTap(std::string(kNotPlayTime) + "/Card/got");
                return false;
            }
            if (player_.QuitAsked()) {
                Reopen();
                giveUp = Time::Unscaled() + kLongestWayHomeSeconds;
            }
            if (Time::Unscaled() > giveUp) throw PlayError("the title's button never starts the game");
        }
        return true;
    }

    /// Where the law asks who plays, a grown-up gives a name and a number that the check accepts, as a parent would.
    void FillInTheRealNameForm() {
        if (!player_.IsShown(kRealNameForm)) return;
        try {
            player_.Type(std::string(kRealNameForm) + "/Card/name", kRealName);
            player_.Type(std::string(kRealNameForm) + "/Card/id", kRealNameId);
            player_.Tap(std::string(kRealNameForm) + "/Card/ok");
        } catch (const PlayError&) {
            // The toddler's fingers were in the way; the grown-up tries again after the next burst.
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
        const Ref<MagicStation> elevator = MagicStation::Existing();
        // A floor passed on the way up or down is not entered.
        const bool onTheWay = Loading::IsShowing() || (room == kBuilding && elevator && !elevator->isFin);
        if (!onTheWay) {
            Tally(report_.places, shown_.places,
                  {room.empty()        ? kTitle
                   : room == kBuilding ? room + " " + kFloors[MyConst::Get().nowStationIndex]
                                       : room});
        }
        std::set<std::string> panels;
        for (const Ref<UIBase>& panel : Scene::FindAll<UIBase>()) panels.insert(EnumName(panel->panelType));
        for (const Ref<Component>& panel : Scene::FindAll(IsOpenPanel)) panels.insert(std::string(panel->Type().name));
        // Each help on offer has a class of its own.
        for (const Ref<OfferPanel>& offer : Scene::FindAll<OfferPanel>()) {
            if (HasSomethingToPress(&*offer)) panels.insert("OfferPanel");
        }
        if (const Ref<LayerDaily> calendar = Scene::FindFirst<LayerDaily>(); calendar && calendar->Root->IsShown()) {
            panels.insert("LayerDaily");
        }
        Tally(report_.panels, shown_.panels, std::move(panels));
        std::set<std::string> games;
        if (const Template game = OpenGame()) games.insert(game.Name());
        Tally(report_.games, shown_.games, std::move(games));
        std::set<std::string> props;
        if (const Ref<JiuHuChe> ambulance = Scene::FindFirst<JiuHuChe>(); ambulance && ambulance->isOut) {
            props.insert("the ambulance out");
        }
        if (std::ranges::any_of(Scene::FindAll<Animal_Ctrl>(), [](const auto& pet) { return InView(*pet); }))
            props.insert("a pet in view");
        for (const Ref<FlowerLand>& plot : Scene::FindAll<FlowerLand>()) {
            if (InView(*plot))
                props.insert(plot->nowStates == FlowerStates::nothing ? "a garden plot in view"
                                                                      : "a garden growing in view");
        }
        Tally(report_.props, shown_.props, std::move(props));
        report_.objects = Scene::ObjectCount();
        report_.seconds = Played();
    }

    /// By the ways back alone, which must all lead there in the end.
    void GoBackToMap() {
        const double giveUp = Time::Unscaled() + kLongestWayHomeSeconds;
        for (;;) {
            std::vector<Ref<Object>> ways = WaysOut();
            if (!ways.empty()) std::swap(ways.front(), ways[chance_.Int(0, Count(ways))]);
            const bool tapped = std::ranges::any_of(ways, [this](Ref<Object> way) { return way_.TryTap(way); });
            if (!tapped && player_.Room() == kMap && !OpenGame()) return;
            if (Time::Unscaled() > giveUp) throw PlayError("no way back leads to the map");
            Settle(1);
            // The sign-in takes a while to come up.
            if (player_.Room() == kMap) Settle(kSettleSeconds);
        }
    }

    void GoToNextStop() {
        if (unvisited_.empty()) unvisited_ = AllStops();
        std::swap(unvisited_[chance_.Int(0, Count(unvisited_))], unvisited_.back());
        const Stop stop = unvisited_.back();
        unvisited_.pop_back();
        way_.GoTo(stop.place);
        if (!stop.game) return;
        // The sign-in may come up on arrival, and rightly takes every tap until it is closed.
        Settle(kSettleSeconds);
        GoBackToMap();
        // A card that has every touch, such as the one that ends a child's play time, may hold the map still.
        way_.RevealAndTap(stop.game);
        Settle(1);
    }

    Player& player_;
    MonkeyReport& report_;
    const MonkeyHabits habits_;
    RandomSource chance_;
    Wayfinder way_;
    double end_ = 0, playedBefore_ = 0;
    Invariants invariants_;
    std::vector<Stop> unvisited_;
    /// What the last look saw.
    struct {
        std::set<std::string> places, panels, games, props;
    } shown_;
};

}  // namespace

void RunMonkey(Player& player, float seconds, MonkeyReport& report, const MonkeyHabits& habits) {
    try {
        Monkey(player, report, habits).Run(seconds);
    } catch (const PlayError& finding) {
        throw PlayError(fmt::format("{} (in {} at {:.1f} s; --seed {} repeats it)", finding.what(), player.Room(),
                                    Time::Unscaled(), player.Host().seed));
    }
}
