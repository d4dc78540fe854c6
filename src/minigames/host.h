#pragma once

#include "core/mono_singleton.h"
#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"

class Button;

/// Opens a treatment game over the room, celebrates its win, and brings the room back.
class MiniGameCtrl : public MonoSingleton<MiniGameCtrl> {
public:
    /// The game indexes, which are also the order of `minigames`.
    enum Game { kNone = -1, kTeeth, kLeg, kArm, kEar, kFracture, kFeeding };

    std::vector<Template> minigames;
    /// Asks for a game, by its index, for the character of this name.
    Event<int, std::string> ShowGame;
    /// A game is about to cover the room.
    Event<> ShowInit;
    /// What the win of each game brings about. Leaving a game clears them all.
    Event<> YcGameComplete, WkGameComplete, JzGameComplete, WgGameComplete, BfGameComplete, EkGameComplete;
    /// The game opened last, until it is left or a while after its win.
    int GameIndex = kNone;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void LateUpdate() override;

    /// While false, requests for a game are ignored.
    bool CanOpen() const { return state_ == State::Idle && !betweenRooms_; }
    Event<>& CompletionOf(int gameIndex);

    void CreatPrefab(int gameIndex, std::string CharaName);
    /// The shown game's last step is done.
    void GameSuccess();
    /// Closes the game. With `isMain` the room and the tray stay hidden.
    void BackScene(bool isMain);

private:
    enum class State { Idle, Opening, Playing, Won, Leaving };

    void Open(const std::string& charaName);
    void OnRoomSwitch();
    /// With the tray.
    static void ShowRoom(bool shown);
    /// With the scrolling.
    void ShowRoomInterface(bool shown) const;
    Routine Celebrate();
    void ResumeSuccess();
    void Leave();
    void ClearCompletions();

    /// The game layer with its back button, and the parent of the games.
    Ref<Object> child0, canvas;
    Ref<Button> back;
    Sprite DoneSp, ReturnSp;
    Ref<Object> win, Success;
    /// The applauding hands, each with a "Star", and where each waits and glides to.
    std::vector<Ref<Object>> hand;
    struct HandPath {
        Vec2 parked, shown;
        float seconds = 1;

        void Describe(Fields& fields) { FIELDS(parked, shown, seconds); }
    };
    std::vector<HandPath> handPaths{{{15.06f, -5.73f}, {7.23f, -5.73f}, 2.1f},
                                    {{15.5f, -1.55f}, {9.81f, -1.55f}, 1.6f},
                                    {{-16.72f, -1.41f}, {-9.56f, -1.41f}, 1.9f},
                                    {{-16.04f, -5.69f}, {-7.81f, -5.69f}, 1.75f}};
    /// The panels and buttons that make way for a game.
    std::vector<Ref<Object>> roomInterface;

    State state_ = State::Idle;
    /// Until those who were left on the next room's seats are back on them.
    bool betweenRooms_ = false;
    Ref<Object> target;
    TweenSlot btnTween;
    /// The pending opening, or the celebration.
    RoutineHandle pending_;
};
