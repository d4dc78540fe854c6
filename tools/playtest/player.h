#pragma once

#include <functional>
#include <map>
#include <source_location>
#include <stdexcept>

#include "engine/base/named_enum.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "engine/scene/scene.h"
#include "platform/host.h"
#include "playtest/target.h"

struct Image;

/// The player could not do what was asked: the target is missing, off screen or covered, or a wait ran out.
class PlayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the game has done, oldest first.
struct Trace {
    std::vector<std::string> sounds;
    std::vector<std::string> events;  ///< Analytics.
    std::vector<std::string> errors;
};

/// Plays the real game without a window, on the game's clock, through touches that enter where a screen's do.
/// Every verb throws a `PlayError` when a child could not have done it.
class Player {
public:
    static constexpr int kSameFloor = -1;
    static constexpr float kDragSeconds = 0.5f;

    Player();
    ~Player();

    /// Starts a new game at the title screen, on fresh data unless the options name a folder.
    void Launch(const platform::HostOptions& options = {});
    /// Quits, and launches again on the same data. `meanwhile` may tamper with the host before the game starts.
    void Restart(const std::function<void(platform::Host&)>& meanwhile = {});
    void Quit();
    /// Ends the game as a kill would, losing the settings that it had not yet put on the disk, and launches again on
    /// what is there.
    void KillAndRestart();
    /// Leaves whatever is shown for the developers' gallery.
    void OpenGallery();

    /// Short cut: leaves the title if need be, switches to a room slot and waits until the loading screen has closed.
    /// Floors of the building count from 0, the basement; naming one skips the first visit's tour.
    void Enter(std::string_view room, int floor = kSameFloor);
    /// Short cut: from the title screen into the main scene, where the cast and the games are; nothing if there
    /// already.
    void LeaveTitle();
    /// Short cut: makes a template in the shown room.
    Ref<Object> Spawn(std::string_view path, Vec2 at);

    /// Calls `watch` after each frame from now on, across restarts too.
    void WatchFrames(std::function<void()> watch) { frameWatch_ = std::move(watch); }

    void Wait(float seconds);
    void WaitFrames(int count);
    void WaitUntil(const std::function<bool()>& condition, float atMostSeconds = 30,
                   std::source_location caller = std::source_location::current());
    /// Waits for a condition, and tells whether it came true in time.
    bool Within(float seconds, const std::function<bool()>& condition);
    /// Until an object of this name is shown.
    void WaitFor(std::string_view nameOrPath, float atMostSeconds = 30);
    /// Until the loading screen has closed on this room.
    void WaitForRoom(std::string_view room);

    void Tap(const Target& target);
    void Drag(const Target& from, const Target& to, float seconds = kDragSeconds);
    /// Reveals `from` and drags it to `to`, holding it at the screen's edge until `to` has scrolled into view.
    void Carry(const Target& from, const Target& to);
    /// Pulls a character out of the tray and drops it on `to`; one who is in the room is carried there. As a short cut
    /// the tray is opened and closed without its buttons, whose fourth tap brings an advert.
    void Bring(std::string_view character, const Target& to);
    /// Like `Carry`, but lets go with the middle of the item, not the finger, on the origin of `to`: for hands
    /// ("Mao/LArm/HitArmPoint"), mouths ("Mao/Mouth"), heads ("Mao/Head") and clothes ("Mao/Body/HitBodyPoint").
    void Give(const Target& item, const Target& to);
    void Down(const Target& target, int finger = 0);
    void Move(const Target& to, float seconds = kDragSeconds, int finger = 0);
    /// By so many world units.
    void MoveBy(Vec2 offset, float seconds = kDragSeconds, int finger = 0);
    void Up(int finger = 0);
    /// Swipes the room, or the list that holds the target, until the target is in view.
    void Reveal(const Target& target);
    void SetFocus(bool focused);
    /// Taps a text field, rubs out what it holds and writes `text` in it, as the keyboard would.
    void Type(const Target& field, const std::string& text);
    /// Whether something in the game has asked to end it.
    bool QuitAsked() const;

    /// The shown object of this name, or with this end of its path.
    Ref<Object> Find(std::string_view nameOrPath) const { return Target(std::string(nameOrPath)).Resolve(); }
    /// The T on or below that object.
    template <class T>
    Ref<T> Find(std::string_view nameOrPath) const {
        return Found(Find(nameOrPath)->GetInChildren<T>(Hidden::Include));
    }
    /// The first shown T.
    template <class T>
    Ref<T> Find() const {
        return Found(Scene::FindFirst<T>());
    }
    bool IsShown(std::string_view nameOrPath) const;
    bool IsInView(const Target& target) const;
    /// The name of the shown room's slot; empty on the title screen.
    std::string Room() const;

    /// Whether the sound has been started since the last `TakeTrace`.
    bool Heard(std::string_view sound) const;
    template <NamedEnum Sound>
    bool Heard(Sound sound) const {
        return Heard(EnumName(sound));
    }
    /// The analytics events since the last `TakeTrace`, and whether one is among them.
    const std::vector<std::string>& Events() const { return trace_.events; }
    bool Reported(std::string_view event) const;
    Trace TakeTrace() { return std::exchange(trace_, {}); }
    /// Every error logged, across restarts and traces. A test that expects some takes them.
    const std::vector<std::string>& Errors() const { return errors_; }
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

    Image Screenshot();
    void Shot(const std::string& pngFile);
    /// The whole room, or the whole floor of the building.
    void Panorama(const std::string& pngFile);

    platform::Host& Host();

private:
    struct Session;

    template <class T>
    static Ref<T> Found(Ref<T> found) {
        if (!found) throw PlayError("found no " + TypeName(typeid(T)));
        return found;
    }

    void Start(const std::function<void(platform::Host&)>& before);
    void Post(platform::InputEvent::Kind kind, int finger, Vec2 pixel);
    Vec2 FingerAt(int finger) const;
    /// A carry up to the moment of letting go. Returns the finger.
    int CarryOver(const Target& from, const Target& to);
    /// Takes a finger that holds something to a goal, by way of the screen's edge if that is out of view.
    void Steer(const Target& goal, int finger);
    int FreeFinger() const;
    static int FramesIn(float seconds);

    platform::HostOptions options_;
    std::unique_ptr<platform::TemporaryFolder> folder_;
    std::unique_ptr<Session> session_;
    std::map<int, Vec2> fingers_;
    Trace trace_;
    std::vector<std::string> errors_;
    std::function<void()> frameWatch_;
};
