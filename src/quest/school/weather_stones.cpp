/*
 * Turns stones into weather switches and opens a shelf once they are all lit. A drop passes
 * CanInVessel, is tweened into the socket by HowDoInVessel and ends in Landed, which raises
 * onChildAddedFin. Sc_WeatherStones listens to that event and to taps, sends the stone's weather
 * to changeWeather, and checks after each landing whether the shelf may open. The name of the
 * stone that took its own tool goes into the record, so a later start can rebuild the picture
 * without a drop.
 */
#include "quest/school/weather_stones.h"

#include <algorithm>

#include "behaviours/cabinets.h"
#include "core/coroutine_helper.h"
#include "core/game_object_pool.h"
#include "core/record/save_read_info.h"
#include "core/rooms/my_global.h"
#include "core/sound/sound.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/tween/colours.h"
#include "engine/tween/shaped_scales.h"
#include "interaction/tap_target.h"
#include "quest/dragged_tool.h"
#include "quest/magic_tools.h"
#include "quest/tools_in_rooms.h"

REGISTER(Sc_WeatherStoneVessel);
REGISTER(Sc_WeatherStones);

namespace {

constexpr int kRuneOrder = 10;
/// What the bar hands out for a tool dragged out of it.
constexpr const char* kDraggedTool = "LToy";
constexpr float kIntoSocketScaleSeconds = 0.2f, kIntoSocketSeconds = 0.5f;
/// The marker floats this far above the stone whose weather is on.
constexpr float kMarkerAbove = 0.34f, kMarkerInFront = 0.05f;

constexpr float kRaysStartHeight = 0.2f, kRaysAppearSeconds = 0.5f, kRaysGrowSeconds = 1;
constexpr float kGlowAlpha = 0.5f, kGlowLeastSeconds = 1.5f, kGlowMostSeconds = 2, kGlowDelay = 0.6f;
constexpr float kRaysFadeSeconds = 1;
// Counted from the start of UnlockAnim, the rays are fully grown at 1 s, the star comes at 1.3 s
// and the shelf opens at 1.6 s.
constexpr float kStarAfterSeconds = 1.3f, kOpenAfterStarSeconds = 0.3f;

}  // namespace

void Sc_WeatherStoneVessel::Describe(Fields& fields) {
    LToVessel::Describe(fields);
    FIELDS(weatherStonesCtrl, toolsEnum, weather, vesselCanUse);
}

void Sc_WeatherStoneVessel::Check(Problems& problems) const {
    REQUIRE_FIELDS(weatherStonesCtrl);
    problems.Require(toolsEnum != LToolsEnum::none, "needs the tool that lights it");
    problems.RequireChildren({"Unlocked"});
}

void Sc_WeatherStoneVessel::Start() {
    // The lit look is the gate's "Unlocked": shown exactly while the stone is lit, here or by a twin.
    LToVessel::Start();
    const Ref<Object> rune = Object::Create("Rune", object);
    rune->SetPosition(LitLook()->Child(0)->Position());
    runeSR = rune->Add<SpriteRenderer>();
    runeSR->order = kRuneOrder;
    // A tool that does not light the stone can be taken out again, and its rune must go with it.
    onChildRemoved.Add(this, [this](Ref<Goods>) { runeSR->sprite = {}; });
    // Being lit is not enough, as a twin may have done it: the recorded name picks the one stone
    // that carries the tool's picture.
    if (IsUnlock() && Record().weatherStoneWithTool == object->Name()) SetSpentTool();
}

// Rebuilds at once the pose that HowDoInVessel tweens to. Spend comes last because it removes the
// ToyCollect that ChangeMyTools is called on.
void Sc_WeatherStoneVessel::SetSpentTool() {
    const Ref<Object> tool = Spawn(Template::Load(kDraggedTool), object->Position(), object);
    tool->Get<ToyCollect>()->ChangeMyTools(ToolsEnum());
    tool->SetLocalPosition(LitLook()->LocalPosition());
    tool->SetLocalScale(LitLook()->LocalScale());
    Spend(tool->Get<ToyCollect>());
}

// The collider goes first, since it is reached through the component that the second line
// destroys. The object itself stays as a picture.
void Sc_WeatherStoneVessel::Spend(Ref<Goods> tool) {
    if (const auto box = tool->this_Coll2D()) box->DestroyComponent();
    tool->DestroyComponent();
}

