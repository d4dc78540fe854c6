#pragma once

#include <vector>

#include "behaviours/item_source.h"

/// A picker that lets more items fall round it on every touch, besides the one that the finger takes.
class DragToCreateMore : public DragToCreateSth {
public:
    /// Half the width of its own collider, over which the extra items spread.
    float collHalfWidth = 0;

    void Start() override;

protected:
    /// Makes one extra item at the touch; `ready` runs once it is set up, before it falls.
    void DropCopy(const Template& source, CallBack<> ready = {});

private:
    virtual void DropExtras() = 0;
    Routine Fall(Ref<Goods> item, CallBack<> ready);
};

/// Gives so many more of what it makes.
class Aut_DragToCreate : public DragToCreateMore {
public:
    int dropCount = 0;

    void Describe(Fields& fields) override;

private:
    void DropExtras() override;
};

/// Gives one of each of a list of items besides, and tells another picker of each.
class UL_DragToCreateFlowers : public DragToCreateMore {
public:
    std::vector<Template> flowers;
    /// Told of each extra item, as if it had made it.
    Ref<DragToCreateSth> parDragToCreate;

    void Describe(Fields& fields) override;

private:
    void DropExtras() override;
};
