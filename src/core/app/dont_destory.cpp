/*
 * Provides the app object's static helpers for the drop-target lists, the language, touches on the
 * interface, click sounds and store links. The lists and the language are kept in objects obtained
 * through PerRun, while the other helpers mostly pass the call on to the scene, interface or
 * native services.
 */
#include "core/app/dont_destory.h"

#include "core/camera/scene_property.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/interface.h"
#include "engine/base/random.h"
#include "engine/runtime.h"
#include "engine/ui/ui.h"
#include "platform/host.h"
#include "services/native/vexa_utils.h"

namespace {

struct Registries {
    std::map<_MyTitleEnum, std::vector<Ref<CharaVessel>>> bodyParts;
    std::map<FoodEnum, std::vector<Ref<FoodTitle>>> foods;
};

struct LanguageAtLaunch {
    // Read when the object is created, so a later change of the device's language does not show in
    // MyLanguage.
    platform::Language language = Engine::Host().device.language;
};

}  // namespace

std::map<_MyTitleEnum, std::vector<Ref<CharaVessel>>>& DontDestory::AllCharaVesselDic() {
    // Returns the shared map itself, so what a caller adds or removes is seen by every other user.
    return PerRun<Registries>().bodyParts;
}

std::map<FoodEnum, std::vector<Ref<FoodTitle>>>& DontDestory::AllFoodTitleDic() {
    return PerRun<Registries>().foods;
}

platform::Language DontDestory::MyLanguage() {
    return PerRun<LanguageAtLaunch>().language;
}

float DontDestory::HalfScreenWidth_World() {
    return SceneProperty::Instance()->HalfScreenWidth_World();
}

bool DontDestory::IsPointerHitUI(Vec2 screenPosition) {
    return Ui::KeepsTouch(screenPosition);
}

void DontDestory::IsPointerHitUI(Vec2 screenPosition, std::vector<Ref<Object>>& hits) {
    // Hits from an earlier call are dropped, so a caller can reuse one vector.
    hits.clear();
    for (const Ref<UiImage>& image : Ui::Raycast(screenPosition)) hits.push_back(image->object);
}

void DontDestory::PlayClickSound() {
    PlaySound(Random::Pick(std::array{Sound::click1, Sound::click2, Sound::click3, Sound::click4}));
}

void DontDestory::OpenMarket_Link(const std::string& link) {
    // The services' one way out, which says so on a desktop that has no store.
    VexaUtils::OpenLink(link);
}

void DontDestory::RateToOther(const std::string& appPkg, const std::string& /*marketPkg*/) {
    OpenMarket_Link("market://details?id=" + appPkg);
}