// Looked up on first use, so Sc_WeatherStones::Start can ask for it whether or not this stone has
// started.
Ref<MyCollButton> Sc_WeatherStoneVessel::CollBtn() {
    if (!_collBtn) _collBtn = Get<MyCollButton>();
    return _collBtn;
}

// SetVesselCanUse only sets a flag and leaves the collider on, so a closed stone has to refuse its
// drops here.
bool Sc_WeatherStoneVessel::CanInVessel(Ref<Goods> inGoods) {
    return vesselCanUse && Vessel::CanInVessel(inGoods);
}

void Sc_WeatherStoneVessel::UnlockTool(Ref<Goods> inGoods) {
    // Another tool only sits in the socket.
    const auto tool = inGoods.As<ToyCollect>();
    if (tool && tool->lToolsEnum == ToolsEnum()) LToVessel::UnlockTool(inGoods);
}

// The stone's own tool is locked and recorded before it flies, not when it lands: it can't be
// dragged off on the way, and leaving the room in mid-flight loses nothing. Landed later reads the
// _isUnlock set here. Another tool skips this and stays draggable.
void Sc_WeatherStoneVessel::HowDoInVessel(Ref<Goods> inGoods, Vec3) {
    const auto tool = inGoods.As<ToyCollect>();
    if (tool && tool->lToolsEnum == ToolsEnum()) {
        inGoods->SetCanDrag(false);
        _isUnlock = true;
        // It stays set in this stone, on later starts too.
        Record().weatherStoneWithTool = object->Name();
        SaveRecord();
    }
    inGoods->KillScale();
    inGoods->KillMoves();
    inGoods->ScaleTo(LitLook()->LocalScale(), kIntoSocketScaleSeconds);
    // Landing hangs on the move, which at 0.5 s outlasts the 0.2 s scaling, so the tool has its
    // final size by then.
    inGoods->MoveLocalTo(LitLook()->LocalPosition(), kIntoSocketSeconds).OnComplete(this, [this, inGoods] {
        Landed(inGoods);
    });
}

void Sc_WeatherStoneVessel::Landed(Ref<Goods> tool) {
    const auto magicTool = tool.As<ToyCollect>();
    runeSR->sprite = magicTool ? weatherStonesCtrl->RuneOf(magicTool->lToolsEnum) : Sprite();
    if (IsUnlock()) {
        // Uncount needs the tool's component, so it has to run before Spend destroys it.
        PlaySound(unlockSoundType);
        // The tool is spent: its picture stays set in the stone, and nothing can take it out again.
        Uncount(tool);
        Spend(tool);
        Spawn(MyGlobal::StarColor_Effect(), {this_Coll2D()->Bounds().Center(), object->Position().z - kMarkerInFront});
        LitLook()->SetActive(true);
        // The rune set above is for a tool that merely sits in the socket; on a lit stone the lit
        // look replaces it.
        runeSR->sprite = {};
    }
    // Raised for a tool that lights the stone and for one that does not. In the first case the
    // tool has already been through Spend, so listeners should ask the stone, as Sc_WeatherStones
    // does.
    onChildAddedFin(tool);
}

void Sc_WeatherStones::RuneData::Describe(Fields& fields) {
    FIELDS(toolsEnum, runeSpr);
}

void Sc_WeatherStones::Describe(Fields& fields) {
    FIELDS(changeWeather, runeDatas, stoneVessels, shelf, nowStoneEffect);
    OPERATION(DecideUnlock);
}

void Sc_WeatherStones::Check(Problems& problems) const {
    REQUIRE_FIELDS(changeWeather, runeDatas, stoneVessels, shelf, nowStoneEffect);
    problems.RequireDescendants({"guang"});
}

void Sc_WeatherStones::Start() {
    for (const Ref<Sc_WeatherStoneVessel>& stone : stoneVessels) {
        stone->CollBtn()->OnMouseClick.Add(this, [this, stone] {
            if (stone->IsUnlock()) WeatherStoneChangeWeather(stone);
        });
        stone->onChildAddedFin.Add(this, [this, stone](Ref<Goods>) {
            if (stone->IsUnlock()) WeatherStoneChangeWeather(stone);
            DecideUnlock(false);
        });
    }
    // Day or night, whichever brings it, the special weather is over and no stone's weather is on.
    changeWeather->onSwitch.Add(this, [this](Sc_ChangeWeather::WeatherEnum next) {
        if (Sc_ChangeWeather::IsNormal(next)) nowStoneEffect->SetActive(false);
    });
    guangPar = object->Find("guang");
    for (const Ref<Object>& ray : guangPar->ChildList()) guangList.push_back(ray->GetInChildren<SpriteRenderer>());
    // Hidden objects are searched too, so a toy that is switched off as the room starts is still
    // found. There may be none, and later uses allow for that.
    toyCollect = shelf->object->GetInChildren<ToyCollectInScene>(Hidden::Include);
    if (toyCollect) toyCollect->MyOnTouchDown.Add(this, &Sc_WeatherStones::FadeRaysOut);
    // Must stay last: it may light the rays at once, which takes guangPar, guangList and
    // toyCollect.
    DecideUnlock(true);
}

