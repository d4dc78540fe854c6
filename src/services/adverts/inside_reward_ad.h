#pragma once

#include <string>
#include <vector>

#include "core/mono_singleton.h"
#include "core/util/countdown.h"
#include "engine/graphics/sprite.h"

class AnimationVideo;
class Button;
class ParentVerify;
class UiImage;
class UiText;

/// One of our other games, as the video advert shows it.
struct InsideAdApp {
    std::string nameZh, nameEn, introZh, introEn;
    /// Its package in the store.
    std::string package;

    void Describe(Fields& fields);
};

/// A rewarded video advert for one of two of our other games, shown full-screen without any advert service. The
/// skip button counts down; a few seconds in it offers to give up the reward, and at the end a panel says the
/// reward is earned. The next showing may be of the other game.
class InsideRewardAd : public MonoSingleton<InsideRewardAd> {
public:
    /// One clip and one icon for each game of `apps`.
    std::vector<std::string> videoPlayers;
    std::vector<Sprite> sprites;
    std::vector<InsideAdApp> apps;
    /// The download buttons' picture for every language but Chinese.
    Sprite downloadSpr_en;
    /// Asks a grown-up before the store opens; the video waits meanwhile.
    Ref<ParentVerify> gate;

    static constexpr int extraSecond = 1;

    /// `onReward` learns whether the video was watched to the end. While a video is showing, another one is
    /// refused: its `onReward` hears false at once.
    void ShowAds(CallBack<bool> onReward);
    /// `onReward` runs only when the video was watched to the end.
    void ShowAds(const CallBack<>& onReward);
    static void ChangeAudioVolume(int volume);

    void OpenMarket();
    void CloseBtnClick();
    void GiveUpReward() { CloseAd(); }
    void CloseSkipHint();
    void CloseAd();
    void CdStep(TimeSpan leftTime);
    void ShowFinishedPanel();

    bool CanSkip() const { return canSkip; }
    bool CanReward() const { return canReward; }
    int VideoIndex() const { return Videoindex; }
    float VideoLength() const { return videoLenth; }
    CountDown_C& Countdown() { return cd; }

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void ChooseApp(int index);
    /// Stops the countdown and the video, or lets them go on, unless the video is over.
    void Hold(bool held);

    Ref<Object> adPanel, skipHint, finishedPanel;
    /// The last card's close, which the grown-ups' gate puts away while it is up.
    Ref<Object> closeBtn;
    Ref<AnimationVideo> video;
    Ref<Button> skipBtn;
    Ref<UiText> skipText;
    std::vector<Ref<UiImage>> icons, downloadBtns;
    std::vector<Ref<UiText>> gameNames, gameIntros;

    CountDown_C cd{false};
    CallBack<bool> onReward;
    float videoLenth = 0;
    bool canSkip = false, canReward = false;
    int Videoindex = 0;
};
