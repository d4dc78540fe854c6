#pragma once

#include "core/mono_singleton.h"
#include "engine/base/callback.h"
#include "engine/graphics/sprite.h"

class Camera;

namespace ScreenShot {
/// What the camera sees, drawn at the size of `rect` and cut to it, without transparency.
std::shared_ptr<Texture> CaptureCamera(Ref<Camera> camera, const Rect& rect);
}  // namespace ScreenShot

/// Saves a picture to a file, and reads one back.
class PicSaveRead : public MonoSingleton<PicSaveRead> {
public:
    std::shared_ptr<Texture> renderTexture;

    /// As a PNG, in place of any older file.
    void SavePic(const std::string& path) const;
    /// Calls back with no sprite when the file is missing or is no picture. One that can be read is left as a JPG.
    void ReadPic(const std::string& path, const CallBack<Sprite>& readFinished) const;
};

/// Where a big screen would take a photo of the player. The game takes none.
class MyTakePicture : public Component {
public:
    Ref<Object> photo_Obj;

    void TakeAPicture() {}
    void ResumePhoto() {}

    void Describe(Fields& fields) override;
};
