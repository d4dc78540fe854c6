/*
 * Turns the player's record into JSON text and back. `ForEachMember` is the one list of what is
 * saved, and both directions walk it: `ToJson` through the `Written` overloads, `FromJson` through
 * the `Read` overloads, chosen by the member's type. A text is taken whole or not at all: an
 * exception from the library or from `Refuse`, or a count that `InRange` rejects, makes `FromJson`
 * return empty. Missing and null members are no failure.
 */
#include "core/record/my_data_info.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// A member without a line here is neither saved nor read. `Record` is deduced as const when
// writing and as non-const when reading, so one list serves both.
template <class Record, class Visit>
void ForEachMember(Record& record, Visit visit) {
#define MEMBER(name) visit(#name, record.name)
    MEMBER(dataVersion);
    MEMBER(storeVersion_ios);
    MEMBER(OpenGameTimes);
    MEMBER(PlayCount);
    MEMBER(LToolItemInfos);
    MEMBER(watchedOPAnim);
    MEMBER(unlockCircle);
    MEMBER(unlockIceMermaid);
    MEMBER(unlockedKeys);
    MEMBER(circleTBDic);
    MEMBER(unlockChara);
    MEMBER(unlockShopWindow);
    MEMBER(collectedOreDolls);
    MEMBER(XLCount);
    MEMBER(BfColor);
    MEMBER(FuHuoPotion);
    MEMBER(XiuLiRobotCount);
    MEMBER(AllCharaState);
    MEMBER(FuHuoItemFind);
    MEMBER(JiQiRenPartData);
    MEMBER(JiQiRenPartState);
    MEMBER(watchAdCount);
    MEMBER(RecordSixSick);
    MEMBER(wenJuan_2);
    MEMBER(wenJuanShow_2);
    MEMBER(SpecialCharaLock);
    MEMBER(FirstEnterSchool);
    MEMBER(petAreaLock);
    MEMBER(gengyishiOpen);
    MEMBER(weatherStoneWithTool);
#undef MEMBER
}

std::string KeyText(const std::string& key) {
    return key;
}
std::string KeyText(int key) {
    return std::to_string(key);
}
// Enumeration keys are saved by name, so they survive a reordering of the enumeration but not a
// renaming. Enumeration values are the reverse, since `Read` takes them as numbers.
std::string KeyText(NamedEnum auto key) {
    return EnumName(key);
}

// An enumeration key may be given as its number too: it is turned into the name first, so both
// spellings lead to the same key.
template <class Key>
std::optional<Key> ParseKey(const std::string& text) {
    if constexpr (std::same_as<Key, std::string>) {
        return text;
    } else {
        int number = 0;
        const bool isNumber = std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc();
        if constexpr (NamedEnum<Key>) {
            return ParseEnum<Key>(isNumber ? EnumName(static_cast<Key>(number)) : text);
        } else {
            return isNumber ? std::optional(number) : std::nullopt;
        }
    }
}

Json Written(const auto& value) {
    return value;
}

template <class Key, class Value>
Json Written(const OrderedMap<Key, Value>& map) {
    // Without this an empty map would be written as null instead of `{}`.
    Json json = Json::object();
    for (const auto& [key, value] : map) json[KeyText(key)] = value;
    return json;
}

[[noreturn]] void Refuse(const Json& json) {
    throw Json::other_error::create(0, "out of range: " + json.dump(), &json);
}

void Read(const Json& json, auto& value) {
    json.get_to(value);
}

/// Only a whole number that an int holds: the library would cut 1.5 to 1 and wrap a larger one.
void Read(const Json& json, int& value) {
    constexpr int64_t kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
    // The library parses a whole number without a minus sign as unsigned. So 3000000000 takes the
    // first branch and fails against 2147483647, and a number beyond `int64_t` is compared before
    // a conversion could wrap it.
    const bool fits = json.is_number_unsigned()
                          ? json.get<uint64_t>() <= uint64_t{kMost}
                          : json.is_number_integer() && json.get<int64_t>() >= kLeast && json.get<int64_t>() <= kMost;
    if (!fits) Refuse(json);
    value = json.get<int>();
}

/// Only a number that the enumeration names.
template <NamedEnum E>
void Read(const Json& json, E& value) {
    int number = 0;
    Read(json, number);
    if (EnumName(static_cast<E>(number)).empty()) Refuse(json);
    value = static_cast<E>(number);
}

template <class T, size_t N>
void Read(const Json& json, std::array<T, N>& values) {
    if (!json.is_array() || json.size() != N) Refuse(json);
    for (size_t i = 0; i < N; ++i) Read(json[i], values[i]);
}

template <class T>
void Read(const Json& json, std::vector<T>& values) {
    // `get_ref` throws if the JSON is not an array. Elements go through `Read` one by one, so that
    // its range checks reach them.
    values.resize(json.get_ref<const Json::array_t&>().size());
    for (size_t i = 0; i < values.size(); ++i) Read(json[i], values[i]);
}

template <class Key, class Value>
void Read(const Json& json, OrderedMap<Key, Value>& map) {
    for (const auto& [text, value] : json.get_ref<const Json::object_t&>()) {
        // An unknown key is skipped with its value, but a bad value under a known key refuses the
        // whole record.
        if (const std::optional<Key> key = ParseKey<Key>(text)) Read(value, map[*key]);
    }
}

/// Whether its numbers are ones that the game could have written.
bool InRange(const MyDataInfo& record) {
    const auto counts = {record.OpenGameTimes, record.PlayCount, record.FuHuoPotion, record.XiuLiRobotCount,
                         record.watchAdCount};
    // A gauge above full passes here; `SaveReadInfo::ReadJson` lowers it afterwards.
    return std::ranges::all_of(counts, [](int count) { return count >= 0; }) &&
           std::ranges::all_of(record.XLCount, [](const auto& entry) { return entry.second >= 0; }) &&
           std::ranges::all_of(record.BfColor, [](const auto& entry) {
               const auto [owned, surface] = entry.second;
               return (owned == 0 || owned == 1) && surface >= 0;
           });
}

}  // namespace

std::string MyDataInfo::ToJson() const {
    Json json;
    ForEachMember(*this, [&](const char* name, const auto& member) { json[name] = Written(member); });
    // Reads back as an empty map, because `FromJson` skips null.
    if (LToolItemInfos.empty()) json["LToolItemInfos"] = nullptr;
    return json.dump();
}

std::optional<MyDataInfo> MyDataInfo::FromJson(const std::string& text) {
    try {
        const Json json = Json::parse(text);
        // A text such as `[]` parses too, and as it contains no member it would otherwise pass for
        // a record full of defaults.
        if (!json.is_object()) return std::nullopt;
        MyDataInfo record;
        ForEachMember(record, [&](const char* name, auto& member) {
            if (json.contains(name) && !json[name].is_null()) Read(json[name], member);
        });
        return InRange(record) ? std::optional(record) : std::nullopt;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}
