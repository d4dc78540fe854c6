/*
 * Turns finger strokes between points into a drawing, and a drawing that equals a listed shape
 * into an object. A point handles the touch and calls the circle, which owns the lines, the list
 * of edges drawn so far and the countdown. Each finished line is added to the edges and compared
 * with the shape table; a match fades the drawing and makes the object, while a timeout wipes it
 * and plays the failure. Drawing stays locked until all candles are lit. nowPointID is the start
 * of the line in progress and is -1 when there is none, which many of the steps rely on.
 */
#include "quest/dark_magic/magic_circle.h"

#include <cmath>
#include <numbers>

#include "core/game_object_pool.h"
#include "core/sound/sound.h"
#include "engine/base/strings.h"
#include "engine/content/resources.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/text.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "engine/tween/colours.h"
#include "engine/tween/scales.h"
#include "interaction/goods.h"
#include "interaction/touch_frame.h"
#include "interaction/vessel.h"
#include "quest/magic_tools.h"
#include "quest/quest_flow.h"
#include "quest/tool_gates.h"
#include "quest/tools_in_rooms.h"

REGISTER(DM_TextAnim);
REGISTER(DM_FailAnim);
REGISTER(MC_Point);
REGISTER(DM_MagicCircle);

namespace {

constexpr int kHeaderLines = 2;
constexpr float kEdgeValueDrop = 0.33f;
constexpr float kFadeSeconds = 2, kGrowDelay = 1, kGrowSeconds = 1, kToolTouchableAfter = 1;
constexpr Vec3 kStuffStart{0, 0.6f, 0};
constexpr float kWhitePointRatePerUnit = 10;

constexpr float kPulseScale = 1.1f, kPulseSeconds = 0.15f, kCopyScale = 1.5f, kCopySeconds = 0.7f, kCopyAlpha = 0.6f;

void StopParticles(Ref<Object> effect) {
    for (const Ref<Particles>& particles : effect->GetAllInChildren<Particles>()) particles->Stop();
}

}  // namespace

// Edges have no direction: {1, 3} is found in a list that holds {3, 1}.
bool Int2Cal::Exist(const std::vector<Int2>& int2List, Int2 int2Temp) {
    return std::ranges::any_of(int2List, [int2Temp](Int2 edge) {
        return edge == int2Temp || edge == Int2{int2Temp.b, int2Temp.a};
    });
}

// ---- The countdown digits.

void DM_TextAnim::Describe(Fields& fields) {
    FIELDS(text1, text2);
}

// Resetting first stops the tweens of the previous tick and restores scale and alpha; otherwise
// the new ones would start from wherever those had got to.
void DM_TextAnim::PlayAnim(const std::string& str) {
    ResetText();
    text1->text = text2->text = str;
    // Two yoyo loops make one beat: 0.15 seconds up to 1.1 and 0.15 back to 1.
    pulse_.Replace(Scale(text1, kPulseScale, kPulseSeconds).Ease(InOutSine).Loops(2, Yoyo));
    grow_.Replace(Scale(text2, kCopyScale, kCopySeconds).Ease(OutCirc));
    fade_.Replace(Fade(text2, 0, kCopySeconds).Ease(OutQuad));
}

void DM_TextAnim::ResetText() {
    pulse_.Kill();
    grow_.Kill();
    fade_.Kill();
    text1->object->SetLocalScale(1);
    text2->object->SetLocalScale(1);
    text2->color.a = kCopyAlpha;
}

// ---- The fail animation.

void DM_FailAnim::Describe(Fields& fields) {
    FIELDS(animName, sound);
}

// The rig is looked up here, so isInit tells PlayAnimIE that anim_ has been filled in as far as it
// can be.
void DM_FailAnim::Start() {
    isInit = true;
    anim_ = object->GetInChildren<Rig>();
    if (anim_) anim_->onComplete.Add(this, [this](const std::string&) { object->SetActive(false); });
}

// A freshly created copy may be asked to play before its Start has run, so this waits for the rig
// lookup. Without a rig only the sound plays.
Routine DM_FailAnim::PlayAnimIE() {
    while (!isInit) co_await NextFrame();
    PlaySound(sound);
    if (anim_) anim_->PlayOnce(animName);
}

// ---- A point.

