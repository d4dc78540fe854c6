/*
 * Fetches a promotion list and runs the icons made from it. FetchPromoList asks the server, has
 * PromoListData::Parse read the reply and, if wanted, fetches the shared overlay picture before it
 * sets `ready`. For each item the list's owner sets `Obj`, then calls Init to find the view's
 * parts and LoadData to start LoadIcon. That routine tries until ShowIcon has put the picture up
 * and made it answer taps.
 */
#include "services/promotion/promo_app_item.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "platform/host.h"
#include "services/promotion/web_fetch.h"

std::string TwelveHourClock(std::int64_t now) {
    // The second modulo brings times before zero into the day: -1 becomes 86399 and reads
    // "115959". Hour 0 is written as 12, so 0 reads "120000" and 45296 reads "123456".
    const std::int64_t second = ((now % 86400) + 86400) % 86400;
    const std::int64_t hour = second / 3600 % 12;
    return fmt::format("{:02}{:02}{:02}", hour == 0 ? 12 : hour, second / 60 % 60, second % 60);
}

std::optional<PromoListData> PromoListData::Parse(const std::string& json) {
    try {
        const nlohmann::json read = nlohmann::json::parse(json);
        if (!read.is_object()) return std::nullopt;
        PromoListData data{.baseUrl = read.value("baseUrl", ""), .more = read.value("more", "")};
        // A field of the wrong kind, or an entry that is no object, throws and discards the whole
        // list; a missing field only falls back to its default.
        for (const nlohmann::json& app : read.value("apps", nlohmann::json::array())) {
            data.apps.push_back({.icon = app.value("icon", ""), .link = app.value("link", "")});
        }
        return data;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// The strings are taken by value because the routine's frame has to keep them across its waits.
// The pointers are written after those waits, so what they point to must outlive the routine.
// `into` may be filled while `ready` stays false, so callers have to go by `ready`.
Routine FetchPromoList(PromoListStatics* statics, std::string host, std::string path, bool overlay,
                       std::shared_ptr<const PromoListData>* into, bool* ready) {
    statics->CACHE = TwelveHourClock(Engine::Host().device.Now());
    statics->PLATFORM = "android";
    if (host.empty()) co_return;
    const std::string query = fmt::format("{}?app_id={}&platform={}&_cache={}", path, Engine::Host().settings.appId,
                                          statics->PLATFORM, statics->CACHE);
    WebFetch list(platform::ServiceUrl(host, query));
    co_await Until([&list] { return list.Arrived(); });
    if (!list.Response().ok) co_return;
    std::optional<PromoListData> read = PromoListData::Parse(list.Response().bytes);
    if (!read) co_return;
    *into = std::make_shared<const PromoListData>(std::move(*read));
    if (overlay) {
        const std::string url = (*into)->baseUrl + (*into)->more;
        if (!IsWebAddress(url)) co_return;
        // Asked for at least once, even when an earlier list has it already.
        Sprite& sprite = statics->MoreAppSprite;
        // A failed try keeps the sprite of an earlier list and ends the loop. With no sprite yet
        // the loop goes on, and `ready` waits with it.
        do {
            WebFetch fetch(url);
            co_await Until([&fetch] { return fetch.Arrived(); });
            if (fetch.Response().ok) {
                if (Sprite made = SpriteFromBytes(fetch.Response().bytes)) sprite = std::move(made);
            }
        } while (!sprite);
    }
    *ready = true;
}

void PromoAppItem::Init() {
    if (!Obj) return;
    rectTransform = Obj->Get<RectTransform>();
    const Ref<Object> target = Obj->Child("target");
    iconImg = target->Get<UiImage>();
    iconBtn = target->Get<Button>();
    const Ref<Object> more = target->Child("moreapp");
    moreAppImg = more->Get<UiImage>();
    target->SetActive(false);
    more->SetActive(false);
    // Reads the parent, so the view must already sit in its list when Init runs.
    layoutGroup = Obj->Parent()->Get<LayoutGroup>();
}

void PromoAppItem::LoadData(Ref<Component> routineFactory) {
    if (!itemData || !routineFactory) return;
    IconCoroutine.Stop();
    // The routine gets its own share of the item, which therefore has to be owned by a shared_ptr;
    // shared_from_this throws otherwise.
    IconCoroutine = routineFactory->Run(LoadIcon(shared_from_this()));
}

void PromoAppItem::Dispose() {
    IconCoroutine.Stop();
    IconCoroutine = {};
}

Routine PromoAppItem::LoadIcon(std::shared_ptr<PromoAppItem> item) {
    // The item itself outlives each wait through the parameter, but its view may not, so `Obj` is
    // checked again after waiting.
    co_await NextFrame();
    const std::string url = item->serverData->baseUrl + item->itemData->icon;
    // Only a web address is ever asked for; the icon of any other stays hidden.
    if (!IsWebAddress(url)) co_return;
    while (!item->ifIconLoaded && item->Obj) {
        while (item->ifChristmas && item->FarBelow()) co_await NextFrame();
        // A reload may have taken the view away meanwhile.
        if (!item->Obj) co_return;
        if (item->ifShowMoreappIcon && item->overlay) {
            item->moreAppImg->sprite = *item->overlay;
            item->moreAppImg->SetNativeSize();
        }
        // The overlay lies inside the target that Init hid, so it appears only when ShowIcon turns
        // the target on.
        item->moreAppImg->object->SetActive(item->ifShowMoreappIcon);
        WebFetch fetch(url);
        co_await Until([&fetch] { return fetch.Arrived(); });
        if (!item->Obj) co_return;
        if (fetch.Response().ok) {
            if (Sprite icon = SpriteFromBytes(fetch.Response().bytes)) item->ShowIcon(std::move(icon));
        }
        co_await NextFrame();
    }
}

bool PromoAppItem::FarBelow() const {
    if (!rts_viewport || !Obj) return false;
    const Ref<Object> viewport = rts_viewport->object;
    const float spacing = layoutGroup ? std::abs(layoutGroup->pitch.y) - ICON_SIZE.y : 0;
    // World y grows upward, so far below means a smaller y. With the viewport at 500, a
    // `viewportSize` of 1000, a pitch of 235 and scales of 1, the threshold is 500 - 1000 - (215 +
    // 20) = -735: a view at -800 waits and one at -700 loads.
    const float threshold = viewport->Position().y - viewportSize * viewport->WorldScale().y -
                            (ICON_SIZE.y + std::abs(spacing)) * Obj->WorldScale().y;
    return Obj->Position().y < threshold;
}

void PromoAppItem::ShowIcon(Sprite icon) {
    iconImg->sprite = std::move(icon);
    iconImg->SetNativeSize();
    // Even places lean by 8 degrees and odd ones by -8; Christmas icons stay upright.
    const float lean = leans && !ifChristmas ? (index % 2 == 0 ? SCALE_RANGE.z : -SCALE_RANGE.z) : 0;
    iconImg->object->SetLocalAngle(lean);
    iconImg->object->SetActive(true);
    // Held weakly, so the view does not keep the item alive and a tap after the item is gone does
    // nothing.
    iconBtn->onClick.Add(Obj, [self = weak_from_this()] {
        if (const std::shared_ptr<PromoAppItem> item = self.lock()) item->BtnClickHandle();
    });
    ifIconLoaded = true;
}

void PromoAppItem::BtnClickHandle() {
    if (itemData && onTap) onTap(*this);
}
