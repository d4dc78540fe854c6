/*
 * Turns the text of an enum's declaration into a list of names and values, which both lookups then
 * walk from front to back.
 */
#include "engine/base/named_enum.h"

#include <algorithm>

#include "engine/base/strings.h"

EnumNames::EnumNames(std::string_view typeName, std::string_view declaration) : typeName_(typeName) {
    int value = 0;
    while (!declaration.empty()) {
        std::string_view item = TakeUntil(declaration, ',');
        const std::string_view name = Trim(TakeUntil(item, '='));
        // An explicit value resets the counter, which goes on from there: "calm, cross = 5, sad"
        // gives 0, 5 and 6.
        if (!item.empty()) value = std::stoi(std::string(item));
        // The empty piece that a stray comma leaves takes no value.
        if (!name.empty()) entries_.push_back({std::string(name), value++});
    }
}

EnumNames::EnumNames(std::string_view typeName, std::vector<Entry> entries)
    : typeName_(typeName), entries_(std::move(entries)) {
    std::ranges::sort(entries_, {}, &Entry::value);
}

const std::string& EnumNames::NameOf(int value) const {
    static const std::string kNoName;
    for (const Entry& entry : entries_) {
        if (entry.value == value) return entry.name;
    }
    return kNoName;
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
    for (const Entry& entry : entries_) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}
