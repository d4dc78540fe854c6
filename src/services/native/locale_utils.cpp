/*
 * Returns the country from the build's settings, without checking it.
 */
#include "services/native/locale_utils.h"

#include "engine/engine.h"
#include "engine/runtime.h"
#include "platform/host.h"

std::string LocaleUtils::GetCountryCode() {
    return Engine::Host().settings.country;
}
