#pragma once

#include "core/mono_singleton.h"
#include "quest/tool_gates.h"

/// The dark room's own announcements.
class DarkMagicCtrl : public MonoSingleton<DarkMagicCtrl> {
public:
    /// A key has opened its cupboard.
    Event<> unlockShelf;

    void Describe(Fields& fields) override;
};

/// A key: the drop title of the cupboard it opens is its last title. Once that cupboard is open, it is not needed.
class DM_KeyItem : public Component {
public:
    int keyID = -1;
    bool isUnlocked = false;

    void Describe(Fields& fields) override;
    void Start() override;
};

/// A hook that keys hang from; its first child is the hanging point.
class DM_KeyVessel : public Vessel {
public:
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;
};

/// A cupboard that its own key opens, for good. Its collider stays on: once open, it simply takes nothing.
class DM_LockedShelf : public Vessel {
public:
    bool vesselCanUse = true;
    bool isUnlock = false;
    Ref<Object> openedObj, closedObj;

    void Describe(Fields& fields) override;
    void Start() override;
    bool CanInVessel(Ref<Goods> inGoods) override;
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;
    void SetVesselCanUse(bool canUse) override { vesselCanUse = canUse; }

    void OpenCloseShelf(bool isOpen);
};

/// A cupboard that a magic tool opens, for good: it is open exactly while its tool is used.
class DM_LockedShelf_LTo : public LToVessel {
public:
    bool vesselCanUse = true;
    LToolsEnum toolsEnum = LToolsEnum::none;
    Ref<Object> openedObj, closedObj;

    void Describe(Fields& fields) override;
    void Start() override;
    bool CanInVessel(Ref<Goods> inGoods) override;
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;
    void SetVesselCanUse(bool canUse) override { vesselCanUse = canUse; }
    LToolsEnum ToolsEnum() override { return toolsEnum; }

    void OpenCloseShelf(bool isOpen);
};
