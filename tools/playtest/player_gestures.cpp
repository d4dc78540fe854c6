/*
 * Turns gestures into input events on the host's window. Post sends one finger event, keeps
 * fingers_ in step with it and runs a frame; presses, moves and lifts are built on it, and taps,
 * drags and carries on those. A carry differs from a drag in that it scrolls its load and its goal
 * into view.
 */
#include "engine/base/per_run.h"
#include "engine/graphics/screen.h"
#include "engine/input/input_system.h"
#include "playtest/aim.h"
#include "playtest/player.h"

namespace {

using Kind = platform::InputEvent::Kind;

constexpr int kPressFrames = 3;
/// A finger rests before it lifts, so that nothing is flung.
constexpr int kRestFrames = 3;
/// Long enough for a held thing to be carried across the widest room.
constexpr float kLongestCarrySeconds = 40;

}  // namespace

void Player::Post(Kind kind, int finger, Vec2 pixel) {
    fingers_[finger] = pixel;
    if (kind == Kind::fingerUp) fingers_.erase(finger);
    Host().window.Post({kind, finger, pixel.x, pixel.y});
    WaitFrames(1);
}

Vec2 Player::FingerAt(int finger) const {
    if (!fingers_.contains(finger)) throw PlayError(fmt::format("finger {} is not down", finger));
    return fingers_.at(finger);
}

void Player::Down(const Target& target, int finger) {
    if (fingers_.contains(finger)) throw PlayError(fmt::format("finger {} is down already", finger));
    Post(Kind::fingerDown, finger, Aim::ForPress(target));
}

void Player::Move(const Target& to, float seconds, int finger) {
    const Vec2 from = FingerAt(finger);
    const Target goal = to.Pinned();
    // Kept as the end while the goal is gone or out of view; otherwise each frame aims afresh at
    // its middle.
    Vec2 end = Aim::ForDrop(goal);
    // At least one frame, so that a move of 0 seconds still arrives.
    const int frames = std::max(1, FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        // The goal may move, or the view may scroll, on the way.
        if (goal.Exists() && IsInView(goal)) end = Aim::Middle(goal);
        // Measured from the starting point, not the last one, so the final frame lands exactly on
        // the end: from x 100 to 300 in 4 frames posts 150, 200, 250 and 300.
        Post(Kind::fingerMove, finger, from + (end - from) * (static_cast<float>(frame) / frames));
    }
}

void Player::MoveBy(Vec2 offset, float seconds, int finger) {
    Move(Target::Pixel{FingerAt(finger) + offset * Aim::MainCamera()->PixelsPerUnit()}, seconds, finger);
}

void Player::Up(int finger) {
    Post(Kind::fingerUp, finger, FingerAt(finger));
    WaitFrames(1);
}

// The lowest number not in use, so a gesture can run while other fingers hold something: with 0
// and 2 down it is 1.
int Player::FreeFinger() const {
    int finger = 0;
    while (fingers_.contains(finger)) ++finger;
    return finger;
}

void Player::Tap(const Target& target) {
    const int finger = FreeFinger();
    Down(target, finger);
    WaitFrames(kPressFrames);
    Up(finger);
}

void Player::Drag(const Target& from, const Target& to, float seconds) {
    const int finger = FreeFinger();
    const Target goal = to.Pinned();
    Aim::ForDrop(goal);  // Fails now, not with a finger down.
    Down(from, finger);
    WaitFrames(kPressFrames);
    Move(goal, seconds, finger);
    WaitFrames(kRestFrames);
    Up(finger);
}

void Player::Carry(const Target& from, const Target& to) {
    Up(CarryOver(from, to));
}

// The finger is still down on return, and the caller has to lift it.
int Player::CarryOver(const Target& from, const Target& to) {
    const Target load = from.Pinned();
    Reveal(load);
    const Target goal = to.Pinned();
    const int finger = FreeFinger();
    Down(load, finger);
    WaitFrames(kPressFrames);
    Steer(goal, finger);
    return finger;
}

void Player::Steer(const Target& goal, int finger) {
    constexpr float kEdgeShare = 0.03f, kScrollingShare = 0.14f, kCalmShare = 0.2f;
    const auto share = [&] { return Aim::Middle(goal).x / Screen::Width(); };
    // True when the goal's middle lies in the outer 14% of the width on either side: a share of
    // 0.05 is 0.45 from the centre, more than 0.36. The finger then waits at 3% or 97% until the
    // share is between 0.2 and 0.8, a narrower band, so the goal does not stop right at the limit.
    if (std::abs(share() - 0.5f) > 0.5f - kScrollingShare) {
        const float edge = share() < 0.5f ? kEdgeShare : 1 - kEdgeShare;
        Move(Target::Pixel{Screen::Size() * Vec2(edge, 0.5f)}, kDragSeconds, finger);
        float before = 0;
        Within(kLongestCarrySeconds, [&] {
            // An unchanged share since the frame before means that the view has stopped scrolling,
            // so holding on would gain nothing.
            const bool atTheWall = std::exchange(before, share()) == share();
            return atTheWall || std::abs(share() - 0.5f) < 0.5f - kCalmShare;
        });
    }
    Move(goal, kDragSeconds, finger);
    WaitFrames(kRestFrames);
}

void Player::Type(const Target& field, const std::string& text) {
    constexpr int kRubOut = 64;
    Tap(field);
    for (int count = 0; count < kRubOut; ++count) Host().window.Post({Kind::erased});
    Host().window.Post({.kind = Kind::typed, .text = text});
    WaitFrames(1);
}

bool Player::QuitAsked() const {
    return PerRun<InputSystem>().QuitRequested();
}

void Player::SetFocus(bool focused) {
    Host().window.Post({focused ? Kind::focusGained : Kind::focusLost});
    // No lift is posted for these fingers, and a later Up for one of them throws.
    if (!focused) fingers_.clear();
    WaitFrames(1);
}
