#pragma once

#include "engine/engine.h"

class Button;
class CameraStream;
class UiImage;

/// A panel that shows the device's camera, switches between two, and freezes a still. The game does not open it.
class DeviceCameraCall : public Component {
public:
    Ref<Button> startPhotoBtn, getPhotoBtn, changeBtn;
    /// The live picture. Stills are read from the screen's top left corner, so it belongs there.
    Ref<UiImage> photoImage;
    Ref<UiImage> photoPreview;

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    void InitWebCam();
    void OpenWebCam1() { Open(webcam1, webcam2); }
    void OpenWebCam2() { Open(webcam2, webcam1); }
    void ChangeCamera();
    void GetPhoto();

private:
    using Stream = std::shared_ptr<CameraStream>;

    void Open(const Stream& stream, const Stream& other);
    Stream GetCurrentWebCam() const;
    Routine TakeStill(Stream stream);

    Stream webcam1, webcam2;
};
