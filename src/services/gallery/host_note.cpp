/*
 * Deactivates its own object in Awake when the settings give a non-empty value for `host`, and
 * leaves it active otherwise.
 */
#include "services/gallery/host_note.h"

#include "engine/runtime.h"
#include "platform/build_settings.h"
#include "platform/host.h"

REGISTER(HostNote);

void HostNote::Describe(Fields& fields) {
    FIELDS(host);
}

void HostNote::Check(Problems& problems) const {
    problems.Require(!host.empty(), "needs the name of a host");
}

void HostNote::Awake() {
    object->SetActive(Engine::Host().settings.Host(host).empty());
}
