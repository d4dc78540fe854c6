#pragma once

#include "engine/engine.h"

/// Hands out sheets one at a time, and takes count of those that go into the bin.
class ToiletPaper : public Component {
public:
    /// An item with a `ToiletPaperItem`.
    Template toCreate_Obj;
    /// Where a sheet appears, and where it slides to.
    Vec3 startLocalPos, endLocalPos;
    /// How many may be out at once.
    int maxCount = 10;
    /// Touching a sheet brings the next.
    bool isDownRebuild = true;
    /// With the number still to be had.
    Event<int> onChangePaperCount;
    /// The sheet that waits to be taken.
    Ref<Object> createdPaper;
    int createdCount = 0;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override { CreatePaper(true); }
    /// Silent when `isInit`.
    virtual void CreatePaper(bool isInit);
    /// A sheet has come back.
    virtual void AddPaper();
};

/// Tells the dispenser when its sheet is touched or thrown away.
class ToiletPaperItem : public Component {
public:
    void Check(Problems& problems) const override;
    /// Replaces the tie to an earlier dispenser.
    void Init(Ref<ToiletPaper> toiltePaper, bool isDownRebuild);
};
