/*
 * Shows and hides a hint overlay made of a dark mask and a scroll. Show and Hide both end in
 * LToHint::ShowHint, which handles the mask, the camera and the tray and leaves the choice of
 * scroll to HintReel. The canClick flag ties the calls together: closing clears it, and the end of
 * the roll-up tween sets it again.
 */
#include "quest/hint_overlay.h"

#include "characters/tray/tray.h"
#include "core/camera/move_cam.h"
#include "core/my_event.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/shared_tools.h"
#include "engine/content/require_fields.h"
#include "engine/tween/grow_and_shrink.h"
#include "engine/ui/ui.h"

REGISTER(HintReel);
REGISTER(LToHint);

namespace {

constexpr float kTrayCloseSeconds = 0.2f, kUnrollSeconds = 0.4f, kRollUpSeconds = 0.2f;

}  // namespace

void HintReel::Describe(Fields& fields) {
    FIELDS(panel_Yellow, panel_Brown);
}

void HintReel::Check(Problems& problems) const {
    REQUIRE_FIELDS(panel_Yellow, panel_Brown);
}

void HintReel::ResetAll() {
    panel_Yellow->SetActive(false);
    panel_Brown->SetActive(false);
    for (const Ref<Object>& hint : panel_Brown->Children()) hint->SetActive(false);
}

void HintReel::ShowHint(std::string_view hintName) {
    ResetAll();
    // The picture is looked up by name among the brown scroll's children; an empty name skips the
    // search and ends at the yellow scroll.
    const Ref<Object> picture = hintName.empty() ? nullptr : panel_Brown->Child(hintName);
    (picture ? panel_Brown : panel_Yellow)->SetActive(true);
    if (picture) picture->SetActive(true);
}

Ref<LToHint> LToHint::Instance() {
    if (const Ref<Object> found = Scene::Find("GlobalHint"); found && found->Get<LToHint>())
        return found->Get<LToHint>();
    return Object::Create("GlobalHint")->Add<LToHint>();
}

void LToHint::Describe(Fields& fields) {
    FIELDS(darkMask_Img, hintRoll, close_Btn);
}

void LToHint::Check(Problems& problems) const {
    REQUIRE_FIELDS(darkMask_Img, hintRoll, close_Btn);
}

void LToHint::Start() {
    if (!isInit) Init();
}

void LToHint::Init() {
    isInit = true;
    // Taken before ShowHint can tint the mask, so it holds the colour to go back to.
    startDarkMaskColor = darkMask_Img->color;
    // The mask swallows taps, so nothing behind it answers.
    if (const auto button = darkMask_Img->Get<Button>()) button->onClick.Add(this, [] {});
    close_Btn->onClick.Add(this, [] { PlaySound(Sound::returnLastStep); });
    close_Btn->onClick.Add(this, &LToHint::Hide);
    MyEvent::Instance()->startLoadingScene.Add(this, &LToHint::Hide);
}

void LToHint::Show(const PanelArgs& args) {
    // The pointer form of any_cast gives null for an argument of another type, a const char*
    // included, and the hint then counts as unnamed.
    const std::string* name = args.empty() ? nullptr : std::any_cast<std::string>(&args[0]);
    ShowHint(true, name ? *name : "");
}

void LToHint::Hide() {
    // A room change calls this whether or not a hint is up; with the mask hidden there is nothing
    // to close.
    if (!darkMask_Img->object->IsActive()) return;
    ShowHint(false, "");
}

void LToHint::ShowHint(bool isShow, std::string_view hintName, std::optional<Color> color) {
    if (!canClick) return;
    if (!isInit) Init();
    reelScale_.Kill();
    const Ref<Object> reel = hintRoll->object;
    MoveCam::Instance()->SetCanUse(!isShow);
    if (isShow) {
        BanShi::Instance()->CloseBanShi(kTrayCloseSeconds, 0);
        darkMask_Img->object->SetActive(true);
        darkMask_Img->color = color.value_or(startDarkMaskColor);
        hintRoll->ShowHint(hintName);
        reel->SetActive(true);
        reel->SetLocalScale(0);
        reelScale_.Replace(GrowIn(reel, kUnrollSeconds).Ease(OutBack));
        return;
    }
    // While the scroll rolls up, further calls return at the top of this method, so they cannot
    // cut short the tween whose end hides the mask and sets canClick again.
    canClick = false;
    reelScale_.Replace(ShrinkAway(reel, kRollUpSeconds)).OnComplete(this, [this, reel] {
        darkMask_Img->object->SetActive(false);
        reel->SetActive(false);
        darkMask_Img->color = startDarkMaskColor;
        canClick = true;
    });
}
