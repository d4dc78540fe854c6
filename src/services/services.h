#pragma once

#include "platform/services/adverts.h"
#include "platform/services/analytics.h"
#include "platform/services/consent.h"
#include "platform/services/dialogs.h"

/// The services of the device that the game runs on. Those of a desktop are in services/desktop.
namespace Services {

platform::Adverts& Adverts();
platform::Analytics& Analytics();
platform::Consent& Consent();
platform::Dialogs& Dialogs();

}  // namespace Services