void MC_Point::Describe(Fields& fields) {
    TouchItem::Describe(fields);
    FIELDS(id);
}

void MC_Point::Start() {
    MyOnTouchDown.Add(this, &MC_Point::Pressed);
    MyOnTouchUp.Add(this, &MC_Point::Released);
}

// Builds a line of two vertices: the first is placed on this point, the second is added as a copy
// of it and then moved to the finger. The point's local position is used as a line coordinate
// unchanged, so the points and the line parent need the same frame; the finger is a world position
// and goes through ToLines.
void MC_Point::Pressed() {
    const Ref<DM_MagicCircle> circle = magicCircle;
    circle->CreateLineRender(this);
    circle->AddLinePos();
    circle->SetLineEndPos(object->LocalPosition().xy());
    circle->AddLinePos();
    circle->SetLineEndPos(circle->ToLines(startTouchPos_W.xy()));
    if (const auto candle = circle->CandleOf(this)) candle->SelectScaleAnim();
    circle->SetOtherCantDraw(this);
    if (circle->dragEffect) {
        circle->dragEffect->SetActive(true);
        circle->dragEffect->SetXY(startTouchPos_W.xy());
    }
}

// The line snaps to another point as soon as the finger is inside its collider bounds, unless that
// edge is already drawn. Dragging from point 0 over 1 to 2 in one stroke therefore records {0, 1}
// and {1, 2}.
void MC_Point::OnTouchDrag() {
    const Ref<DM_MagicCircle> circle = magicCircle;
    const Vec2 finger = touchPos_W.xy();
    for (const Ref<MC_Point>& other : circle->mcPoints) {
        if (other == this || !other->this_Coll2D()->Bounds().Contains(finger) || !circle->CanAddPointID(other))
            continue;
        // Tells Released that this line reached a point and is to be kept.
        isContact = true;
        if (const auto candle = circle->CandleOf(other)) candle->SelectScaleAnim();
        // FinALine may complete a shape, yet the edges stay listed until the fade ends, so asking
        // DecideFinCircle again right afterwards still reports the match.
        circle->FinALine(other);
        // A completed shape has let every finger go; otherwise the finger draws on from there.
        if (circle->DecideFinCircle()) return;
        // Read before this point gives up its touch, because the same finger is then handed to the
        // next point.
        const int finger = FingerID;
        TouchFrame::Instance()->RemoveTouchItem_Up(this);
        TouchFrame::Instance()->AddTouchItem_Down(other, finger);
        return;
    }
    circle->SetLineEndPos(circle->ToLines(finger));
    if (circle->dragEffect) circle->dragEffect->SetXY(finger);
}

// A line let go in mid-air is removed; one that reached a point stays. SetCanDraw(true) then makes
// the other points draggable again after SetOtherCantDraw.
void MC_Point::Released() {
    const Ref<DM_MagicCircle> circle = magicCircle;
    if (isContact) {
        isContact = false;
    } else {
        circle->RemoveNowLine();
    }
    circle->SetCanDraw(true);
    SetActive(circle->dragEffect, false);
}

// ---- The circle.

void DM_MagicCircle::Describe(Fields& fields) {
    FIELDS(pointData, textAnim, countDownTime, unlockCandleEffect, createStuffEffect, createStuffVessel, stuffObjs,
           mcPoints, tbVessels, color_Inside, canDraw, dragEffect, whitePointEffect, failObj);
}

void DM_MagicCircle::Check(Problems& problems) const {
    problems.Require(Resources::Exists(pointData), "finds no shape table '" + pointData + "'");
    problems.Require(textAnim && createStuffVessel && createStuffEffect && failObj,
                     "needs its digits, result, effect and fail animation");
    problems.Require(tbVessels.size() == mcPoints.size(), "needs one candle for each point");
}

// Ids are positions in mcPoints, and the digits in the shape table refer to them, so reordering
// the list changes what the shapes mean. If all candles are already lit, nothing is locked and no
// candle is listened to.
void DM_MagicCircle::Start() {
    for (std::size_t i = 0; i < mcPoints.size(); ++i) {
        mcPoints[i]->id = int(i);
        mcPoints[i]->magicCircle = this;
    }
    SetActive(dragEffect, false);
    SetActive(textAnim->object, false);
    if (DecideAllTBUnlocked()) return;
    SetCanDraw(false);
    for (const Ref<DM_CandleLToVessel>& candle : tbVessels)
        candle->onChildAddedFin.Add(this, &DM_MagicCircle::CandleLit);
}

