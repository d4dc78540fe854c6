/*
 * Renders a camera into a texture, and writes and reads picture files. A failed write is logged
 * but not reported to the caller.
 */
#include "core/camera/photos.h"

#include <fstream>

#include "engine/graphics/camera.h"
#include "engine/graphics/texture.h"

REGISTER(MyTakePicture, .role = Role::AuthoringAid);

namespace {

void WriteFile(const std::string& path, const std::string& bytes) {
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) LogWarning("cannot write {}", path);
}

}  // namespace

std::shared_ptr<Texture> ScreenShot::CaptureCamera(Ref<Camera> camera, const Rect& rect) {
    const Vec2 ownTarget = std::exchange(camera->targetSize, rect.Size());
    Image picture = camera->Render().Cropped(rect.min.x, rect.min.y, rect.Width(), rect.Height());
    // Put back right after the render, so the camera's own drawing keeps its size.
    camera->targetSize = ownTarget;
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    return std::make_shared<Texture>(std::move(picture));
}

void PicSaveRead::SavePic(const std::string& path) const {
    if (renderTexture) WriteFile(path, renderTexture->Pixels().EncodePng());
}

void PicSaveRead::ReadPic(const std::string& path, const CallBack<Sprite>& readFinished) const {
    std::ifstream file(path, std::ios::binary);
    Image picture = Image::Decode(std::string(std::istreambuf_iterator<char>(file), {}));
    if (picture.pixels.empty()) return readFinished({});
    // Overwrites the source in place, whatever its extension, and as JPG is lossy, each read can
    // cost some quality. It has to come before the move below, which gives the pixels away.
    WriteFile(path, picture.EncodeJpg());
    readFinished(Sprite(std::make_shared<Texture>(std::move(picture))));
}

void MyTakePicture::Describe(Fields& fields) {
    FIELDS(photo_Obj);
}
