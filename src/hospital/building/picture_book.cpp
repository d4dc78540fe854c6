/*
 * Swaps a book between its shut and open pictures as it enters and leaves a character's hand, and
 * fits its collider to the picture shown. Start records the shut picture and collider, which Left
 * puts back; Entered works the open collider out from the sprite just set. Vessels other than a
 * hand change nothing.
 */
#include "hospital/building/picture_book.h"

#include "characters/body/hand.h"
#include "core/sound/sound.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "interaction/vessel.h"

REGISTER(BookToy);

void BookToy::Describe(Fields& fields) {
    Toys::Describe(fields);
    FIELDS(openBookSpr, openSound);
}

void BookToy::Check(Problems& problems) const {
    Toys::Check(problems);
    problems.Require(bool(openBookSpr), "needs its open picture `openBookSpr`");
    problems.Require(bool(GetInChildren<SpriteRenderer>(Hidden::Include)), "needs a picture of the shut book");
}

void BookToy::Start() {
    Toys::Start();
    thisBoxColl2D = this_Coll2D();
    // Hidden pictures count too, so the book is found even if its picture is not showing at the
    // start.
    bookSR = GetInChildren<SpriteRenderer>(Hidden::Include);
    closeBookSpr = bookSR->sprite;
    startBounds = Rect::Around(thisBoxColl2D->offset, thisBoxColl2D->size);
    onInVessel.Add(this, &BookToy::Entered);
    onOutVessel.Add(this, &BookToy::Left);
}

void BookToy::Entered(Ref<Vessel> target) {
    LogDebug("the book went into {}", target->Name());
    if (!target.As<CharaHandVessel>()) return;
    // The sprite has to change before the bounds are read below, or the collider would be fitted
    // to the shut book.
    bookSR->sprite = openBookSpr;
    PlaySound(openSound);
    // The open pages are what a finger takes it by now.
    const Rect drawn = bookSR->LocalBounds();
    const Object& page = *bookSR->object;
    // The collider is measured in the book's space but the bounds are in the picture's, so both
    // corners go through world space. With a picture at half scale centred on the book, corners
    // (-2, -1) and (2, 1) become (-1, -0.5) and (1, 0.5), a collider of 2 by 1. Growing the
    // rectangle from one corner to the other keeps it right even if the picture is mirrored.
    const Rect open = Rect::Around(object->ToLocal(page.ToWorld({drawn.min, 0})).xy(), {})
                          .Including(object->ToLocal(page.ToWorld({drawn.max, 0})).xy());
    thisBoxColl2D->size = open.Size();
    thisBoxColl2D->offset = open.Center();
}

void BookToy::Left(Ref<Vessel> target) {
    if (!target.As<CharaHandVessel>()) return;
    bookSR->sprite = closeBookSpr;
    thisBoxColl2D->size = startBounds.Size();
    thisBoxColl2D->offset = startBounds.Center();
}
