#include "characters/cast_member.h"
#include "characters/tray/tray.h"
#include "engine/graphics/screen.h"
#include "interaction/touch_frame.h"
#include "playtest/player.h"

namespace {

constexpr float kTraySeconds = 0.6f;
constexpr float kBriskSeconds = 0.2f;

}  // namespace

void Player::Bring(std::string_view character, const Target& to) {
    const Ref<BanShi> tray = BanShi::Instance();
    const Ref<Object> inTray = tray->CharaParentTrans->Child(character);
    if (!inTray) return Carry(std::string(character), to);
    // A patient left sick until its dial has gone round waits in the tray as a ghost, for a tap and a revive.
    if (inTray->Get<CastMember>()->IsGhost())
        throw PlayError("'" + inTray->name + "' is a ghost, which only a revive brings out of the tray");

    const Target goal = to.Pinned();
    Reveal(goal);
    const bool wasOpen = tray->isBanShiOpen;
    if (!wasOpen) tray->OpenBanshi();
    Wait(kTraySeconds);
    Reveal(inTray);

    const int finger = FreeFinger();
    Down(inTray, finger);
    // Towards the middle, before a character near the edge has scrolled the room away from the goal.
    Move(Target::Pixel{Screen::Size() / 2}, kBriskSeconds, finger);
    if (inTray->Get<CastMember>()->IsInTray()) throw PlayError("'" + inTray->name + "' does not come out of the tray");
    Steer(goal, finger);
    Up(finger);
    if (!wasOpen) tray->CloseBanShi(0, 0);
    WaitFrames(2);
}

void Player::Give(const Target& item, const Target& to) {
    const Ref<Object> receiver = to.Resolve();
    const int finger = CarryOver(item, receiver);
    // What is on the finger by now may be a piece that the item has handed out.
    for (const Ref<TouchItem>& held : std::vector(TouchFrame::Instance()->pressedTouchItems)) {
        if (held->FingerID == finger) MoveBy(receiver->XY() - held->Bounds().Center(), kBriskSeconds, finger);
    }
    Wait(kBriskSeconds);
    Up(finger);
}
