#include <set>

#include "core/app/loading_page.h"
#include "engine/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "play/play_test.h"
#include "playtest/aim.h"

namespace {

using LoadingTips = PlayTest;

/// What one loading screen showed: its words, and the picture beside them.
using Shown = std::pair<std::string, std::string>;

// Each ride between rooms shows a tip of the game's language, its picture with its own words, and the words stand
// whole on their ribbon at their full size, on the squarest screen too. Ride after ride, every tip comes up.
TEST_F(LoadingTips, EveryRideShowsATipOfTheLanguageWholeOnItsRibbon) {
    for (const platform::Language language : {platform::Language::english, platform::Language::chinese}) {
        SCOPED_TRACE(language == platform::Language::chinese ? "zh" : "en");
        Launch({.screen = {1024, 768}, .language = language});
        Enter("DarkMagic");

        std::set<Shown> seen;
        std::set<Shown> tips;
        WatchFrames([&] {
            const Ref<LoadingZi> hint = Scene::FindFirst<LoadingZi>();
            if (!hint || !hint->object->IsShown()) return;
            const Shown shown{hint->caption->text, std::string(hint->Get<UiImage>()->sprite.Id())};
            if (!seen.insert(shown).second) return;
            const Ref<Text> words = hint->caption;
            const Vec2 box = words->Get<RectTransform>()->Size();
            EXPECT_LE(words->PreferredSize().x, box.x) << shown.first << " is squeezed";
            const std::optional<Rect> ribbon = Aim::VisibleArea(words->object->Parent()->Child("Ribbon"));
            const std::optional<Rect> written = Aim::VisibleArea(words->object);
            ASSERT_TRUE(ribbon && written);
            EXPECT_TRUE(ribbon->Contains(written->min) && ribbon->Contains(written->max)) << shown.first;
            for (const LoadingHint& tip : language == platform::Language::chinese ? hint->hint_zh : hint->hint_en)
                tips.insert({tip.words, std::string(tip.picture.Id())});
        });
        for (int ride = 0; ride < 40 && (tips.empty() || seen.size() < tips.size()); ++ride)
            Enter(ride % 2 == 0 ? "WuGuan" : "DarkMagic");
        WatchFrames({});

        EXPECT_EQ(tips.size(), 5);
        EXPECT_EQ(seen, tips) << "only the language's own tips, each with its picture, and all of them";
    }
}

}  // namespace
