#include "services/cross_promotion/cp_item.h"

#include <fmt/core.h>

#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "services/cross_promotion/cp_config.h"

REGISTER(CPItem);

namespace {

/// Tiles of the detail page further right than this, from the list's window, wait for their icons.
constexpr float kFarRight = 1500;
/// Only the first tiles of the detail page are counted.
constexpr int kCountedDetailTiles = 7;

}  // namespace

void CPItem::Describe(Fields& fields) {
    FIELDS(icon);
}

void CPItem::Check(Problems& problems) const {
    problems.Require(icon && object->Get<Button>(), "needs an icon and a Button");
}

void CPItem::Start() {
    object->Get<Button>()->onClick.Add(this, &CPItem::Tapped);
    started = true;
}

int CPItem::MakeTiles(const Template& tile, const Ref<Object>& parent, const std::vector<Config::GameItem>& games,
                      bool isStart) {
    int made = 0;
    for (const Config::GameItem& game : games) {
        if (game.link.empty()) continue;  // An app with nowhere to go has no tile.
        Instantiate(tile, parent)->Get<CPItem>()->SetInfo(game.link, game.icon, isStart);
        ++made;
    }
    return made;
}

void CPItem::SetInfo(const std::string& appLink, const std::string& appIcon, bool isStart) {
    link = appLink;
    iconUrl = appIcon;
    isStartPageItem = isStart;
    object->SetActive(true);
    if (isStartPageItem) {
        AskIcon();
    } else {
        RunEvenHidden(AskIconWhenNear());
    }
}

Routine CPItem::AskIconWhenNear() {
    co_await Until([this] { return started; });
    co_await NextFrame();  // The list places its tiles at the end of a frame; until then every tile is at its middle.
    while (object->LocalPosition().x + object->Parent()->LocalPosition().x > kFarRight) co_await NextFrame();
    AskIcon();
}

void CPItem::AskIcon() {
    if (std::exchange(handled, true)) return;
    iconItem = &CPManager::Instance()->AppendIcon(iconUrl);
    iconItem->WhenLoaded({this, [this] { icon->sprite = iconItem->sprite; }});
}

int CPItem::Position() const {
    return object->SiblingIndex() + 1;
}

void CPItem::Tapped() {
    const int position = Position();
    if (isStartPageItem) {
        CPNSData::LogEvent(fmt::format("外推荐{}位置的点击次数", position));
    } else if (position <= kCountedDetailTiles) {
        CPNSData::LogEvent(fmt::format("内推荐{}位置的点击次数", position));
    }
    CPManager::Instance()->OpenStoreLink(link);
}
