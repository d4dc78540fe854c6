#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/engine.h"
#include "quest/shuffle_bag.h"

class MyCollButton;
class ToyCollectInScene;
class TouchItem;

/// A picture with a path painted into it. First the magic stone lies at the path's start: each tap steps it one point
/// on, and at the path's end it is collected. From then on the picture brings out one thing after another, which steps
/// along the same path and, at its end, jumps out into the room to be played with.
class Sc_Paint_StoneMove : public Component {
public:
    /// What the picture brings out, each with a picture and an item to carry.
    std::vector<Template> throwObjs;
    Ref<ToyCollectInScene> stone_TC;
    /// From the path's start to its end.
    std::vector<Ref<Object>> movePoints;
    int nowIndex = 0;
    /// World units a second along the path.
    float moveSpeed = 1;
    /// The object in the picture now: the stone, or a thing the picture made.
    Ref<Object> throwObj;
    bool isUnlockStone = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    /// Puts the next object at the path's start; a new thing rises in from below the frame `withAnim`.
    void CreateThrowObj(bool withAnim);
    /// The next thing to bring out, each once before any comes again.
    Template RandomThrowObj();
    /// A tap on the object in the picture.
    void ThrowStuff();
    /// Moves an object one point along the path, then calls `onMoveFin`.
    void StoneClick(Ref<TouchItem> nowTouchItem);

private:
    bool AtPathEnd() const { return nowIndex >= int(movePoints.size()) - 1; }
    void StoneArrived();
    void ThingArrived(Ref<MyCollButton> button);
    void JumpOut(Ref<Object> thing);

    std::function<void()> onMoveFin;
    ShuffleBag<Template> throwObjsRandom;
};
