#pragma once

#include <map>

#include "core/enums.h"
#include "core/mono_singleton.h"
#include "engine/graphics/sprite.h"
#include "platform/device.h"

class CharaVessel;
class FoodTitle;
class LoadRequest;
enum class FoodEnum : int;
enum class _MyTitleEnum : int;

/// The app object, which lives for the whole run. It switches rooms, and knows the language and the time of day.
class DontDestory : public PersistentSingleton<DontDestory> {
public:
    bool isDay = true;

    /// The room being left and the one being entered; after a switch, those of the last one.
    SceneNameType lastSceneName = kNoRoom;
    SceneNameType nextSceneName = kNoRoom;
    /// The rooms to go back to, the most recent last.
    std::vector<SceneNameType> sceneNameLayer;

    /// Changes rooms behind the loading screen: forward, or back when `inOrOut` is false. Back to `None` means to the
    /// previous room. Does nothing while the loading screen is up.
    void LoadSceneFakeAsync(SceneNameType next, bool inOrOut);
    /// Shows this room alone.
    void EnableScene(SceneNameType room);
    /// Goes to the hospital through the scene "Loading", which shows no loading screen.
    void AsyncLoad(SceneNameType nextName);

    /// The body-part targets of all characters, and the foods on show, for the drop tests to search.
    static std::map<_MyTitleEnum, std::vector<Ref<CharaVessel>>>& AllCharaVesselDic();
    static std::map<FoodEnum, std::vector<Ref<FoodTitle>>>& AllFoodTitleDic();

    /// Read once a run.
    static platform::Language MyLanguage();
    static bool Iszh() { return MyLanguage() == platform::Language::chinese; }
    static bool IsChina() { return false; }

    static float HalfScreenWidth_World();
    /// Whether an interface element lies under this pixel. Those with "IgnoreUI" in their name do not count.
    static bool IsPointerHitUI(Vec2 screenPosition);
    /// Lists all that lie there, front first.
    static void IsPointerHitUI(Vec2 screenPosition, std::vector<Ref<Object>>& hits);

    static void PlayClickSound();
    static Sprite Texture2D2Sprite(std::shared_ptr<Texture> texture) { return Sprite(std::move(texture)); }

    static void OpenMarket_Link(const std::string& link);
    static void OpenHuaweiMarket(const std::string& appID) { RateToOther(appID, "com.huawei.appmarket"); }
    /// Opens an app's store page. Only a phone can be told which store to use.
    static void RateToOther(const std::string& appPkg, const std::string& marketPkg);

private:
    void ShowLoading(bool inOrOut);
    void BeginSwitch(Ref<LoadRequest> request);
    void FinishSwitch(bool inOrOut);
    void AnnounceRoom(bool inOrOut);

    bool allowCloseLoading = false;
};
