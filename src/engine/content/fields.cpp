/*
 * Reads, writes and copies the listed members of an object through untyped pointers, each paired
 * with the codec of its type. An entry finds its member by name, but copying pairs two lists by
 * position, so both must come from the same class. The pointers reach into the described object,
 * so a list must not outlive it.
 */
#include "engine/content/fields.h"

#include <fmt/core.h>

#include "engine/base/strings.h"

Ref<Entity> Redirects::For(Ref<Entity> entity) const {
    for (const auto& [original, copy] : pairs) {
        if (original == entity) return copy;
    }
    return entity;
}

void Fields::Append(std::string_view& names, void* value, const Codec& codec) {
    // `FIELDS(speed, height)` passes the text "speed, height", so without trimming the second name
    // would keep its space and match no key.
    fields_.push_back({Trim(TakeUntil(names, ',')), value, &codec});
}

void Fields::Read(const Data::Entry& entry, Ref<Object> holder, std::string_view typeName) const {
    for (const Field& field : fields_) {
        if (!entry.key.Is(field.name)) continue;
        // A key with a null value counts as known but leaves the member as it was.
        if (entry.value) field.codec->read(entry.value, field.value, holder);
        return;
    }
    std::string known;
    for (const Field& field : fields_) known += fmt::format(" {}", field.name);
    entry.key.Fail(fmt::format("{} has no field '{}' (it has:{})", typeName, entry.key.Text(), known));
}

Data Fields::Write() const {
    std::vector<Data::Entry> entries;
    for (const Field& field : fields_) {
        entries.push_back({Data::OfText(std::string(field.name)), field.codec->write(field.value)});
    }
    return Data::OfMap(std::move(entries));
}

void Fields::CopyFrom(const Fields& other, const Redirects& redirects) const {
    for (size_t i = 0; i < fields_.size(); ++i) {
        fields_[i].codec->copy(other.fields_.at(i).value, fields_[i].value, redirects);
    }
}

std::function<void()> Fields::BindOperation(std::string_view name, const Data& argument) const {
    for (const ListedOperation& operation : operations_) {
        if (operation.name == name) return operation.bind(argument);
    }
    return {};
}

size_t Fields::Rank(std::string_view name) const {
    return std::ranges::find(fields_, name, &Field::name) - fields_.begin();
}
