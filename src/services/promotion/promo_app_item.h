#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"

class Button;
class LayoutGroup;
class RectTransform;
class UiImage;

/// What the promotion lists' server says: which of our other games to show, and where their pictures lie.
struct PromoListData {
    struct app {
        std::string icon;  ///< From `baseUrl`.
        std::string link;  ///< The store's page, opened as it stands.
    };

    std::string baseUrl;
    std::vector<app> apps;
    std::string more;  ///< The picture laid over every icon, from `baseUrl`.

    /// Fields that are missing are empty; none when the text is no such object.
    static std::optional<PromoListData> Parse(const std::string& json);
};

/// The time of day on a twelve-hour clock, as "hhmmss": the lists' servers take it to tell one question from the
/// next.
std::string TwelveHourClock(std::int64_t now);

/// What every list of one kind keeps for the run.
struct PromoListStatics {
    std::string CACHE, PLATFORM;
    /// The picture laid over every icon.
    Sprite MoreAppSprite;
    /// Runs the icons' routines.
    Ref<Component> routineFactory;
};

/// Asks the build's `host` (none when empty) at `path` which games to show, then, with `overlay`, for the picture
/// laid over their icons, at once and again until it comes. `ready` tells whether the lists may be made.
Routine FetchPromoList(PromoListStatics* statics, std::string host, std::string path, bool overlay,
                       std::shared_ptr<const PromoListData>* into, bool* ready);

/// One game shown in a promotion list. Its view hides until the icon has come; the icon is asked for again a frame
/// after each failure, for as long as the list is there.
class PromoAppItem : public std::enable_shared_from_this<PromoAppItem> {
public:
    static constexpr Vec2 ICON_SIZE{215, 215};
    /// The turn of a leaning icon, in degrees about z.
    static constexpr Vec3 SCALE_RANGE{0, 0, 8};

    Ref<Object> Obj;
    Ref<RectTransform> rectTransform;
    std::shared_ptr<const PromoListData> serverData;
    std::optional<PromoListData::app> itemData;
    int index = 0;
    bool ifChristmas = false;
    bool ifShowMoreappIcon = false;
    /// How far below the Christmas list's window icons are still fetched.
    float viewportSize = 0;
    Ref<RectTransform> rts_viewport;
    bool ifIconLoaded = false;
    Ref<UiImage> iconImg;
    Ref<Button> iconBtn;
    Ref<UiImage> moreAppImg;
    Ref<LayoutGroup> layoutGroup;
    RoutineHandle IconCoroutine;

    /// Whether icons lean left and right by turns.
    bool leans = false;
    /// The picture for the overlay, shared by every item of its kind of list.
    const Sprite* overlay = nullptr;
    /// What a tap on the icon does.
    std::function<void(PromoAppItem&)> onTap;

    /// Finds the icon and overlay in the view, and hides both.
    void Init();
    /// Starts fetching the icon on `routineFactory`, in place of a fetch already under way.
    void LoadData(Ref<Component> routineFactory);
    void Dispose();
    /// A tap on the icon: `onTap`, for an item that shows a game.
    void BtnClickHandle();

private:
    static Routine LoadIcon(std::shared_ptr<PromoAppItem> item);
    /// Whether the view lies more than a row below the Christmas list's window.
    bool FarBelow() const;
    void ShowIcon(Sprite icon);
};
