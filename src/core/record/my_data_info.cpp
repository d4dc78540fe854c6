#include "core/record/my_data_info.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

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
#undef MEMBER
}

std::string KeyText(const std::string& key) {
    return key;
}
std::string KeyText(int key) {
    return std::to_string(key);
}
std::string KeyText(NamedEnum auto key) {
    return EnumName(key);
}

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
    Json json = Json::object();
    for (const auto& [key, value] : map) json[KeyText(key)] = value;
    return json;
}

void Read(const Json& json, auto& value) {
    json.get_to(value);
}

template <class Key, class Value>
void Read(const Json& json, OrderedMap<Key, Value>& map) {
    for (const auto& [text, value] : json.get_ref<const Json::object_t&>()) {
        if (const std::optional<Key> key = ParseKey<Key>(text)) value.get_to(map[*key]);
    }
}

}  // namespace

std::string MyDataInfo::ToJson() const {
    Json json;
    ForEachMember(*this, [&](const char* name, const auto& member) { json[name] = Written(member); });
    if (LToolItemInfos.empty()) json["LToolItemInfos"] = nullptr;
    return json.dump();
}

std::optional<MyDataInfo> MyDataInfo::FromJson(const std::string& text) {
    try {
        const Json json = Json::parse(text);
        if (!json.is_object()) return std::nullopt;
        MyDataInfo record;
        ForEachMember(record, [&](const char* name, auto& member) {
            if (json.contains(name) && !json[name].is_null()) Read(json[name], member);
        });
        return record;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}
