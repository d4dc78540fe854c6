/*
 * Picks a character for the screen and, at a microphone, announces and moves that character onto a
 * platform. SearchChara leaves its choice in tempChara, and Announce uses it, so the screen
 * decides whom the microphones call. The announcement runs a throbbing routine beside a timer that
 * ends it, and both are wound up in StopVoiceBox. A character arrives from the tray or from
 * another vessel by different steps, but FreePlatform chooses the place for both.
 */
#include "hospital/building/broadcast_station.h"

#include "characters/character.h"
#include "characters/tray/tray.h"
#include "core/cast_names.h"
#include "core/sound/sounds/hospital.h"
#include "engine/base/random.h"
#include "engine/tween/wobbles.h"
#include "interaction/tap_target.h"
#include "interaction/vessel.h"
#include "services/analytics/my_flurry.h"

REGISTER(BroadcastPerson);

void BroadcastPerson::Describe(Fields& fields) {
    FIELDS(AllCharaHeadSp, laBas, MaiKe, StandPlatform, StandPlatformTotal, AllHead, HeadSpr);
}

void BroadcastPerson::Check(Problems& problems) const {
    // AddData pairs heads with names by position, so a missing or extra head would leave the two
    // lists out of step.
    problems.Require(Count(AllCharaHeadSp) == Count(EnumValues<CharaNameEnum>()), "needs a head for every character");
    problems.Require(AllHead && AllHead->Get<MyCollButton>(), "needs a screen that answers a tap");
    problems.Require(!MaiKe.empty() && !laBas.empty(), "needs microphones and loudspeakers");
    problems.Require(StandPlatformTotal && StandPlatformTotal->object->ChildCount() > 0,
                     "needs a platform for everybody, with its landing point");
    for (const Ref<Vessel>& platform : StandPlatform) {
        problems.Require(platform && platform->object->ChildCount() > 0, "needs each platform's landing point");
    }
}

void BroadcastPerson::Start() {
    AddData();
    // One character is picked at once, so a microphone can have someone to call before the screen
    // is first tapped.
    SearchChara();
    AllHeadBtn()->OnMouseClick.Add(this, [this] {
        MyFlurry::LogEvent("4楼广播站屏幕的点击次数");
        SearchChara();
    });
    for (const Ref<MyCollButton>& microphone : MaiKe) microphone->OnMouseClick.Add(this, &BroadcastPerson::Announce);
}

void BroadcastPerson::OnDisable() {
    // The throbbing has stopped with the station; the loudspeakers must not stay swollen.
    if (stopThrobbing_.IsRunning()) StopVoiceBox();
}

void BroadcastPerson::AddData() {
    const std::vector<CharaNameEnum> names = EnumValues<CharaNameEnum>();
    for (int i = 0; i < Count(AllCharaHeadSp) && i < Count(names); ++i) {
        AllCharaData.emplace_back(names[i], AllCharaHeadSp[i]);
    }
}

// Shows the first character, in enum order, who has not had a turn and can be called now. If just
// A and C can be called, successive searches give A, then C, then nobody: that third one clears
// the turns but leaves C on the screen and in tempChara, and the fourth gives A again.
void BroadcastPerson::SearchChara() {
    for (const auto& [name, head] : AllCharaData) {
        CurCharaName = EnumName(name);
        // Those who cannot be called are not recorded, so they are looked at again at the next
        // search.
        if (Contains(AllCharaState, CurCharaName)) continue;
        if (const Ref<Character> found = FindToCall(CurCharaName)) {
            Show(head);
            tempChara = found;
            AllCharaState.push_back(CurCharaName);
            return;
        }
    }
    // Everybody has had a turn: the next tap starts again from the first.
    AllCharaState.clear();
}

/// One who is out of the tray may be called as they are; one in the tray only when awake.
Ref<Character> BroadcastPerson::FindToCall(const std::string& name) {
    const Ref<BanShi> tray = BanShi::Instance();
    for (const Ref<Character>& out : tray->outBanshiChara) {
        if (out && out->object->name == name) return out;
    }
    for (const Ref<Object>& inTray : tray->CharaParentTrans->ChildList()) {
        const Ref<Character> character = inTray->Get<Character>();
        if (character && inTray->name == name && character->State() != CharaState::sleep) return character;
    }
    return {};
}

void BroadcastPerson::Show(Ref<Object> head) {
    SetActive(HeadSpr, false);
    HeadSpr = head;
    SetActive(HeadSpr, true);
}

void BroadcastPerson::Announce() {
    PlaySound(Random::Int(1, 10) > 4 ? Sound::broad2 : Sound::broad1);
    // An announcement still running is ended first, timer included. Taps at 0 and 3 seconds thus
    // throb until 8; the first timer would otherwise cut the second announcement off at 5.
    if (stopThrobbing_.IsRunning()) StopVoiceBox();
    throbbing_ = Run(OpenVoiceBox());
    stopThrobbing_ = After(kAnnouncementSeconds, [this] { StopVoiceBox(); });
    // The sound and the throbbing do not depend on anyone having been picked.
    if (!tempChara) return;
    CanInVesselPlatform(tempChara);
    MyFlurry::LogEvent("4楼召唤人物的次数");
}

Routine BroadcastPerson::OpenVoiceBox() {
    // The loop has no end of its own; StopVoiceBox must stop the handle it runs under.
    while (true) {
        for (const LaBaData& laBa : laBas) {
            PunchScale(laBa.laBa_Tf, laBa.toScale.xy(), laBa.duration, float(laBa.vibrato));
        }
        co_await Seconds(kThrobEverySeconds);
    }
}

void BroadcastPerson::StopVoiceBox() {
    throbbing_.Stop();
    stopThrobbing_.Stop();
    stopThrobbing_ = {};
    for (const LaBaData& laBa : laBas) {
        // The tween is killed before the scale is set, or it would go on writing its own scale
        // over the resting size of 1.
        KillTweensOf(laBa.laBa_Tf);
        laBa.laBa_Tf->SetLocalScale(1);
    }
}

Ref<Vessel> BroadcastPerson::FreePlatform() const {
    for (const Ref<Vessel>& platform : StandPlatform) {
        if (platform->itemCount == 0) return platform;
    }
    return StandPlatformTotal;
}

void BroadcastPerson::CanInVesselPlatform(Ref<Character> character) {
    if (!character) return;
    if (character->IsInTray()) {
        const Ref<Vessel> platform = FreePlatform();
        // The platform's first child marks where to land, which is why Check insists on a child
        // for each.
        character->PutInScene(platform->Child(0)->Position(), platform, false);
        return;
    }
    // One who is being carried, or stands on the floor, stays where it is.
    if (!character->parentVessel) return;
    // It leaves its old vessel before a free platform is looked for, so one who already stands on
    // a platform does not block that place for itself.
    character->parentVessel->GetOutVessel(character);
    const Ref<Vessel> platform = FreePlatform();
    character->object->SetPosition(platform->Child(0)->Position());
    platform->InVessel(character);
}

Ref<MyCollButton> BroadcastPerson::AllHeadBtn() const {
    return AllHead->Get<MyCollButton>();
}
