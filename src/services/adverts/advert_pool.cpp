/*
 * Keeps a list of slots, each holding a loaded advert or waiting for one, and shows one advert at
 * a time. Request adds a slot, and the reply fills or removes it. Show mutes the game and hands
 * the platform events that record the result in outcome_ and canCallBack. A later RunFinished sees
 * the flag, restores the sound, frees the pool and runs the caller's callback.
 */
#include "services/adverts/advert_pool.h"

#include "core/app/dont_destory.h"
#include "core/sound/audio_manager.h"
#include "engine/engine.h"
#include "engine/runtime.h"
#include "platform/host.h"
#include "services/native/my_alert.h"
#include "services/services.h"

namespace {

using Advert = std::shared_ptr<platform::Advert>;

bool IsReady(const Advert& advert) {
    return advert && advert->CanShow();
}

}  // namespace

void AdvertPool::Fill(int adCount) {
    adsCount = adCount;
    for (int i = 0; i < adsCount; ++i) Request();
}

void AdvertPool::Request() {
    LogDebug("{}", messages_.loading);
    // The slot exists before the load starts, so the reply has a place to write to. The captured
    // iterator stays valid while other slots come and go, as std::list guarantees.
    const auto slot = slots_.emplace(slots_.end());
    const auto loaded = [this, slot](const Advert& advert, const platform::Failure& failure) {
        *slot = advert;
        if (advert) return;
        slots_.erase(slot);
        LogDebug("{}{}", messages_.loadFailed, failure.value_or(""));
    };
    const platform::BuildSettings& settings = Engine::Host().settings;
    Services::Adverts().Load(kind_,
                             kind_ == platform::AdvertKind::rewarded ? settings.rewardedId : settings.interstitialId,
                             CallBack<Advert, platform::Failure>(this, loaded));
}

bool AdvertPool::HasReady() const {
    return std::ranges::any_of(slots_, IsReady);
}

bool AdvertPool::Show(const CallBack<Outcome>& done) {
    // Failed loads and failed showings are not replaced at once, so the list can run dry. With
    // adsCount at 3, this orders three new adverts.
    if (slots_.empty()) Fill(adsCount);
    const auto slot = std::ranges::find_if(slots_, IsReady);
    if (slot == slots_.end() || showing_) return false;
    ChangeAudioVolume(0);
    showing_ = true;
    done_ = done;
    (*slot)->Show(EventsFor(slot));
    return true;
}

platform::AdvertEvents AdvertPool::EventsFor(Slots::iterator slot) {
    const auto opened = [this] {
        outcome_.isContentOpened = true;
        LogDebug("{}", messages_.opened);
    };
    const auto rewarded = [this](const std::string& type, int amount) {
        outcome_.isReward = true;
        LogDebug("激励视频获得奖励 {}   {}", type, amount);
    };
    const auto closed = [this, slot] {
        // The callback waits for RunFinished, so a reward reported after the close but before that
        // call still counts.
        canCallBack = true;
        slots_.erase(slot);
        Request();
        LogDebug("{}", messages_.closed);
    };
    const auto failed = [this, slot](const std::string& why) {
        canCallBack = true;
        slots_.erase(slot);
        LogDebug("{}{}", messages_.showFailed, why);
    };
    return {CallBack<>(this, opened), CallBack<std::string, int>(this, rewarded), CallBack<>(this, closed),
            CallBack<std::string>(this, failed)};
}

void AdvertPool::RunFinished() {
    if (!std::exchange(canCallBack, false)) return;
    showing_ = false;
    ChangeAudioVolume(1);
    // Both members are emptied before the callback runs, so it may call Show again without losing
    // the new done_ or inheriting the old outcome.
    std::exchange(done_, {})(std::exchange(outcome_, {}));
}

void AdvertPool::ChangeAudioVolume(int volume) {
    AudioManager::Instance()->ChangeSoundVolume(volume);
    AudioManager::Instance()->ChangeMusicVolume(volume);
}

void AdvertPool::ShowConnectError() {
    if (DontDestory::Iszh()) {
        MyAlert::Instance()->ShowAlertDialog({"网络异常", "啊哦！网络不太好，稍等再试试吧！", "确定"});
    } else {
        MyAlert::Instance()->ShowAlertDialog(
            {"Connect Error", "Ah-oh! The network is not connected. Please try again!", "OK"});
    }
}
