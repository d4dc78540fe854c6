#pragma once

// What drop targets ask of characters and of the figures that stand in for them.

#include <map>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/vec.h"
#include "interaction/categories.h"

class CharaVessel;
class Goods;
class Object;
class Vessel;

class ITf {
public:
    virtual ~ITf() = default;
    virtual Ref<Object> This_Tran() const = 0;
};

using CharaVesselsByTitle = std::map<_MyTitleEnum, std::vector<Ref<CharaVessel>>>;

/// A figure with hands, a head or a mouth that take items.
class ICharaVesselPar : public ITf {
public:
    virtual const CharaVesselsByTitle& ChildCharaVesselDic() = 0;
};

/// Marks a figure that has several body-part targets.
class IHaveMultVessel {
public:
    virtual ~IHaveMultVessel() = default;
};

/// What seats, rooms and the tray ask of any character.
class IChara {
public:
    virtual ~IChara() = default;
    virtual void SitDown() = 0;
    virtual void ResetLimbsRotate() = 0;
    virtual void PutInScene(Vec3 targetPosW, Ref<Vessel> parentVessel, bool hitVessel) = 0;
    virtual void PutInBanShi() = 0;
    /// In a bed or a bath: the looping face `shui`, and body parts that take nothing. False brings `moren` back.
    virtual void SetAsleep(bool asleep) = 0;
};

/// A character made of parts, with arms that turn and a face of its own.
class IJointedChara {
public:
    virtual ~IJointedChara() = default;
    /// Sets that hand's `isHang` and turns its arm up: the right one to 80 degrees, the left one to -80.
    virtual void Hang(bool byRightArm, float seconds) = 0;
    /// Clears `isHang` on both hands.
    virtual void StopHanging() = 0;
};

/// The part of a character that pills act on.
class IPillTaker {
public:
    virtual ~IPillTaker() = default;
    virtual void EatYaoWan(const std::string& pillName) = 0;
};

/// A mouth that eats and drinks.
class ICharaMouseVessel {
public:
    virtual ~ICharaMouseVessel() = default;
    virtual void EatFood(Ref<Goods> eatFood) = 0;
};

/// A drop target that must know when the character in it goes back to the tray with a change of rooms, and returns.
class ICharaVessel_LoadScene {
public:
    virtual ~ICharaVessel_LoadScene() = default;
    virtual void BackBan(Ref<Goods> chara) = 0;
    virtual void BackScene(Ref<Goods> chara) = 0;
};
