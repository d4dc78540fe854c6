#pragma once

#include "core/util/ordered_map.h"
#include "engine/base/named_enum.h"

/// Lists of an enumeration's names, numbers and descriptions. An enumeration describes its values by having a
/// `DescriptionOf(value)` declared beside it.
namespace EnumHelper {

/// Empty for a value without a description.
template <NamedEnum E>
std::string GetDescriptAttr([[maybe_unused]] E value) {
    if constexpr (requires { DescriptionOf(value); }) return std::string(DescriptionOf(value));
    return {};
}

/// The description, or else the name; empty for a number that is no value.
template <NamedEnum E>
std::string GetDescription(E value) {
    const std::string description = GetDescriptAttr(value);
    return description.empty() ? EnumName(value) : description;
}

template <NamedEnum E>
OrderedMap<std::string, int> GetNameAndValue() {
    OrderedMap<std::string, int> numbers;
    for (const E value : EnumValues<E>()) numbers[GetDescription(value)] = static_cast<int>(value);
    return numbers;
}

template <NamedEnum E>
OrderedMap<E, std::string> GetNameAndDescriptions() {
    OrderedMap<E, std::string> descriptions;
    for (const E value : EnumValues<E>()) descriptions[value] = GetDescription(value);
    return descriptions;
}

template <NamedEnum E>
std::vector<std::string> GetEnumNamesList() {
    std::vector<std::string> names;
    for (const E value : EnumValues<E>()) names.push_back(EnumName(value));
    return names;
}

template <NamedEnum E>
std::vector<int> GetEnumValuesList() {
    std::vector<int> numbers;
    for (const E value : EnumValues<E>()) numbers.push_back(static_cast<int>(value));
    return numbers;
}

}  // namespace EnumHelper
