#pragma once

#include "platform/host.h"

/// Loads all content and prints every fault in it. True when there is none.
bool CheckContent(const platform::HostOptions& options);
