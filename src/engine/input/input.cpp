/*
 * Gives game code free functions over the `InputSystem` of the current run, which holds the state;
 * asking for text goes straight to the host's window instead. The answers change when that system
 * begins a frame.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/base/per_run.h"
#include "engine/input/input_system.h"
#include "engine/runtime.h"
#include "platform/host.h"

namespace Input {
namespace {

InputSystem& System() {
    return PerRun<InputSystem>();
}

}  // namespace

std::span<const Touch> Touches() {
    return System().GameTouches();
}

const Touch* FindTouch(int fingerId) {
    const auto touches = Touches();
    // The result points into the system's own list, so look the finger up anew each frame rather
    // than keep it.
    const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

Vec2 PointerPosition() {
    return System().PointerPosition();
}

bool PointerDown() {
    return System().Pointer() && System().Pointer()->phase == TouchPhase::Began;
}

bool PointerHeld() {
    // While there is a pointer, just one of this and `PointerUp` is true; with none, both are
    // false.
    return System().Pointer() && !System().Pointer()->Lifted();
}

bool PointerUp() {
    return System().Pointer() && System().Pointer()->Lifted();
}

const std::string& Typed() {
    return System().Typed();
}

int Erased() {
    return System().Erased();
}

void WantText(bool wanted) {
    Engine::Host().window.SetTextInput(wanted);
}

void Quit() {
    System().RequestQuit();
}

void Capture(Owner cover) {
    System().Capture(cover);
}

void Release(Owner cover) {
    System().Release(cover);
}

std::span<const Touch> CapturedTouches(Owner cover) {
    // A cover lower in the stack gets an empty span, not the touches of the one above it.
    return System().TopCover() == cover ? System().CoverTouches() : std::span<const Touch>();
}

}  // namespace Input
