/*
 * Routes the game's `Services` accessors to the members of one DesktopServices, which PerRun
 * supplies, so tests that script `Get()` change the same objects that the game uses.
 */
#include "services/desktop/desktop_services.h"

#include "engine/runtime.h"
#include "platform/host.h"
#include "services/services.h"

DesktopServices& DesktopServices::Get() {
    return PerRun<DesktopServices>();
}

// `consent` is bound to `dialogs`, which must therefore stay declared before it.
DesktopServices::DesktopServices() : analytics(Engine::Host().device, Engine::Host().replies) {}

platform::Adverts& Services::Adverts() {
    return DesktopServices::Get().adverts;
}

platform::Analytics& Services::Analytics() {
    return DesktopServices::Get().analytics;
}

platform::Consent& Services::Consent() {
    return DesktopServices::Get().consent;
}

platform::Dialogs& Services::Dialogs() {
    return DesktopServices::Get().dialogs;
}
