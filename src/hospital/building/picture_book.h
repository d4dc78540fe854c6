#pragma once

#include "core/sound/sound_type.h"
#include "interaction/toys.h"

class Collider;
class SpriteRenderer;

/// A picture book that falls open in a character's hand and shuts again when it leaves it.
class BookToy : public Toys {
public:
    Sprite openBookSpr;
    /// The shut book, as it is drawn at the start.
    Sprite closeBookSpr;
    Ref<SpriteRenderer> bookSR;
    Ref<Collider> thisBoxColl2D;
    /// Its collider at the start, in its own space.
    Rect startBounds;
    /// Heard as it falls open.
    SoundType openSound = kNoSound;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void Entered(Ref<Vessel> target);
    void Left(Ref<Vessel> target);
};
