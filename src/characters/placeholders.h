#pragma once

#include "core/cast_names.h"
#include "core/enums.h"
#include "engine/engine.h"

class CastMember;
class CharaVessel;
class Vessel;

/// Stands where a character was when its room was left, and remembers how it was. A character has at most one in a
/// room.
class CharacterPoint : public Component {
public:
    std::string characterName;
    int sortingOrder = 0;
    Ref<Vessel> parentVessel;
    CharacterFace face = CharacterFace::moren;
    float body_Rotate = 0, LArm_Rotate = 0, RArm_Rotate = 0, LLeg_Rotate = 0, RLeg_Rotate = 0;
    std::vector<std::pair<Ref<CharaVessel>, bool>> charaVesselCanUse;

    static Template characterPoint() { return Template::Load("CharacterPoint"); }
    /// A new one for a character in the shown room.
    static Ref<CharacterPoint> LeaveFor(Ref<CastMember> character);
    /// Empty when the character has none there, or its seat has been given to another.
    static Ref<CharacterPoint> Find(Ref<CastMember> character, SceneNameType room);

    /// Removes it, and frees the seat that it kept unless the character is in it.
    void Spend();

private:
    Ref<CastMember> character_;
    SceneNameType room_ = kNoRoom;
};

/// Brings a character out of the tray to this spot when its room is first shown.
class CharacterPoint_Default : public Component {
public:
    CharaNameEnum charaName = CharaNameEnum::Mao;
    /// None for the floor.
    Ref<Vessel> parentVessel;

    void Describe(Fields& fields) override;
    void Start() override;

private:
    void CharaInScene();
};

/// Where a character comes out who was dropped on a door in one of the listed rooms.
class CharacterThroughDoorPoint : public Component {
public:
    std::vector<SceneNameType> lastSceneName;
    int sortingOrder = 0;

    /// The one in the shown room that lists the room just left.
    static Ref<CharacterThroughDoorPoint> ForLastRoom();

    void Describe(Fields& fields) override { FIELDS(lastSceneName, sortingOrder); }
};
