#include "engine/graphics/sprite_stamp.h"

#include <numbers>

#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture.h"
#include "support/engine_test.h"

namespace {

constexpr Pixel kSolid{200, 40, 90, 255};

class SpriteStampTest : public EngineTest {
protected:
    /// A renderer at (5, 1) showing a picture of 2 by 2 units with its pivot at its foot.
    Ref<SpriteRenderer> Candy(Image image = Image(200, 200, kSolid)) {
        const Ref<Object> object = Build("{sprite: white}");
        object->SetXY({5, 1});
        const Ref<SpriteRenderer> renderer = object->Get<SpriteRenderer>();
        picture = std::make_shared<Texture>(std::move(image));
        renderer->sprite = Sprite(picture, {0.5f, 0});
        return renderer;
    }

    std::shared_ptr<Texture> picture;
};

constexpr float kOneBite = std::numbers::pi_v<float> * 0.35f * 0.35f / 4;

TEST_F(SpriteStampTest, BitesAddUpUntilAResetMakesThePictureWholeAgain) {
    const Ref<SpriteRenderer> candy = Candy();
    HW_SpriteStamp stamp(candy);
    // The picture is shown from its middle, as the bitten copies will be.
    EXPECT_EQ(candy->sprite.Bounds(), Rect::Around({}, {2, 2}));
    EXPECT_EQ(candy->sprite.GetTexture(), picture.get());
    EXPECT_FALSE(stamp.IsBitten());
    EXPECT_EQ(stamp.GetStampProgress(), 1);

    stamp.StampAtPos({5, 1});
    stamp.StampAtPos({5.5f, 0.5f});
    EXPECT_TRUE(stamp.IsBitten());
    EXPECT_EQ(candy->sprite.Bounds(), Rect::Around({}, {2, 2}));
    EXPECT_NEAR(stamp.GetStampProgress(), 1 - 2 * kOneBite, 0.005f);
    EXPECT_FALSE(IsSolidAt(*candy, {5, 1}));
    EXPECT_FALSE(IsSolidAt(*candy, {5.5f, 0.5f}));
    EXPECT_TRUE(IsSolidAt(*candy, {5.4f, 1.4f}));
    // Biting the same place again takes nothing more.
    const float left = stamp.GetStampProgress();
    stamp.StampAtPos({5, 1});
    EXPECT_EQ(stamp.GetStampProgress(), left);
    // Another prop that shows the same picture keeps it whole.
    EXPECT_NE(candy->sprite.GetTexture(), picture.get());
    EXPECT_EQ(picture->Pixels().At(100, 100), kSolid);

    stamp.ResetStamp();
    EXPECT_EQ(candy->sprite.GetTexture(), picture.get());
    EXPECT_EQ(stamp.GetStampProgress(), 1);
    stamp.StampAtPos({4.5f, 1.5f});
    EXPECT_FALSE(IsSolidAt(*candy, {4.5f, 1.5f})) << "the first bite after a reset shows";
    EXPECT_TRUE(IsSolidAt(*candy, {5, 1}));
    EXPECT_NEAR(stamp.GetStampProgress(), 1 - kOneBite, 0.005f);
}

TEST_F(SpriteStampTest, ABiteBesideThePictureTakesOnlyWhatItReaches) {
    const Ref<SpriteRenderer> candy = Candy();
    HW_SpriteStamp stamp(candy);
    stamp.StampAtPos({9, 1});
    EXPECT_TRUE(stamp.IsBitten());
    EXPECT_EQ(stamp.GetStampProgress(), 1);
    // Half a bite on the right edge.
    stamp.StampAtPos({6, 1});
    EXPECT_NEAR(stamp.GetStampProgress(), 1 - kOneBite / 2, 0.005f);
    EXPECT_FALSE(IsSolidAt(*candy, {5.9f, 1}));
}

TEST_F(SpriteStampTest, OnlyPixelsThatAreNotFaintCount) {
    // The left half is too faint to count, the right half just counts.
    Image image(200, 200);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) image.At(x, y) = {255, 255, 255, uint8_t(x < 100 ? 25 : 26)};
    }
    const Ref<SpriteRenderer> candy = Candy(image);
    HW_SpriteStamp stamp(candy);
    EXPECT_FALSE(IsSolidAt(*candy, {4.5f, 1}));
    EXPECT_TRUE(IsSolidAt(*candy, {5.5f, 1}));
    stamp.StampAtPos({4.5f, 1});
    EXPECT_EQ(stamp.GetStampProgress(), 1);
    stamp.StampAtPos({5.5f, 1});
    EXPECT_NEAR(stamp.GetStampProgress(), 1 - 2 * kOneBite, 0.01f);
}

TEST_F(SpriteStampTest, APressBesideThePictureOrOnItsTopOrRightEdgeFindsNothing) {
    const Ref<SpriteRenderer> candy = Candy();
    HW_SpriteStamp stamp(candy);
    const std::pair<Vec2, bool> kPresses[] = {
        {{4, 0}, true},            // the bottom left corner
        {{5.995f, 1.995f}, true},  // the last pixel
        {{6, 1}, false},           // the right edge
        {{5, 2}, false},           // the top edge
        {{3.999f, 1}, false},      // just beside the left edge
        {{5, -0.001f}, false},     // just below the bottom
        {{40, -30}, false},
    };
    for (const auto& [press, solid] : kPresses)
        EXPECT_EQ(IsSolidAt(*candy, press), solid) << press.x << ", " << press.y;
}

}  // namespace
