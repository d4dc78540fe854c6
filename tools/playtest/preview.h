#pragma once

#include "platform/host.h"

struct PreviewMarks {
    bool colliders = false;
    bool pivots = false;
};

/// Draws one template or sheet by itself, as a PNG. False when its content has a fault; it is drawn all the same.
bool Preview(std::string path, const std::string& pngFile, PreviewMarks marks, const platform::HostOptions& options);
