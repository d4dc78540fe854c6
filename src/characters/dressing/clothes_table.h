#pragma once

#include <map>
#include <optional>

#include "core/enums.h"
#include "core/mono_singleton.h"
#include "core/util/ordered_map.h"
#include "engine/engine.h"

/// The picture that an outfit has for one body part, if any, and where on that part it sits.
struct ClothesPiece {
    std::string sprName;
    Vec2 clothesPos;
};

/// One outfit.
struct ClothesData {
    std::map<BodyEnum, ClothesPiece> clothesPosDic;
    ::clothesType clothesType = ::clothesType::normal;
};

/// Every outfit, by name.
struct SerClothesData {
    OrderedMap<std::string, ClothesData> AllClothesData;
};

/// Holds the table of outfits, "ClothesData.json".
class ClothesSavePos : public MonoSingleton<ClothesSavePos> {
public:
    /// Read on first use; empty when there is no table.
    std::optional<SerClothesData>& DataInfo();
    void ReadJson();

    /// An authoring aid: writes the table, replaced by `info` if that is given, into `ClothesPath`.
    void CreateJson(std::optional<SerClothesData> info = {});
    static std::string ClothesPath();

private:
    std::optional<SerClothesData> dataInfo;
};

/// An authoring aid: adds the outfit that its figure is posed in to the table.
class ToSavePos : public Component {
public:
    ::clothesType clothesType = ::clothesType::normal;

    void Describe(Fields& fields) override { FIELDS(clothesType); }
    void Start() override;
};

/// An authoring aid: keeps the pictures of an outfit at hand while it is posed.
class SelectSprites : public Component {
public:
    std::vector<Sprite> sprites;

    void Describe(Fields& fields) override { FIELDS(sprites); }
};
