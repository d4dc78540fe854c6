#pragma once

#include "engine/base/strings.h"
#include "engine/content/problems.h"

/// Reports each of the comma-separated `names` whose value is an empty reference, list or text.
template <class... Values>
void RequireFields(const Problems& problems, std::string_view names, const Values&... values) {
    const auto isSet = [](const auto& value) {
        if constexpr (requires { value.empty(); }) {
            return !value.empty();
        } else {
            return bool(value);
        }
    };
    (problems.Require(isSet(values), "needs its field '" + std::string(Trim(TakeUntil(names, ','))) + "'"), ...);
}

/// Inside `Check(Problems& problems)`: the template must set these fields.
#define REQUIRE_FIELDS(...) RequireFields(problems, #__VA_ARGS__, __VA_ARGS__)
