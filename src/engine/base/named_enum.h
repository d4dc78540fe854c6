#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The names of an enumeration, read from the text of its declaration.
class EnumNames {
public:
    struct Entry {
        std::string name;
        int value;
    };

    EnumNames(std::string_view typeName, std::string_view declaration);
    /// From entries gathered elsewhere, kept in the order of their values.
    EnumNames(std::string_view typeName, std::vector<Entry> entries);

    std::string_view TypeName() const { return typeName_; }
    const std::vector<Entry>& Entries() const { return entries_; }
    /// Empty for a value that has no name.
    const std::string& NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::string_view typeName_;
    std::vector<Entry> entries_;
};

/// Declares an `enum class` whose names templates, saves and `EnumName` can use:
/// `NAMED_ENUM(Mood, calm, cross = 5);`. Explicit values must be plain integers.
#define NAMED_ENUM(Name, ...) ENUM_WITH_NAMES(inline, Name, __VA_ARGS__)
/// The same inside a class.
#define NESTED_ENUM(Name, ...) ENUM_WITH_NAMES(friend, Name, __VA_ARGS__)

#define ENUM_WITH_NAMES(linkage, Name, ...)                \
    enum class Name : int { __VA_ARGS__ };                 \
    linkage const EnumNames& NamesOf(Name) {               \
        static const EnumNames names(#Name, #__VA_ARGS__); \
        return names;                                      \
    }                                                      \
    static_assert(true)

/// A long enumeration that most files only hold and pass on has two headers, so that adding a member rebuilds only the
/// files that name one. The short header says `DECLARE_NAMED_ENUM(Sound);`, which is enough to keep, compare, read,
/// save and name a value. The list says `NAMED_ENUM_LIST(Sound, click, boom);`, and one `.cpp` of its own says
/// `NAMED_ENUM_NAMES(Sound)`.
#define DECLARE_NAMED_ENUM(Name) \
    enum class Name : int;       \
    const EnumNames& NamesOf(Name)

#define NAMED_ENUM_LIST(Name, ...)                             \
    enum class Name : int { __VA_ARGS__ };                     \
    template <>                                                \
    struct EnumDeclaration<Name> {                             \
        static constexpr std::string_view text = #__VA_ARGS__; \
    }

#define NAMED_ENUM_NAMES(Name)                                            \
    const EnumNames& NamesOf(Name) {                                      \
        static const EnumNames names(#Name, EnumDeclaration<Name>::text); \
        return names;                                                     \
    }                                                                     \
    static_assert(true)

/// The text of a `NAMED_ENUM_LIST`.
template <class E>
struct EnumDeclaration;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    NamesOf(value);
};

template <NamedEnum E>
const std::string& EnumName(E value) {
    return NamesOf(value).NameOf(static_cast<int>(value));
}

/// The value with exactly this name, if there is one.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = NamesOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every value, in the order declared.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : NamesOf(E{}).Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}
