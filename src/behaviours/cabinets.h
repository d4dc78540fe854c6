#pragma once

#include "core/sound/sound.h"
#include "engine/engine.h"
#include "engine/particles/particles.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"

/// Lets the items, drop targets and buttons that are shown at or below `stuff` be used, or not.
void SetContentsUsable(Ref<Object> stuff, bool usable);

/// Base of furniture with an open and a shut look, its children "Opened" and "Closed". It takes the taps of its own
/// button or, without one, of the buttons on both looks.
class Cabinet : public Component {
public:
    bool isOpened = false;
    /// After each tap, with the state then.
    Event<bool> onOpenCloseShelf;
    Ref<Object> opened_Obj, closed_Obj;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Awake() override;
    void Start() override;

protected:
    virtual void Toggle() = 0;
    /// A tap is ignored while this is false, and raises no `onOpenCloseShelf`.
    virtual bool CanToggle() const { return true; }
    /// The objects whose buttons serve when the cabinet has none of its own.
    virtual std::vector<Ref<Object>> Handles() const { return {Child("Opened"), Child("Closed")}; }
    void ShowLook(bool open);

private:
    std::vector<Ref<Object>> TapTargets() const;
};

/// A cabinet that a tap opens and shuts, unless it is locked. Either look may be missing.
class OpenCloseShelf : public Cabinet {
public:
    /// The open sound goes on until the cabinet is shut.
    bool LoopSound = false;
    bool canUse = true;
    SoundType openShlf_Sound = kNoSound, closeShlf_Sound = kNoSound;

    void Describe(Fields& fields) override;
    void Start() override;
    /// Opens or shuts it, with its sound.
    virtual void ChangeState(bool open);
    virtual void Init(bool) { ChangeOpenClose(isOpened); }
    /// Only the look.
    virtual void ChangeOpenClose(bool open) { ShowLook(open); }
    void SetCanUse(bool usable) { canUse = usable; }

private:
    void Toggle() override { ChangeState(!isOpened); }

    /// The open sound played last.
    SoundHandle sourceItem;
};

/// A cabinet that a tap opens and shuts with a sound each way, silently as it starts.
class SoundingCabinet : public Cabinet {
public:
    void Start() override;
    /// Silent when `isInit`.
    virtual void ChangeOpenClose(bool open, bool isInit);

protected:
    virtual SoundType SoundOf(bool open) const = 0;
    /// Shows it open or shut, after its sound.
    virtual void Show(bool open) = 0;

private:
    void Toggle() override { ChangeOpenClose(!isOpened, false); }
};

/// A cabinet whose contents, below its child "Stuff", can be used only while it is open.
class OpenCloseShelf_Coll : public SoundingCabinet {
public:
    SoundType openShifSound = kNoSound, closeShifSound = kNoSound;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;

protected:
    SoundType SoundOf(bool open) const override { return open ? openShifSound : closeShifSound; }
    void Show(bool open) override;
};

/// The same in the animal yard.
class AH_OpenCloseShelf_Coll : public OpenCloseShelf_Coll {};

/// Such a cabinet with a glow and a particle effect while it is open, like a fridge.
class OpenMen : public OpenCloseShelf_Coll {
public:
    Ref<Object> EffectObj;
    Ref<Particles> parEffectObj;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void ChangeOpenClose(bool open, bool isInit) override;
};

/// A chest whose child "Drawer" slides out and in. Either look may be missing.
class OpenCloseDrawer : public SoundingCabinet {
public:
    Vec3 openStateLocalPos, closeStateLocalPos;
    float duration = 0.2f;
    SoundType openSound = kNoSound, closeSound = kNoSound;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;

protected:
    SoundType SoundOf(bool open) const override { return open ? openSound : closeSound; }
    void Show(bool open) override;

private:
    std::vector<Ref<Object>> Handles() const override { return {Child("Drawer")}; }

    TweenSlot moveTween;
};
