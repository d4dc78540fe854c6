/*
 * Opens the gallery at several screen widths and in two languages, and measures where its buttons
 * and labels lie. The layout test taps the tabs in turn and collects the misplaced buttons of each
 * view as text, so that a failure names them. The lettering test launches the game anew for each
 * language and compares the heights of the tab labels.
 */
#include "services/gallery/gallery.h"

#include <gmock/gmock.h>

#include "engine/graphics/screen.h"
#include "engine/graphics/text.h"
#include "engine/ui/button.h"
#include "play/play_test.h"
#include "playtest/aim.h"

namespace {

/// The developers' gallery on screens from 4:3 to 20:9.
class GalleryLayout : public PlayTest, public testing::WithParamInterface<int> {
protected:
    GalleryLayout() {
        // The height stays at 1080 and only the width varies: 1440 gives 4:3 and 2400 gives 20:9.
        Launch({.screen = {GetParam(), 1080}});
        OpenGallery();
        WaitFrames(1);
    }

    /// Each shown button of the view that is cut by the screen's edge or lies over a tab.
    std::vector<std::string> Misplaced(const Ref<Object>& view, const std::vector<Ref<Button>>& tabs) const {
        const Rect screen{{0, 0}, {float(Screen::Width()), float(Screen::Height())}};
        std::vector<std::string> misplaced;
        for (const Ref<Button>& button : view->GetAllInChildren<Button>()) {
            const std::optional<Rect> area = Aim::VisibleArea(button->object);
            // A button with no visible area counts as cut too. Otherwise the part on the screen
            // must be as large as the whole: 100 by 50 with 10 beyond the edge leaves 4500 of
            // 5000.
            if (!area || area->Intersection(screen).Area() < area->Area()) {
                misplaced.push_back(button->object->Path() + " is cut");
            }
            for (const Ref<Button>& tab : tabs) {
                const std::optional<Rect> tabArea = Aim::VisibleArea(tab->object);
                // Areas that merely touch intersect in 0 and pass. A button over two tabs is
                // listed twice.
                if (area && tabArea && area->Intersection(*tabArea).Area() > 0) {
                    misplaced.push_back(button->object->Path() + " lies over " + tab->object->Name());
                }
            }
        }
        return misplaced;
    }
};

TEST_P(GalleryLayout, NoViewCoversATabOrRunsOffTheScreen) {
    const Ref<Gallery> gallery = Find<Gallery>();
    for (int index = 0; index < int(gallery->tabs.size()); ++index) {
        Tap(Target(gallery->tabs[index]->object->Path()));
        Wait(1);
        // The promotion's sample opens with its detail page, over the whole gallery.
        if (IsShown("CPDetail/Content/btnClose")) {
            Tap("CPDetail/Content/btnClose");
            Wait(1);
        }
        // Tabs and views are paired by index, so both lists must keep the same order.
        const Ref<Object> view = gallery->views[index];
        EXPECT_THAT(Misplaced(view, gallery->tabs), testing::IsEmpty()) << view->Name();
        if (const Ref<Object> gear = view->Find("btnSetting")) {
            Tap(Target(gear->Path()));
            WaitFrames(30);
            EXPECT_THAT(Misplaced(view, gallery->tabs), testing::IsEmpty()) << view->Name() << " with its menu open";
            // The second tap is there to close the menu before the next tab has its turn.
            Tap(Target(gear->Path()));
            WaitFrames(30);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, GalleryLayout, testing::Values(1440, 1920, 2400));

using GalleryTabs = PlayTest;

TEST_F(GalleryTabs, AreAllLetteredAtOneSizeInEitherLanguage) {
    // A label too long for its tab would be shrunk to fit, and stand out from the row in smaller letters.
    for (const platform::Language language : {platform::Language::english, platform::Language::chinese}) {
        Launch({.language = language});
        OpenGallery();
        WaitFrames(1);
        const std::vector<Ref<Button>>& tabs = Find<Gallery>()->tabs;
        // The first tab's label sets the measure for the row, so there must be at least one tab.
        // Against a height of 20, 20.4 passes and 19 fails.
        const float height = tabs.front()->object->Find("Label")->Get<Text>()->LocalBounds().Height();
        for (const Ref<Button>& tab : tabs) {
            const Ref<Text> label = tab->object->Find("Label")->Get<Text>();
            EXPECT_NEAR(label->LocalBounds().Height(), height, 0.5f) << label->text;
        }
    }
}

}  // namespace
