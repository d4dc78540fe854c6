#pragma once

#include <optional>
#include <vector>

#include "core/util/random_round.h"
#include "engine/graphics/sprite.h"
#include "engine/math/color.h"
#include "interaction/toys.h"
#include "quest/tool_gates.h"

class Particles;

/// The magic home's cauldron: whatever is thrown in sinks and goes away with a flash, a burst of stars or a puff of
/// smoke. A magic tool is used up for good; now and then, never for a tool, a bottle rises out and drops before it.
class Ho_MagicPotVessel : public LToVessel {
public:
    /// Made where each is seen: the food reaction, the flash (sprites and its stars), the star burst, the smoke.
    Ref<Object> glodGhostObj, putLToAnimObj, starEffect, smokeEffect;
    std::vector<Template> bottleObjs;
    std::vector<Sprite> starSprs;
    /// How many more things, not tools, before the next bottle.
    int leftStuffCount = -1;
    /// A thing that is not a tool splashes in; a bottle bubbles up. A tool plays the gate's own sound.
    SoundType inPotSound = kNoSound, bottleSound = kNoSound;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    bool CanInVessel(Ref<Goods> inGoods) override;
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;
    /// It asks for no tool in particular, and never locks.
    LToolsEnum ToolsEnum() override { return LToolsEnum::none; }
    bool IsUnlock() override { return false; }
    void UnlockTool(Ref<Goods> inGoods) override;
    void ChildAddedFin(Ref<Goods> inGoods) override;

    /// A flash of that colour, or of a random one.
    void PlayLightAnim(bool isShowStar, std::optional<Color> lightColor = std::nullopt);
    void CreateSmokePS(Color lightColor);
    Ref<Particles> CreateStarPS();
    void CreatBottle();
    /// The book tells it when it has been opened and when the friends are free; the cauldron looks the same.
    void ChangePotState(bool /*isNormal*/) {}

private:
    Random_Round<Template> bottles_;
};

/// A toy that puffs smoke of its own colour in the cauldron. Its sparkle hides while it grows back.
class Ho_ToysGuoPs : public Toys {
public:
    Template psObj;
    Color lightColor{1, 1, 1, 1};

    void Describe(Fields& fields) override;
    void Start() override;
    void RebuildReset() override;

    /// Its first effect, looked up once.
    Ref<Particles> ChildPS();

private:
    Ref<Particles> childPS_;
};
