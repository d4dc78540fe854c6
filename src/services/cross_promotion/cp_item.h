#pragma once

#include <string>
#include <vector>

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "services/cross_promotion/cp_config.h"
#include "services/cross_promotion/cp_manager.h"

class UiImage;

/// One of our apps on a promotion page: its icon, and a tap that leads a grown-up to its store page.
class CPItem : public Component {
public:
    std::string link, iconUrl;
    Ref<UiImage> icon;
    bool isStartPageItem = false;
    bool started = false;
    /// Its icon has been asked for.
    bool handled = false;
    CPManager::IconItem* iconItem = nullptr;

    /// A tile under `parent` for each app of `games` that has a link, in order; the number made.
    static int MakeTiles(const Template& tile, const Ref<Object>& parent, const std::vector<Config::GameItem>& games,
                         bool isStart);
    /// Binds the tile to an app and shows it. A tile of the detail page waits for its icon until it has been
    /// scrolled near the window.
    void SetInfo(const std::string& link, const std::string& iconUrl, bool isStart);
    /// Counted from 1 among its siblings.
    int Position() const;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void AskIcon();
    Routine AskIconWhenNear();
    void Tapped();
};
