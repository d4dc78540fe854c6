#pragma once

#include "engine/engine.h"
#include "engine/input/pointer_handler.h"

class BanShi;
class CastMember;
class Goods;

/// The row of characters in the tray. It keeps them side by side about its middle, and is as wide as they are.
class FitScroll : public Component, public PointerHandler {
public:
    void Start() override;

    void Fit();
    /// Makes room for a character who has just become its child, between those who are left and right of it.
    void AddCharacter(Ref<CastMember> character);
    /// Closes the gap of one who is no longer its child.
    void RemoveCharacter(Ref<CastMember> character);
    static void SlideToPlace(Ref<Goods> character);

    // A finger that scrolls the tray does not scroll the room.
    void OnMouseDown() override;
    void OnMouseUp() override;

private:
    Ref<BanShi> Tray() const;
    std::vector<Ref<Goods>> Row() const;
    /// From the middle of a character to the middle of the gap beside it.
    float Reach(Ref<Goods> character) const;
    void TakePlace(Ref<Goods> character);
    /// Moves all the others away from a character's place; a negative distance draws them in.
    void Spread(Ref<Goods> around, float distance);

    float defaultLocalY = 0;
};
