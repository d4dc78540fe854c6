/*
 * Fills the page of apps from the shared configuration and slides it into view. Start binds the
 * buttons, icons and tiles once, so the configuration must be filled and a manager must exist
 * before it runs. OnEnable fits the panel to the screen's shape, and Show plays the entrance each
 * time the page is opened. Icons come from the manager's shared items and may arrive long after
 * the tiles are made.
 */
#include "services/cross_promotion/cp_detail.h"

#include <algorithm>

#include "core/sound/sound.h"
#include "core/sound/sounds/interface.h"
#include "core/sound/sounds/shared.h"
#include "engine/graphics/screen.h"
#include "engine/tween/local_axis_moves.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "services/cross_promotion/cp_config.h"
#include "services/cross_promotion/cp_item.h"

REGISTER(CPDetail);

namespace {

constexpr float kEntranceSeconds = 0.5f;
/// Where the panel comes to rest, a little above the middle.
constexpr float kRestingY = 19;

}  // namespace

void CPDetail::Describe(Fields& fields) {
    FIELDS(btnClose, newGameItem, featuredGameItem, itemTpl, listContainer, content);
}

void CPDetail::Check(Problems& problems) const {
    problems.Require(btnClose && newGameItem && featuredGameItem && itemTpl && listContainer && content,
                     "needs btnClose, newGameItem, featuredGameItem, itemTpl, listContainer and content");
}

// From 4:3 to 16:9 the panel reaches further up and down; beyond 16:9 it keeps to 0.05 and 0.95.
Rect CPDetail::Band(float ratio) {
    // The slope below reaches these same shares at 1.33 + 0.44 = 1.77, so the panel does not jump
    // in size there.
    if (ratio >= 1.77f) return {{0.5f, 0.05f}, {0.5f, 0.95f}};
    // A ratio of 1.55 gives t = 0.5 and a band from 0.075 to 0.925; below 1.33 the clamp holds it
    // at 0.1 to 0.9.
    const float t = std::clamp((ratio - 1.33f) / 0.44f, 0.f, 1.f);
    return {{0.5f, 0.1f - 0.05f * t}, {0.5f, 0.9f + 0.05f * t}};
}

void CPDetail::OnEnable() {
    const Vec2 screen = Screen::Size();
    content->anchor.shares = Band(screen.x / screen.y);
}

void CPDetail::Start() {
    btnClose->onClick.Add(this, [this] {
        PlaySound(Sound::closeConfirm);
        object->SetActive(false);
    });
    const Config::ConfigData& config = CPNSData::config().config;
    // The link is read from the shared configuration at the tap, so nothing here keeps a reference
    // to the local `config`.
    newGameItem->onClick.Add(this, [] {
        CPNSData::LogEvent("更新位置的点击次数");
        CPManager::Instance()->OpenStoreLink(CPNSData::config().config.newGame.link);
    });
    featuredGameItem->onClick.Add(this, [] {
        CPNSData::LogEvent("热门推荐的点击次数");
        CPManager::Instance()->OpenStoreLink(CPNSData::config().config.feature.link);
    });
    // An app with nowhere to go has no tile.
    newGameItem->object->SetActive(!config.newGame.link.empty());
    featuredGameItem->object->SetActive(!config.feature.link.empty());
    CPManager& manager = *CPManager::Instance();
    newIconItem = &manager.AppendIcon(config.newGame.icon);
    ShowIcon(newGameItem, *newIconItem);
    featureIconItem = &manager.AppendIcon(config.feature.icon);
    ShowIcon(featuredGameItem, *featureIconItem);
    // The tiles must be made first: FitList needs their number and measures the first child.
    FitList(CPItem::MakeTiles(itemTpl, listContainer, config.detailList, false));
}

// The band's content is as long as its tiles, with as much room before the first and after the last as between two,
// and starts at the band's left end.
void CPDetail::FitList(int tiles) {
    const Ref<RectTransform> list = listContainer->Get<RectTransform>();
    const float window = listContainer->Parent()->Get<RectTransform>()->Size().x;
    const float pitch = listContainer->Get<LayoutGroup>()->pitch.x;
    // The pitch less a tile's width is the space between two tiles; with no tiles there may be no
    // child to measure.
    const float gap = tiles > 0 ? pitch - listContainer->ChildList().front()->Get<RectTransform>()->Size().x : 0;
    // Five tiles 200 wide at a pitch of 220 leave a gap of 20 and need 5 * 220 + 20 = 1120. A list
    // shorter than the window is widened to fill it.
    const float width = std::max(window, float(tiles) * pitch + gap);
    list->SetSizeDelta({width, list->Size().y});
    // Half the excess width brings the left ends together: 1120 in a window of 800 moves the list
    // right by 160.
    list->SetAnchoredPosition({(width - window) / 2, 0});
}

void CPDetail::ShowIcon(Ref<Button> button, CPManager::IconItem& item) {
    const Ref<UiImage> image = button->object->ChildList().front()->Get<UiImage>();
    // Holding `item` by reference works because the manager owns it through a pointer in `icons`
    // and does not remove it.
    item.WhenLoaded({this, [image, &item] { image->sprite = item.sprite; }});
}

void CPDetail::Show() {
    object->SetActive(true);
    PlaySound(Sound::openConfirm);
    // The close button stays hidden until the slide completes, so the panel cannot be closed with
    // it halfway.
    btnClose->object->SetActive(false);
    const float halfScreen = object->Get<RectTransform>()->Size().y / 2;
    content->object->SetLocalY(-halfScreen);
    entrance.Replace(MoveLocalY(content->object, kRestingY, kEntranceSeconds)).OnComplete(this, [this] {
        btnClose->object->SetActive(true);
    });
}
