#pragma once

#include "core/sound/sound.h"
#include "engine/tween/tween_slot.h"
#include "interaction/vessels/seats.h"

class Rig;

/// The electric cart: whoever sits in it is driven along its path to the far end and back. Each trip uses one of the
/// battery's three bars; coming back empty, it charges at its station, one bar every few seconds.
class Yi_DianDongChe : public Chair {
public:
    /// Towards point 0, or towards the far end.
    NESTED_ENUM(Direction, left, right);
    static constexpr int kFullBattery = 3;
    static constexpr float kStartDelaySeconds = 0.5f, kBarFadeSeconds = 0.5f, kChargeStepSeconds = 3;

    /// The battery: the case, then the bars that empty and refill.
    std::vector<Ref<SpriteRenderer>> DianLiang;
    int DianLiangVale = kFullBattery;
    /// "moren" while it waits, "chongdian" while it charges.
    Ref<Rig> ChongDianZhuang;
    int initPointIndex = 0;
    /// Its children, in order, are the points of the path.
    Ref<Object> ConveyorPoint;
    /// Units a second.
    float speed = 6;
    /// At the far end it turns back to point 0.
    bool closePath = true;
    Direction direction = Direction::right;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

    void PlayAction();
    /// The point of the path nearest to `point`. `leftPoint` becomes the end of the nearest segment, the next point
    /// ahead; `rightPoint` the last point.
    Vec2 pintoToPolygonMinDist(Vec2 point, const std::vector<Ref<Object>>& points, Ref<Object>& leftPoint,
                               Ref<Object>& rightPoint) const;
    virtual void ChuanSong(Ref<Object> leftPoint, Ref<Object> rightPoint);
    virtual void MoveToNext(Ref<Object> tran, int indexPoint);

    bool IsDriving() const { return move_.IsActive(); }
    bool IsCharging() const { return charging_.IsRunning(); }
    const SoundHandle& MotorSound() const { return motor_; }

private:
    std::vector<Ref<Object>> Points() const;
    void Board();
    void Arrived(Ref<Object> tran, int indexPoint);
    void SetColliderOn(bool on) const;
    void StartCharging();
    Routine ChongDiangIng();

    /// The motor of the trip under way. It stands for that one playback, so a player that has been handed on since
    /// is never stopped or moved from here.
    SoundHandle motor_;
    TweenSlot move_;
    Ref<Object> leftPoint, rightPoint;
    /// 0 idle, 1 driving (the motor follows the cart), 2 just back (the motor stops at the end of the frame).
    int isMoving = 0;
    RoutineHandle charging_;
};
