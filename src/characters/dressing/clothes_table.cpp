/*
 * Loads the outfit table from JSON on first use, keeps it in memory and can write it back. Reading
 * and writing share one shape: an outfit name leads to a type number and, for each body part, a
 * picture name with an x and a y. ToSavePos adds an entry to the table in memory from a posed
 * figure; only CreateJson puts the table into the file.
 */
#include "characters/dressing/clothes_table.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/util/find_helper.h"
#include "core/util/my_util.h"
#include "engine/content/resources.h"

REGISTER(ClothesSavePos, .role = Role::AddedAtRunTime);
REGISTER(ToSavePos, .role = Role::AuthoringAid);
REGISTER(SelectSprites, .role = Role::AuthoringAid);

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kFile = "ClothesData.json";

ClothesData ReadOutfit(const Data& data) {
    ClothesData outfit{{}, static_cast<clothesType>(data.Require("clothesType").Int())};
    // Walks the enum and not the keys of the file, so a loaded outfit has an entry for each body
    // part, and a key that matches no part is passed over.
    for (const BodyEnum part : EnumValues<BodyEnum>()) {
        const Data piece = data.Require("clothesPosDic").Require(EnumName(part));
        const Data place = piece.Require("clothesPos");
        outfit.clothesPosDic[part] = {piece.Require("sprName").Text(),
                                      {place.Require("x").Number(), place.Require("y").Number()}};
    }
    return outfit;
}

Json WriteOutfit(const ClothesData& outfit) {
    Json pieces;
    // The map is sorted by enum value and ordered_json keeps the order of insertion, so parts are
    // written in enum order.
    for (const auto& [part, piece] : outfit.clothesPosDic) {
        pieces[EnumName(part)] = {{"sprName", piece.sprName},
                                  {"clothesPos", {{"x", piece.clothesPos.x}, {"y", piece.clothesPos.y}}}};
    }
    return {{"clothesPosDic", pieces}, {"clothesType", static_cast<int>(outfit.clothesType)}};
}

}  // namespace

std::optional<SerClothesData>& ClothesSavePos::DataInfo() {
    // A failed read leaves dataInfo empty, so the next call tries to read again.
    if (!dataInfo) ReadJson();
    return dataInfo;
}

void ClothesSavePos::ReadJson() {
    if (!Resources::Exists(kFile))
        return LogError("Resources里没有ClothesData衣服位置数据，序列化一个，放到Resources里");
    // A broken table is named once, with its line; whoever needs it then finds none.
    ReportingFaults([&] {
        // Filled apart from dataInfo and moved in at the end, so a fault halfway through leaves no
        // partial table behind.
        SerClothesData table;
        for (const Data::Entry& outfit : Data::Load(kFile).Require("AllClothesData").Entries())
            table.AllClothesData[outfit.key.Text()] = ReadOutfit(outfit.value);
        dataInfo = std::move(table);
    });
}

std::string ClothesSavePos::ClothesPath() {
    return MyPath::_MyPath() + "Resources/";
}

void ClothesSavePos::CreateJson(std::optional<SerClothesData> info) {
    if (info) dataInfo = std::move(info);
    // Without `info` this reads the existing table; if there is none, it returns before the file
    // is opened, which would empty it.
    if (!DataInfo()) return;
    // Starts as an object so that a table without outfits is written as {} and not as null.
    Json outfits = Json::object();
    for (const auto& [name, outfit] : dataInfo->AllClothesData) outfits[name] = WriteOutfit(outfit);

    std::filesystem::create_directories(ClothesPath());
    std::ofstream file(ClothesPath() + kFile);
    // The flush is part of the test, so a write that fails late is noticed here and not lost when
    // the stream closes.
    if (!(file << Json{{"AllClothesData", outfits}}.dump(2) << std::flush))
        LogWarning("cannot write {}{}", ClothesPath(), kFile);
}

void ToSavePos::Start() {
    ClothesData outfit{{}, clothesType};
    for (const BodyEnum part : EnumValues<BodyEnum>()) {
        const Ref<SpriteRenderer> picture = FindHelper::FindChild<SpriteRenderer>(object, EnumName(part));
        // Creates the entry even for a part without a sprite, because ReadOutfit requires one for
        // each part.
        ClothesPiece& piece = outfit.clothesPosDic[part];
        if (picture->sprite) piece = {std::string(picture->sprite.Id()), picture->object->LocalPosition().xy()};
    }
    std::string_view bodyPicture = outfit.clothesPosDic[BodyEnum::CBody].sprName;
    // The outfit is named after its body picture, up to the underscore: "red_body" gives "red".
    const std::string name(TakeUntil(bodyPicture, '_'));
    // An outfit already in the table under this name stays as it is; posing it again does not
    // replace it.
    if (auto& table = ClothesSavePos::Instance()->DataInfo()) table->AllClothesData.try_emplace(name, outfit);
}
