/*
 * Replaces the text once, in Awake; for other languages the scene's own wording stays.
 */
#include "services/desktop/translation.h"

#include "engine/runtime.h"
#include "platform/host.h"

REGISTER(Translation);

void Translation::Describe(Fields& fields) {
    FIELDS(chinese);
}

void Translation::Awake() {
    if (Engine::Host().device.language == platform::Language::chinese) Get<Text>()->text = chinese;
}
