#pragma once

#include "areas/building/floor.h"
#include "core/mono_singleton.h"
#include "engine/base/event.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"

/// The building's elevator. All floors lie in one room, so a ride only carries the camera up or down.
class MagicStation : public MonoSingleton<MagicStation> {
public:
    static constexpr int kBasement = 0;
    static constexpr int kGroundFloor = 1;
    static constexpr int kTopFloor = 4;

    /// From the basement up.
    std::vector<Ref<St_StationItem>> stationItems;
    /// The sun and moon, which go along to whichever floor is shown.
    Ref<Object> ChangeWeather;
    /// The ground floor reaches further than the others: beyond this x, no floor lies above or below it.
    float groundFloorWingX = 39;

    Ref<St_Train> train;
    /// The floor shown, and during a ride the floor it goes to.
    Ref<St_StationItem> nowState, nextState;
    /// No ride is under way.
    bool isFin = true;

    /// A ride begins.
    Event<> onStartInTunnel;
    Event<> onInTunnel;
    /// A ride is over, also one that was cut short.
    Event<> onStartInStation;
    /// The cabin has arrived.
    Event<> OnInStation;

    /// Rides to a floor; without one, to the next floor up, and from the roof to the basement. The caller has set
    /// `MyConst::lastStationIndex`.
    void RunNextStation(Ref<St_StationItem> nextStation = {});
    /// Settles a ride that cannot be played to its end.
    void ForceFinshStation();
    /// Makes this the floor shown, with its bounds and its sky. Moves neither the camera nor the cabin.
    void StandOn(Ref<St_StationItem> floor);
    void SetLRPoint(Ref<IStation> tarState);
    void SetWeatherPos();

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Awake() override;
    void OnEnable() override;

private:
    void ShowFloor();
    void LockInput();
    void UnlockInput();
    float ArrivalX() const;
    void Arrive();
    void ParkCabin(Ref<St_StationItem> floor);

    TweenSlot camTween;
};
