#pragma once

#include <string>

#include "engine/scene/component.h"

/// A line of a view that says which server would fill it; it shows only while the build names no such host.
class HostNote : public Component {
public:
    /// As `BuildSettings::Host` names it: "promotion", "app_info" and so on.
    std::string host;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Awake() override;
};
