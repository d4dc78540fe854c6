/*
 * Works the gear's menu: the gear toggles a column of buttons, a press outside closes it, and the
 * buttons lead to pages that are made once and reused. What differs between the two families of
 * games comes from the virtual Resources, so both share all the other code. Contact and the
 * privacy policy on the web pass through the same parental gate, while the built-in privacy page
 * opens without it.
 */
#include "services/parents/settings_menu.h"

#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_image.h"
#include "platform/host.h"
#include "services/adverts/advert_consent.h"
#include "services/cross_promotion/cp_config.h"
#include "services/parents/for_parents.h"
#include "services/parents/parent_verify.h"

REGISTER(SettingUI);
REGISTER(LumoSettingUI);

namespace {

// The walk up the parents starts with the object itself, so an object counts as within itself; a
// null object gives false.
bool IsWithin(Ref<Object> object, Ref<Object> ancestor) {
    for (; object; object = object->Parent()) {
        if (object == ancestor) return true;
    }
    return false;
}

}  // namespace

std::string EscapeForUri(std::string_view text) {
    // The percent sign is not among these, so it becomes "%25"; text that is escaped already would
    // be escaped twice.
    constexpr std::string_view kKept =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~:/?#[]@!$&'()*+,;=";
    std::string escaped;
    for (const char c : text) {
        if (kKept.find(c) != kKept.npos) {
            escaped += c;
        } else {
            // The cast keeps a byte above 0x7F from being formatted as a negative number: the two
            // bytes of "é" give "%C3%A9".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

void SettingUI::Describe(Fields& fields) {
    FIELDS(expandDirection, btnSetting, btnContact, btnPrivacy, btnOption, menuObj);
}

void SettingUI::Check(Problems& problems) const {
    problems.Require(btnSetting && btnContact && btnPrivacy && btnOption && menuObj,
                     "needs btnSetting, btnContact, btnPrivacy, btnOption and menuObj");
}

SettingUI::Twin SettingUI::Resources() const {
    return {"cp/forParents", "cp/parentVerify", "cp/privacy", "/privacy/vexa-privacy.html#app=", true, true};
}

SettingUI::Twin LumoSettingUI::Resources() const {
    return {"lumo/forParents", "cp/parentVerify", "cp/privacy", "/privacy/lumo-privacy.html#app=", false, false};
}

void SettingUI::LogEvent(std::string_view name) const {
    if (Resources().countsTaps) CPNSData::LogEvent(name);
}

void SettingUI::Start() {
    if (Resources().logsProductName) LogDebug("{}", Engine::Host().settings.productName);
    btnSetting->onClick.Add(this, [this] {
        LogEvent("设置按钮的点击次数");
        ToggleMenu();
    });
    btnContact->onClick.Add(this, [this] {
        LogEvent("联系我们按钮的点击次数");
        ShowContact();
    });
    btnPrivacy->onClick.Add(this, [this] {
        LogEvent("隐私政策按钮的点击次数");
        ShowPrivacy();
    });
    btnOption->onClick.Add(this, [this] {
        LogEvent("隐私选项按钮的点击次数");
        UMPController::Instance()->ShowPrivacyOptionsForm();
    });
    // Measured before ChangeDirection moves the column by it. A column made at (0, -60) gives 60,
    // and pointing left it then sets out from (-60, 0).
    menuReach_ = menuObj->LocalPosition().xy().Length();
    ChangeDirection(expandDirection);
}

void SettingUI::ChangeDirection(ExpandDirection direction) {
    expandDirection = direction;
    // The column sets out from the gear's side that it points to, as far from the gear's middle every way.
    Vec2 way{0, -1};
    // The column is made pointing down, so the angle is the turn that takes (0, -1) to the chosen
    // way: 90 degrees counter-clockwise lead to (1, 0).
    float angle = 0;
    switch (direction) {
        case ExpandDirection::Up:
            way = {0, 1};
            angle = 180;
            break;
        case ExpandDirection::Down: break;
        case ExpandDirection::Left:
            way = {-1, 0};
            angle = -90;
            break;
        case ExpandDirection::Right:
            way = {1, 0};
            angle = 90;
            break;
    }
    menuObj->SetLocalAngle(angle);
    menuObj->SetLocalXY(way * menuReach_);
    // Each button turns back by the column's angle, so that its picture stays upright.
    for (const Ref<Object>& child : menuObj->ChildList()) child->SetLocalAngle(-menuObj->LocalAngle());
}

bool SettingUI::MenuShown() const {
    return menuObj->IsActive();
}

void SettingUI::ToggleMenu() {
    if (!MenuShown()) {
        // Settled at each opening and before FitMenu, which measures by the buttons that are
        // active.
        SetActive(btnOption->object, UMPController::Instance()->PrivacyOptionRequired());
        FitMenu();
    }
    menuObj->SetActive(!MenuShown());
}

void SettingUI::FitMenu() {
    const Ref<RectTransform> column = menuObj->Get<RectTransform>();
    const Ref<UiImage> picture = menuObj->Get<UiImage>();
    // A column without a rectangle or a picture keeps its size.
    if (!column || !picture) return;
    float lowest = 0, lowestShown = 0;
    for (const Ref<Object>& button : menuObj->ChildList()) {
        lowest = std::min(lowest, button->LocalPosition().y);
        if (button->IsActive()) lowestShown = std::min(lowestShown, button->LocalPosition().y);
    }
    const Vec2 drawn = picture->sprite.Size() * Sprite::kPixelsPerUnit;
    // With a picture 400 high and buttons at -50, -150 and -250, the last one hidden, the height
    // becomes 400 - (-150 + 250) = 300. Reckoning from the picture's size, not from the column's
    // present one, keeps repeated openings from shrinking it further.
    column->SetSizeDelta({drawn.x, drawn.y - (lowestShown - lowest)});
}

void SettingUI::Update() {
    if (!MenuShown() || !Input::PointerDown()) return;
    // The gear is not outside: its own tap closes the menu, and must not find it closed already.
    for (const Ref<UiImage>& hit : Ui::Raycast(Input::PointerPosition())) {
        if (IsWithin(hit->object, menuObj) || IsWithin(hit->object, btnSetting->object)) return;
    }
    menuObj->SetActive(false);
}

Ref<Object> SettingUI::Page(Ref<Object>& page, std::string_view path) {
    // `page` refers to one of the menu's members, so the object made here is found there the next
    // time.
    if (!page) page = Instantiate(Template::Load(std::string(path)), object->Parent());
    // A reused page moves behind all its siblings in the order, past those made since it was last
    // shown.
    page->SetSiblingIndex(int(page->Parent()->ChildList().size()) - 1);
    return page;
}

void SettingUI::ShowContact() {
    menuObj->SetActive(false);
    Page(gate, Resources().gate)->Get<ParentVerify>()->Show({this, [this](bool passed) {
                                                                 // The way back from the gate reports false and
                                                                 // leaves the menu closed with no page opened.
                                                                 if (!passed) return;
                                                                 Page(contactView, Resources().parentsPage);
                                                                 contactView->Get<ForParents>()->Show();
                                                             }});
}

std::string SettingUI::PrivacyAddress() const {
    const platform::BuildSettings& settings = Engine::Host().settings;
    // The empty address is the sign for ShowPrivacy to open the built-in page.
    if (settings.privacyHost.empty()) return {};
    // The product name ends the address in escaped form: "My Game" gives "#app=My%20Game".
    return fmt::format("https://{}{}{}", settings.privacyHost, Resources().privacyPath,
                       EscapeForUri(settings.productName));
}

void SettingUI::ShowPrivacy() {
    menuObj->SetActive(false);
    const std::string address = PrivacyAddress();
    const auto ourOwnPage = [this] { Page(privacyView, Resources().privacyPage)->SetActive(true); };
    if (address.empty()) return ourOwnPage();
    // The web page leaves the game, so a grown-up is asked first.
    Page(gate, Resources().gate)->Get<ParentVerify>()->Show({this, [address, ourOwnPage](bool passed) {
                                                                 // After a wrong turn back nothing opens; the
                                                                 // built-in page steps in only when a grown-up has
                                                                 // passed and the device reports that it could not
                                                                 // open the address.
                                                                 if (passed && !Engine::Host().device.OpenUrl(address))
                                                                     ourOwnPage();
                                                             }});
}
