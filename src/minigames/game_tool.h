#pragma once

#include "interaction/touch_item.h"
#include "minigames/treatment_game.h"

/// A tool of a treatment game. It works for as long as a finger holds it, whether that finger moves or not.
class GameTool : public TouchItem {
public:
    void Reset() override;
    void Start() override;
    /// Keeps the tool in view, wherever it is let go.
    void SetPosition(Vec3 posW) override;
    void OnTouchDrag() final;

protected:
    virtual void PickUp() { MoveToGameRoot(); }
    virtual void PutDown() {}
    /// Every frame while it is held.
    virtual void Work() {}

    template <class Game = TreatmentGame>
    Ref<Game> TheGame() const {
        return GetInParent<Game>();
    }
    void MoveToGameRoot() { object->SetParent(TheGame()->object); }
    /// Takes the tool from its finger for good, or until `canTouch` is set again.
    void LetGo();

    /// The front-most object at a point of the tool whose name passes the test, or is the one given.
    static Ref<Object> TargetAt(Ref<Object> point, const std::function<bool(const std::string&)>& test);
    static Ref<Object> TargetAt(Ref<Object> point, std::string_view name);
};
