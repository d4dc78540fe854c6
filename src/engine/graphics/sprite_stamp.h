#pragma once

#include <memory>

#include "engine/base/ref.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"

class SpriteRenderer;
class Texture;

/// Bites round holes out of one renderer's picture where it is touched, and tells how much of it is left. It works on
/// a copy of the picture of its own, so other props that show the same sprite stay whole.
class HW_SpriteStamp {
public:
    /// How wide one bite is, in units.
    static constexpr float kBiteWidth = 0.7f;
    /// A pixel fainter than this is empty: it neither counts nor takes a press.
    static constexpr float kEmptyAlpha = 0.1f;

    /// Takes the sprite that `renderer` shows now as the whole picture, and shows it with its pivot at its middle.
    explicit HW_SpriteStamp(Ref<SpriteRenderer> renderer);

    /// Shows the whole picture again, and drops the bitten copy.
    void ResetStamp();
    /// Bites at a point of the world; a bite beside the picture takes off only what it reaches.
    void StampAtPos(Vec2 world);
    /// The share of the whole picture's pixels that are still there: 1 before the first bite.
    float GetStampProgress() const;
    bool IsBitten() const { return bitten_ != nullptr; }

private:
    Ref<SpriteRenderer> renderer_;
    Sprite whole_;
    /// The bitten copy, edited in place; none while the picture is whole.
    std::shared_ptr<Texture> bitten_;
    int wholePixels_ = 0;
    int leftPixels_ = 0;
};

/// Whether the picture that `renderer` shows now has a pixel that is not empty under a point of the world. Anywhere
/// beside the picture, its top and right edges included, is empty.
bool IsSolidAt(const SpriteRenderer& renderer, Vec2 world);