// Parsed on first use and then kept, so the pointers that DecideFinCircle returns into this list
// stay valid.
const std::vector<DM_MagicCircle::CircleData>& DM_MagicCircle::CircleDataList() {
    if (shapes_.empty()) shapes_ = ReadMagicCircleData(Resources::Read(pointData).value_or(""));
    return shapes_;
}

// After two header lines, each line holds a name, a comma and edges joined by dashes:
// "Star,01-12-20" gives the shape Star with {0, 1}, {1, 2} and {2, 0}. An id is a single digit, so
// only points 0 to 9 can be named. Edges that do not begin with two digits are skipped, as are
// blank lines and further columns.
std::vector<DM_MagicCircle::CircleData> DM_MagicCircle::ReadMagicCircleData(std::string_view dataStr) {
    std::vector<CircleData> shapes;
    for (int lineNumber = 0; !dataStr.empty(); ++lineNumber) {
        std::string_view line = TakeUntil(dataStr, '\n');
        if (lineNumber < kHeaderLines) continue;
        while (line.starts_with('\r')) line.remove_prefix(1);
        while (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) continue;
        CircleData shape{.circleName = std::string(TakeUntil(line, ','))};
        std::string_view edges = TakeUntil(line, ',');
        while (!edges.empty()) {
            const std::string_view edge = TakeUntil(edges, '-');
            if (edge.size() >= 2 && std::isdigit(edge[0]) && std::isdigit(edge[1]))
                shape.indexPoints.push_back({edge[0] - '0', edge[1] - '0'});
        }
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

// Computed once and cached, so a later change of color_Inside does not reach the edge. An inside
// colour of (1, 0.5, 0) has value 1, lowered to 0.67, which gives (0.67, 0.335, 0).
Color DM_MagicCircle::color_Edge() {
    if (!edge_) {
        // Darker by a third in value, the same hue and saturation: every channel scales with the value.
        const float value = std::max({color_Inside.r, color_Inside.g, color_Inside.b});
        const float lowered = value - kEdgeValueDrop;
        edge_ = value > 0 ? Color{color_Inside.r * lowered / value, color_Inside.g * lowered / value,
                                  color_Inside.b * lowered / value, 1}
                          : Color{lowered, lowered, lowered, 1};
    }
    return *edge_;
}

// With no candles listed this is true, and drawing is open from the start.
bool DM_MagicCircle::DecideAllTBUnlocked() {
    return std::ranges::all_of(tbVessels, [](const Ref<DM_CandleLToVessel>& candle) { return candle->IsUnlock(); });
}

// Takes the touch away from every point whichever way it is switched, so even enabling ends a
// stroke in progress. Code that sets canDraw directly leaves the touches alone.
void DM_MagicCircle::SetCanDraw(bool draw) {
    canDraw = draw;
    for (const Ref<MC_Point>& point : mcPoints) {
        point->SetCanDrag(draw);
        TouchFrame::Instance()->RemoveTouchItem_Up(point);
    }
}

void DM_MagicCircle::SetOtherCantDraw(Ref<MC_Point> nowPoint) {
    for (const Ref<MC_Point>& point : mcPoints) {
        if (point != nowPoint) point->SetCanDrag(false);
    }
}

// Once {0, 1} is drawn, neither 0 to 1 nor 1 to 0 can be added. DecideFinCircle relies on this
// absence of repeats when it compares counts.
bool DM_MagicCircle::CanAddPointID(Ref<MC_Point> mcPoint) const {
    return nowPointID < 0 || !Int2Cal::Exist(allPointsID, {nowPointID, mcPoint->id});
}

Ref<Object> DM_MagicCircle::LineParent() {
    if (!lineParent_) lineParent_ = Child("LineRenderPar");
    return lineParent_;
}

Vec2 DM_MagicCircle::ToLines(Vec2 world) {
    return LineParent()->ToLocal(world);
}

Ref<LineRenderer> DM_MagicCircle::NewLine(const char* name, Color color, float width, int order) {
    const Ref<Object> line = Object::Create(name, LineParent());
    const Ref<LineRenderer> renderer = line->Add<LineRenderer>();
    renderer->color = color;
    renderer->width = width;
    renderer->order = order;
    // Registering the line here is what lets the fade and DestroyAllLine reach it later.
    allLines.push_back(renderer);
    return renderer;
}

void DM_MagicCircle::CreateLineRender(Ref<MC_Point> mcPoint) {
    if (!canDraw) return;
    nowPointID = mcPoint->id;
    // Only the first line of a drawing starts the clock. If that line is dropped, the list is
    // empty again but the countdown still runs, so a new press does not restart it.
    if (allLines.empty() && !countDown.IsCding) {
        countDown.StopCD();
        countDown.onSetTextValue.Add(this, &DM_MagicCircle::Tick);
        countDown.onCDFin.Add(this, &DM_MagicCircle::TimeOut);
        countDown.StartCD(countDownTime);
    }
    // The edge is 0.55 wide and drawn behind the 0.45 inside line, which leaves a rim of 0.05 on
    // each side.
    line_Inside = NewLine("Line_Inside", color_Inside, kBrushSize, 0);
    line_Edge = NewLine("Line_Edge", color_Edge(), kEdgeSize, -1);
}

// The new vertex copies the last one, so the added segment has no length until SetLineEndPos moves
// it.
void DM_MagicCircle::AddLinePos() {
    if (!canDraw || !line_Inside) return;
    for (const Ref<LineRenderer>& line : {line_Inside, line_Edge}) {
        line->points.push_back(line->points.empty() ? Vec2{} : line->points.back());
    }
}

void DM_MagicCircle::SetLineEndPos(Vec2 posL) {
    if (!canDraw || nowPointID < 0 || !line_Inside) return;
    for (const Ref<LineRenderer>& line : {line_Inside, line_Edge}) {
        if (!line->points.empty()) line->points.back() = posL;
    }
}

// The particles and the final end position need nowPointID and the current line, so both come
// before the reset. Clearing line_Inside and line_Edge only lets go of the line: it remains in
// allLines, out of RemoveNowLine's reach.
void DM_MagicCircle::FinALine(Ref<MC_Point> endMcPoint) {
    const auto start = std::ranges::find_if(mcPoints, [this](const Ref<MC_Point>& p) { return p->id == nowPointID; });
    if (start != mcPoints.end()) CreateWhitepoint(*start, endMcPoint);
    SetLineEndPos(endMcPoint->object->LocalPosition().xy());
    allPointsID.push_back({nowPointID, endMcPoint->id});
    line_Inside = line_Edge = {};
    nowPointID = -1;
    if (const CircleData* shape = DecideFinCircle()) {
        const std::string name = shape->circleName;
        // Switching off and on makes every point give up its touch. This has to precede
        // CreateStuff, which locks drawing for the fade; enabling afterwards would undo that lock.
        SetCanDraw(false);
        SetCanDraw(true);
        CreateStuff(name);
    }
}

// Lays the particles along the whole line. From (0, 0) to (3, 4) the effect sits at (1.5, 2),
// turned about 53 degrees, 5 units long and emitting at a rate of 50.
void DM_MagicCircle::CreateWhitepoint(Ref<MC_Point> lastMcPoint, Ref<MC_Point> nextMcPoint) {
    if (!whitePointEffect) return;
    const Vec2 p1 = lastMcPoint->object->XY(), p2 = nextMcPoint->object->XY();
    const Ref<Object> effect = Spawn(whitePointEffect, {(p1 + p2) / 2, LineParent()->Position().z}, LineParent());
    allWPEffects.push_back(effect);
    // Taking the direction from the lower end to the higher keeps the angle between 0 and 180
    // degrees, whichever way a sloping line was drawn.
    const Vec2 up = p1.y < p2.y ? p2 - p1 : p1 - p2;
    effect->SetAngle(std::atan2(up.y, up.x) * 180 / std::numbers::pi_v<float>);
    const float distance = Distance(p1, p2);
    if (const auto particles = effect->GetInChildren<Particles>()) {
        particles->area.x = distance;
        particles->rate = kWhitePointRatePerUnit * distance;
    }
}

// Equal counts plus every drawn edge being in the shape mean the same set, in whatever order or
// direction it was drawn. One extra edge prevents the match. As this is checked after each line, a
// small shape contained in a larger one matches as soon as it is complete.
const DM_MagicCircle::CircleData* DM_MagicCircle::DecideFinCircle() {
    for (const CircleData& shape : CircleDataList()) {
        if (shape.indexPoints.size() != allPointsID.size()) continue;
        if (std::ranges::all_of(allPointsID, [&shape](Int2 edge) { return Int2Cal::Exist(shape.indexPoints, edge); }))
            return &shape;
    }
    return nullptr;
}

// With no object of that name, or with a tool that is in use or used up, this returns before
// clearing, so the drawing stays and the countdown goes on. A tool is itself moved into the result
// vessel, while anything else serves as a model that GrowStuff copies.
void DM_MagicCircle::CreateStuff(const std::string& stuffName) {
    const auto found =
        std::ranges::find_if(stuffObjs, [&stuffName](const Ref<Object>& o) { return o->name == stuffName; });
    if (found == stuffObjs.end()) return;
    const Ref<Object> stuff = *found;
    const Vec3 effectAt = createStuffEffect->Position();
    if (const auto tool = stuff->Get<ToyCollectInScene>()) {
        const LToolStatesEnum state = ToolState(tool->lToolsEnum);
        if (state == LToolStatesEnum::IsUsing || state == LToolStatesEnum::WasUsed) return;
        ClearAfterShape();
        QuestFlow::Instance()->BringIntoPlay(tool->lToolsEnum);
        stuff->SetActive(true);
        tool->SetCanDrag(false);
        stuff->SetParent(createStuffVessel->object);
        stuff->SetLocalPosition({});
        GameObjectPool::Instance()->CreateObject(createStuffEffect, effectAt, object, createStuffEffect->Angle());
        // It shows at once, and may be taken a moment later.
        RunEvenHidden(MakeTouchable(tool));
        return;
    }
    ClearAfterShape();
    GameObjectPool::Instance()->CreateObject(createStuffEffect, effectAt, object, createStuffEffect->Angle());
    RunEvenHidden(GrowStuff(stuff));
}

Routine DM_MagicCircle::MakeTouchable(Ref<ToyCollectInScene> tool) {
    co_await Seconds(kToolTouchableAfter);
    tool->SetCanDrag(true);
}

// The copy is created after 1 second at scale 0, starts growing after another and reaches full
// size after a third. Only then does it enter the vessel and become draggable; a model without
// Goods just grows.
Routine DM_MagicCircle::GrowStuff(Ref<Object> model) {
    co_await Seconds(kGrowDelay);
    const Ref<Object> made = GameObjectPool::Instance()->CreateObject(model, {}, createStuffVessel->object);
    made->SetLocalPosition(kStuffStart);
    made->SetLocalScale(0);
    made->SetActive(true);
    const Ref<Goods> goods = made->Get<Goods>();
    if (goods) goods->SetCanDrag(false);
    co_await Seconds(kGrowDelay);
    const Ref<Vessel> vessel = createStuffVessel;
    Scale(made, 1, kGrowSeconds).OnComplete({vessel, [vessel, goods] {
                                                 if (!goods) return;
                                                 vessel->InVessel(goods);
                                                 goods->SetCanDrag(true);
                                             }});
}

// The countdown stops first, so a timeout cannot wipe the drawing during the fade. Particles stop
// emitting at once, but their objects, the lines and the edge list last until the fade is over.
void DM_MagicCircle::ClearAfterShape() {
    countDown.StopCD();
    SetActive(textAnim->object, false);
    canDraw = false;
    for (const Ref<MC_Point>& point : mcPoints) point->SetCanDrag(false);
    RemoveNowLine();
    StopAllWPEffect();
    FadeHideAllLineAnim({this, [this] {
                             DestroyAllLine();
                             DestroyAllWPEffect();
                         }});
}

// Removes only the unfinished line, taking it out of allLines before destroying it so that no
// later pass meets it again. Finished lines are untouched, since FinALine has reset nowPointID.
void DM_MagicCircle::RemoveNowLine() {
    if (nowPointID < 0) return;
    for (Ref<LineRenderer>& line : std::vector{line_Inside, line_Edge}) {
        if (!line) continue;
        std::erase(allLines, line);
        line->object->Destroy();
    }
    line_Inside = line_Edge = {};
    nowPointID = -1;
}

// The list is emptied before its lines are destroyed. Clearing the edges as well lets the same
// points be joined again in the next drawing.
void DM_MagicCircle::DestroyAllLine() {
    RemoveNowLine();
    for (const Ref<LineRenderer>& line : std::exchange(allLines, {})) {
        if (line) line->object->Destroy();
    }
    allPointsID.clear();
    nowPointID = -1;
}

void DM_MagicCircle::StopAllWPEffect() {
    for (const Ref<Object>& effect : allWPEffects) {
        if (effect) StopParticles(effect);
    }
}

void DM_MagicCircle::DestroyAllWPEffect() {
    for (const Ref<Object>& effect : std::exchange(allWPEffects, {})) {
        if (effect) GameObjectPool::Instance()->MyDestory(effect);
    }
}

// Alpha follows 1 - share, so a quarter of the way through the lines are at 0.75. Drawing is
// unlocked in the same callback that runs onHideFin, so the old lines are removed before another
// touch can add to them.
void DM_MagicCircle::FadeHideAllLineAnim(CallBack<> onHideFin) {
    canDraw = false;
    fade_.Replace(Animate(object, kFadeSeconds, [this] {
                      return Stepper([this](float share) {
                          for (const Ref<LineRenderer>& line : allLines) {
                              if (line) line->color.a = 1 - share;
                          }
                      });
                  }).OnComplete({this, [this, onHideFin = std::move(onHideFin)] {
                                     SetCanDraw(true);
                                     onHideFin();
                                 }}));
}

// Points and candles are paired by position. A point that is not in the list gets the index
// mcPoints.size(), which, with lists of equal length, yields an empty Ref.
Ref<DM_CandleLToVessel> DM_MagicCircle::CandleOf(Ref<MC_Point> point) const {
    const auto at = std::ranges::find(mcPoints, point);
    const std::size_t index = at - mcPoints.begin();
    return index < tbVessels.size() ? tbVessels[index] : Ref<DM_CandleLToVessel>();
}

// The candle just lit is the one whose object the tool now sits under. When it was the last, every
// candle sparkles, the creation effect plays without two of its parts, and drawing is unlocked.
void DM_MagicCircle::CandleLit(Ref<Goods> tool) {
    const auto lit =
        std::ranges::find_if(tbVessels, [&tool](const auto& candle) { return tool->object->IsUnder(candle->object); });
    if (lit != tbVessels.end() && unlockCandleEffect) Spawn(unlockCandleEffect, (*lit)->object->Position(), object);
    if (!DecideAllTBUnlocked()) return;
    for (const Ref<DM_CandleLToVessel>& candle : tbVessels) {
        if (unlockCandleEffect) Spawn(unlockCandleEffect, candle->object->Position(), object);
    }
    const Ref<Object> effect = GameObjectPool::Instance()->CreateObject(
        createStuffEffect, createStuffEffect->Position(), object, createStuffEffect->Angle());
    for (const char* name : {"yellowStar", "P_gathering"}) {
        if (const Ref<Object> part = effect->Find(name)) StopParticles(part);
    }
    SetCanDraw(true);
}

// The digits are activated here rather than when the line starts, so they appear with the first
// tick.
void DM_MagicCircle::Tick(TimeSpan left) {
    textAnim->object->SetActive(true);
    textAnim->PlayAnim(std::to_string(int(left)));
}

// Unlike a completed shape, a timeout wipes everything at once, including the line under the
// finger. SetCanDraw(true) then ends that finger's touch, so a new press is needed to begin again.
void DM_MagicCircle::TimeOut() {
    SetActive(textAnim->object, false);
    canDraw = false;
    DestroyAllLine();
    DestroyAllWPEffect();
    SetCanDraw(true);
    const Ref<Object> fail = GameObjectPool::Instance()->CreateObject(failObj, failObj->Position(), failObj->Parent());
    if (const auto anim = fail->Get<DM_FailAnim>()) RunEvenHidden(anim->PlayAnimIE());
}