Sprite Sc_WeatherStones::RuneOf(LToolsEnum tool) const {
    const auto found = std::ranges::find(runeDatas, tool, &RuneData::toolsEnum);
    return found == runeDatas.end() ? Sprite() : found->runeSpr;
}

void Sc_WeatherStones::DecideUnlock(bool isInit) {
    if (!std::ranges::all_of(stoneVessels, [](const auto& stone) { return stone->IsUnlock(); })) return;
    // In play, UnlockAnim opens the shelf itself at its end, so nothing below may run here.
    if (!isInit) {
        CoroutineHelper::StartCoroutineStatic(UnlockAnim());
        return;
    }
    shelf->ChangeState(true);
    // On a later start the rays come back only while the toy still waits to be taken.
    if (!toyCollect || ToolState(toyCollect->lToolsEnum) != LToolStatesEnum::ToUse) return;
    guangPar->SetActive(true);
    for (const Ref<SpriteRenderer>& ray : guangList) Glow(ray);
}

Routine Sc_WeatherStones::UnlockAnim() {
    // The rays shoot up out of the shelf.
    guangPar->SetActive(true);
    for (const Ref<SpriteRenderer>& ray : guangList) {
        // The sprite's parent is what grows. Its full scale is read first, as the goal of the
        // tween: a height of 1 drops to 0.2 and grows back to 1.
        const Ref<Object> stem = ray->object->Parent();
        const Vec3 scale = stem->LocalScale();
        stem->SetLocalScale({scale.x, scale.y * kRaysStartHeight, scale.z});
        ray->color.a = 0;
        Fade(ray, 1, kRaysAppearSeconds);
        Scale(stem, scale, kRaysGrowSeconds).Ease(Linear);
        // The glow's delay of 0.6 s outlasts the 0.5 s of fading in, so the two fades don't pull
        // at the same alpha.
        Glow(ray);
    }
    co_await Seconds(kStarAfterSeconds);
    Spawn(MyGlobal::UnlockStarEffect(), {shelf->Get<Collider>()->Bounds().Center(), shelf->object->Position().z},
          shelf->object);
    co_await Seconds(kOpenAfterStarSeconds);
    shelf->ChangeState(true);
}

// Does nothing during a cross-fade, so the marker can't move to a stone whose weather would be
// refused. With rain on, a tap on the rain stone hides the marker and brings back day or night; a
// tap on a snow stone moves the marker there.
void Sc_WeatherStones::WeatherStoneChangeWeather(Ref<Sc_WeatherStoneVessel> itemStone) {
    if (!changeWeather->isSwitchFin) return;
    nowStoneEffect->SetActive(itemStone->weather != changeWeather->weatherType);
    nowStoneEffect->SetPosition(itemStone->object->Position() + Vec3{0, kMarkerAbove, -kMarkerInFront});
    changeWeather->ChangeSpecialWeather(itemStone->weather);
}

void Sc_WeatherStones::Glow(Ref<SpriteRenderer> ray) {
    // These loops never end by themselves, so they are kept for FadeRaysOut to kill. The random
    // length lets the rays drift out of step.
    guangFadeTweens.push_back(Fade(ray, kGlowAlpha, Random::Real(kGlowLeastSeconds, kGlowMostSeconds))
                                  .Delay(kGlowDelay)
                                  .Loops(kForever, Yoyo)
                                  .Ease(InOutSine));
}

void Sc_WeatherStones::FadeRaysOut() {
    // A glow left running would keep pulling the alpha back up against the fade to 0.
    for (const Tween& glow : std::exchange(guangFadeTweens, {})) glow.Kill();
    bool first = true;
    for (const Ref<SpriteRenderer>& ray : guangList) {
        const Tween fade = Fade(ray, 0, kRaysFadeSeconds);
        // The fades all start together and last equally long, so the first one's end serves for
        // the whole group.
        if (std::exchange(first, false)) fade.OnComplete(this, [this] { guangPar->SetActive(false); });
    }
}
