/*
 * Shows live pictures from one of up to two cameras and freezes stills from them. InitWebCam must
 * build the streams before the other buttons have any effect. Open stops one stream before it
 * starts the other, and Update draws new frames from the one that GetCurrentWebCam picks.
 */
#include "behaviours/device_camera_panel.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/texture.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "platform/device_camera.h"
#include "platform/host.h"

REGISTER(DeviceCameraCall, .role = Role::AddedAtRunTime);

/// One camera's pictures. The camera runs only while this is playing.
class CameraStream {
public:
    CameraStream(std::shared_ptr<platform::DeviceCamera> camera, Vec2 size)
        : camera_(std::move(camera)), request_{int(size.x), int(size.y), kFramesPerSecond} {}
    // Dropping the last reference to a stream therefore stops its camera.
    ~CameraStream() { SetPlaying(false); }

    bool IsPlaying() const { return playing_; }

    void SetPlaying(bool playing) {
        // Only a real change reaches the camera, so Start and Stop alternate however often the
        // same state is asked for.
        if (std::exchange(playing_, playing) != playing) playing ? camera_->Start(request_) : camera_->Stop();
    }

    void ShowNewFrameOn(UiImage& view) {
        const auto frame = playing_ ? camera_->TakeFrame() : std::nullopt;
        // With no new frame the view keeps its last picture, which is what holds the image still
        // while TakeStill reads the screen.
        if (!frame) return;
        Image image(frame->width, frame->height);
        // Copies as many pixels as the image has, so the frame must hold at least width times
        // height of them, laid out like Pixel.
        std::copy_n(reinterpret_cast<const Pixel*>(frame->pixels.data()), image.pixels.size(), image.pixels.begin());
        view.sprite = Sprite(std::make_shared<Texture>(std::move(image)));
    }

private:
    static constexpr int kFramesPerSecond = 12;

    std::shared_ptr<platform::DeviceCamera> camera_;
    platform::DeviceCamera::Request request_;
    bool playing_ = false;
};

void DeviceCameraCall::Describe(Fields& fields) {
    FIELDS(startPhotoBtn, getPhotoBtn, changeBtn, photoImage, photoPreview);
}

void DeviceCameraCall::Start() {
    startPhotoBtn->onClick.Add(this, &DeviceCameraCall::InitWebCam);
    getPhotoBtn->onClick.Add(this, &DeviceCameraCall::GetPhoto);
    changeBtn->onClick.Add(this, &DeviceCameraCall::ChangeCamera);
}

void DeviceCameraCall::Update() {
    if (const Stream stream = GetCurrentWebCam()) stream->ShowNewFrameOn(*photoImage);
}

void DeviceCameraCall::InitWebCam() {
    const auto& cameras = Engine::Host().device.cameras;
    if (cameras.empty()) return LogDebug("没有获取摄像机设备");
    const bool hasTwo = cameras.size() >= 2;
    LogDebug("{}", hasTwo ? "有两个摄像机设备" : "有一个摄像机设备");

    // A still in progress would otherwise set its old stream playing again after the new ones are
    // made.
    StopAllRoutines();
    const Vec2 size = photoImage->LocalBounds().Size();
    webcam1 = std::make_shared<CameraStream>(cameras[0], size);
    webcam2 = hasTwo ? std::make_shared<CameraStream>(cameras[1], size) : nullptr;
    OpenWebCam1();
}

void DeviceCameraCall::Open(const Stream& stream, const Stream& other) {
    if (!stream) return;
    if (other) other->SetPlaying(false);
    stream->SetPlaying(true);
}

DeviceCameraCall::Stream DeviceCameraCall::GetCurrentWebCam() const {
    // The fallback may be null or stopped, so callers have to test for that themselves.
    return webcam1 && webcam1->IsPlaying() ? webcam1 : webcam2;
}

void DeviceCameraCall::ChangeCamera() {
    if (!webcam2) return;
    GetCurrentWebCam() == webcam1 ? OpenWebCam2() : OpenWebCam1();
    // The picture is mirrored at each switch, and a second switch turns it back.
    photoImage->object->SetLocalScale(photoImage->object->LocalScale() * Vec3(-1, 1, 1));
}

void DeviceCameraCall::GetPhoto() {
    const Stream stream = GetCurrentWebCam();
    // A paused stream is refused, which also keeps a second still from starting while the first
    // has its stream paused.
    if (stream && stream->IsPlaying()) Run(TakeStill(stream));
}

Routine DeviceCameraCall::TakeStill(Stream stream) {
    stream->SetPlaying(false);
    // Lets the frozen picture be drawn before the screen is read.
    co_await EndOfFrame();
    const Vec2 size = photoImage->LocalBounds().Size();
    const Image screen = Graphics::Current().Screenshot();
    // Rows count from the bottom: on a screen 1080 high, a picture 480 high is cut from row 600 up
    // to the top. One unit of the picture's bounds is taken as one pixel.
    const Sprite still(std::make_shared<Texture>(screen.Cropped(0, screen.height - int(size.y), size.x, size.y)));
    co_await EndOfFrame();
    photoPreview->sprite = still;
    stream->SetPlaying(true);
}
