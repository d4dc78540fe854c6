/*
 * Runs a tap through a chain of tweens: both flash lights rise, then they fade while the photo is
 * spawned and slides out. The button stays locked for the whole chain, and the end of the fade
 * unlocks it.
 */
#include "behaviours/photo_camera.h"

#include "core/game_object_pool.h"
#include "core/sound/sound.h"
#include "core/sound/sounds/props.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/texture.h"
#include "engine/tween/colours.h"
#include "engine/tween/local_axis_moves.h"
#include "interaction/goods.h"

REGISTER(TakePicture);

namespace {

constexpr float kFlashSeconds = 0.1f;
constexpr float kAfterglowSeconds = 1;
constexpr float kSlideSeconds = 0.3f;

}  // namespace

Sprite TakePhoto::GetPhoto() const {
    // Each photo gets a texture of its own, so the next picture does not change the earlier ones.
    return Sprite(std::make_shared<Texture>(renderTexture->Render()));
}

void TakePicture::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(renderTexture, photo_Obj, endLocalX, start_Tf);
}

void TakePicture::Check(Problems& problems) const {
    REQUIRE_FIELDS(renderTexture, photo_Obj);
    problems.RequireChildren({"FlashLight_Big", "FlashLight_Small"});
}

void TakePicture::Start() {
    MyCollButton::Start();
    if (!start_Tf) start_Tf = Child(0);
    flashLight_Big = Child("FlashLight_Big")->Get<SpriteRenderer>();
    flashLight_Small = Child("FlashLight_Small")->Get<SpriteRenderer>();
    // Both lights start invisible, whatever the template shows.
    flashLight_Big->color.a = flashLight_Small->color.a = 0;
    // Copied once here, so a camera assigned to renderTexture later is not used.
    takePhoto.renderTexture = renderTexture;
    OnMouseClick.Add(this, &TakePicture::TakeAPicture);
}

void TakePicture::TakeAPicture() {
    PlaySound(Sound::pressCam);
    // Locked for 0.1 + 1 = 1.1 seconds, so two flashes cannot fight over the same lights.
    canClick = false;
    Flash(1, kFlashSeconds).OnComplete(this, [this] {
        Flash(0, kAfterglowSeconds).OnComplete(this, [this] { canClick = true; });
        Print();
    });
}

Tween TakePicture::Flash(float alpha, float seconds) {
    Fade(flashLight_Big, alpha, seconds);
    // One tween stands for both lights, as they take equally long; the callers hang their next
    // step on it.
    return Fade(flashLight_Small, alpha, seconds);
}

void TakePicture::Print() {
    // Spawned under this object, so endLocalX is measured from the camera toy.
    const Ref<Object> photo = Spawn(photo_Obj, start_Tf->Position(), object);
    photo->Child("Photo")->Get<SpriteRenderer>()->sprite = takePhoto.GetPhoto();
    photo->Get<Goods>()->MoveAlong(Axis::x, MoveLocalX(photo, endLocalX, kSlideSeconds));
}
