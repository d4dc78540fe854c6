#pragma once

#include "core/sound/sound_type.h"
#include "core/util/countdown.h"
#include "engine/content/template.h"
#include "engine/tween/tween_slot.h"
#include "interaction/touch_item.h"

class DM_CandleLToVessel;
class LineRenderer;
class Goods;
class Rig;
class Text;
class ToyCollectInScene;
class Vessel;

/// An edge between two points of the circle.
struct Int2 {
    int a = 0, b = 0;

    bool Contains(int id) const { return a == id || b == id; }
    bool operator==(const Int2&) const = default;
};

namespace Int2Cal {
/// Whether the list holds the edge, either way round.
bool Exist(const std::vector<Int2>& int2List, Int2 int2Temp);
}  // namespace Int2Cal

/// The big countdown digits over the circle, with a copy that grows and fades at every tick.
class DM_TextAnim : public Component {
public:
    Ref<Text> text1, text2;

    void Describe(Fields& fields) override;

    void PlayAnim(const std::string& str);
    void ResetText();

private:
    TweenSlot pulse_, grow_, fade_;
};

/// What plays when a drawing runs out of time; it puts itself away when done.
class DM_FailAnim : public Component {
public:
    std::string animName;
    SoundType sound = kNoSound;
    bool isInit = false;

    void Describe(Fields& fields) override;
    void Start() override;

    Routine PlayAnimIE();

private:
    Ref<Rig> anim_;
};

class DM_MagicCircle;

/// A point of the circle: press it and drag to another to draw a line, and on from there.
class MC_Point : public TouchItem {
public:
    int id = 0;
    Ref<DM_MagicCircle> magicCircle;
    bool isContact = false;

    void Describe(Fields& fields) override;
    void Reset() override { canMove = true; }
    void Start() override;
    /// A point never moves.
    void DragMove() override {}
    void OnTouchDrag() override;

private:
    void Pressed();
    void Released();
};

/// A drawing puzzle on the floor: once every candle burns, lines drawn between its points that make one of its shapes
/// make the thing named after the shape. The first line starts a countdown; when it runs out, the drawing is wiped.
class DM_MagicCircle : public Component {
public:
    struct CircleData {
        std::string circleName;
        std::vector<Int2> indexPoints;
    };

    static constexpr float kBrushSize = 0.45f, kEdgeSize = 0.55f;

    /// The shape table's file.
    std::string pointData;
    Ref<DM_TextAnim> textAnim;
    float countDownTime = 5;
    Template unlockCandleEffect, whitePointEffect;
    Ref<Object> createStuffEffect, failObj, dragEffect;
    Ref<Vessel> createStuffVessel;
    std::vector<Ref<Object>> stuffObjs;
    std::vector<Ref<MC_Point>> mcPoints;
    std::vector<Ref<DM_CandleLToVessel>> tbVessels;
    Color color_Inside = Color::White();

    std::vector<Ref<LineRenderer>> allLines;
    std::vector<Ref<Object>> allWPEffects;
    std::vector<Int2> allPointsID;
    CountDown_C countDown{true};
    int nowPointID = -1;
    bool canDraw = true;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    const std::vector<CircleData>& CircleDataList();
    static std::vector<CircleData> ReadMagicCircleData(std::string_view dataStr);
    Color color_Edge();

    bool DecideAllTBUnlocked();
    void SetCanDraw(bool canDraw);
    void SetOtherCantDraw(Ref<MC_Point> nowPoint);
    bool CanAddPointID(Ref<MC_Point> mcPoint) const;
    void CreateLineRender(Ref<MC_Point> mcPoint);
    void AddLinePos();
    void SetLineEndPos(Vec2 posL);
    void FinALine(Ref<MC_Point> endMcPoint);
    void CreateWhitepoint(Ref<MC_Point> lastMcPoint, Ref<MC_Point> nextMcPoint);
    /// The first shape that the drawing is, if any.
    const CircleData* DecideFinCircle();
    void CreateStuff(const std::string& stuffName);
    void RemoveNowLine();
    void DestroyAllLine();
    void StopAllWPEffect();
    void DestroyAllWPEffect();
    void FadeHideAllLineAnim(CallBack<> onHideFin);

    /// The candle of a point, if it has one.
    Ref<DM_CandleLToVessel> CandleOf(Ref<MC_Point> point) const;
    /// The line parent's coordinates of a world point.
    Vec2 ToLines(Vec2 world);

private:
    void CandleLit(Ref<Goods> tool);
    void Tick(TimeSpan left);
    void TimeOut();
    void ClearAfterShape();
    Routine GrowStuff(Ref<Object> made);
    /// The tool a shape has made may be taken a moment after it shows.
    Routine MakeTouchable(Ref<ToyCollectInScene> tool);
    Ref<Object> LineParent();
    Ref<LineRenderer> NewLine(const char* name, Color color, float width, int order);

    std::vector<CircleData> shapes_;
    std::optional<Color> edge_;
    Ref<Object> lineParent_;
    Ref<LineRenderer> line_Inside, line_Edge;
    TweenSlot fade_;
};
