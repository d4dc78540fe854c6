#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

/// One of the device's cameras. A desktop reports none.
class DeviceCamera {
public:
    struct Request {
        int width = 0, height = 0, framesPerSecond = 0;
    };
    /// RGBA, bottom row first.
    struct Frame {
        int width = 0, height = 0;
        std::vector<std::uint8_t> pixels;
    };

    virtual ~DeviceCamera() = default;

    virtual void Start(const Request& request) = 0;
    virtual void Stop() = 0;
    /// The picture that has come since the last call, if any.
    virtual std::optional<Frame> TakeFrame() = 0;
};

}  // namespace platform
