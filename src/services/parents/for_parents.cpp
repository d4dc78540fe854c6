/*
 * Small components for the grown-ups' pages, which settle what they show from the build's
 * settings, the device's language or their own fields as they wake or start. The link buttons and
 * the row that holds them both rest on LinkButton::Address, where an empty string means that there
 * is nowhere to go.
 */
#include "services/parents/for_parents.h"

#include <algorithm>

#include "engine/graphics/sprite_renderer.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "platform/host.h"
#include "services/native/vexa_utils.h"

REGISTER(ForParents);
REGISTER(LumoForParents);
REGISTER(LinkButton);
REGISTER(LinksRowFold);
REGISTER(ZhOnly);
REGISTER(ExLocale);

void ForParents::Describe(Fields& fields) {
    FIELDS(btnHome);
}

void ForParents::Start() {
    btnHome->onClick.Add(this, [this] { object->SetActive(false); });
}

void ForParents::Show() {
    object->SetActive(true);
}

void LinkButton::Describe(Fields& fields) {
    FIELDS(link, host);
}

std::string LinkButton::Address() const {
    const platform::BuildSettings& settings = Engine::Host().settings;
    std::string address = link;
    if (!host.empty()) {
        const std::string& named = settings.Host(host);
        // With a host key set, both parts are needed: a key without a host in the settings, or
        // without a link, gives an empty address.
        address = named.empty() || link.empty() ? "" : "https://" + named + link;
    }
    if (address.empty() || object->name != "btnPrivacy") return address;
    std::string name = settings.productName;
    // Only spaces are escaped: "My Big Game" becomes "My%20Big%20Game". The search resumes at the
    // percent sign just written and so moves on to the next space.
    for (size_t at = 0; (at = name.find(' ', at)) != name.npos;) name.replace(at, 1, "%20");
    return address + name;
}

void LinkButton::Start() {
    if (Address().empty()) return object->SetActive(false);
    Get<Button>()->onClick.Add(this, [this] { VexaUtils::OpenLink(Address()); });
}

void LinksRowFold::Describe(Fields& fields) {
    FIELDS(links, words, fold);
}

void LinksRowFold::Check(Problems& problems) const {
    problems.Require(links && words, "needs links and words");
}

void LinksRowFold::Start() {
    // Asks for the address, not whether the button is active, so the result is the same whether or
    // not the button's own Start has hidden it yet.
    const auto leads = [](const Ref<Object>& button) {
        const Ref<LinkButton> link = button->Get<LinkButton>();
        return link && !link->Address().empty();
    };
    if (std::ranges::any_of(links->ChildList(), leads)) return;
    links->SetActive(false);
    // The shift is relative: words at (0, 40) with a fold of (0, -30) end at (0, 10).
    words->SetLocalXY(words->LocalPosition().xy() + fold);
}

void ZhOnly::Awake() {
    if (Engine::Host().device.language != platform::Language::chinese) object->SetActive(false);
}

void ExLocale::Describe(Fields& fields) {
    FIELDS(enSp);
}

void ExLocale::Awake() {
    if (const Ref<UiImage> image = Get<UiImage>()) {
        image->sprite = enSp;
        image->SetNativeSize();
    } else if (const Ref<SpriteRenderer> renderer = Get<SpriteRenderer>()) {
        renderer->sprite = enSp;
    }
}
