#pragma once

#include "platform/services/analytics_file.h"
#include "services/desktop/card_adverts.h"
#include "services/desktop/form_consent.h"
#include "services/desktop/overlay_dialogs.h"

/// The services as a desktop has them: all our own, and none of them online. Tests script them through `Get()`.
struct DesktopServices {
    static DesktopServices& Get();
    DesktopServices();

    platform::AnalyticsFile analytics;
    OverlayDialogs dialogs;
    FormConsent consent{dialogs};
    CardAdverts adverts;
};
