#pragma once

#include <optional>

#include "core/enums.h"
#include "core/sound/sound_type.h"
#include "engine/tween/tween_slot.h"
#include "interaction/vessel.h"

/// A drop target that opens for good when its magic tool is dropped on it: the tool is used up, and the child
/// "Unlocked" shows. A gate that wants the same tool as another opens with it, wherever it stands.
class LToVessel : public Vessel {
public:
    /// The gate has taken its tool.
    Event<> onUnlock;
    /// Another gate of the same tool has taken it, and this one has just taken on its open look.
    Event<> onUnlockedElsewhere;
    SoundType unlockSoundType = kNoSound;
    LToolsEnum _toolsEnum = LToolsEnum::none;
    Ref<Object> unlockedObj;

    void Describe(Fields& fields) override;
    void Start() override;

    /// The tool it wants; by default the one named like its drop title.
    virtual LToolsEnum ToolsEnum();
    virtual bool IsUnlock();
    /// Whether a tool let go from the bar may go in; one that may not is passed over, as if it were not there.
    virtual bool TakesToolsFromBar() { return true; }
    /// The tool has finished landing.
    virtual void ChildAddedFin(Ref<Goods> inGoods);
    /// A tool has come in.
    virtual void UnlockTool(Ref<Goods> inGoods);

protected:
    /// Usable while locked, and "Unlocked" shown once open.
    void TakeStartLook();

    std::optional<bool> _isUnlock;

private:
    void OnToolUsed(LToolsEnum tool);
};

/// A candle of the magic circle: it takes any tool of its title and keeps, in the record, which one it was.
class DM_CandleLToVessel : public LToVessel {
public:
    /// Its number, and its key in the record.
    int id = 0;

    void Describe(Fields& fields) override;

    LToolsEnum ToolsEnum() override;
    bool IsUnlock() override;
    void UnlockTool(Ref<Goods> inGoods) override;

    /// A short pulse, as when a line of the circle reaches it.
    void SelectScaleAnim();

private:
    TweenSlot scale_;
};

/// A candle that burns from the start and takes no tool.
class DM_CandleLToVessel0 : public DM_CandleLToVessel {
public:
    void Start() override {}

    LToolsEnum ToolsEnum() override { return LToolsEnum::none; }
    bool IsUnlock() override { return true; }
    void ChildAddedFin(Ref<Goods>) override {}
    void UnlockTool(Ref<Goods>) override {}
};
