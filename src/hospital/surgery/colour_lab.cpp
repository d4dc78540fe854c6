/*
 * Runs the potion instrument, whose funnel, lamp and spout share the state, reagent list and
 * resulting colour kept in Wk_YiQi. Pouring a beaker in adds its colour id and sets startFull;
 * lighting the lamp then moves the state through shao and liudong to endFull. An empty beaker at
 * the spout takes the potion, passing through endOut back to empty, when the funnel accepts
 * reagents again. Each part checks the state before acting, so the steps can't be taken out of
 * order.
 */
#include "hospital/surgery/colour_lab.h"

#include <charconv>

#include "core/rooms/my_global.h"
#include "engine/content/require_fields.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "engine/tween/scales.h"
#include "hospital/surgery/beaker.h"
#include "interaction/vessel.h"
#include "services/analytics/my_flurry.h"

REGISTER(Wk_YiQi);
REGISTER(Wk_YiQiEnter);
REGISTER(Wk_YiQiExit);
REGISTER(Wk_YiQiDeng);

using enum YiQiState;

namespace {

constexpr float kPourSeconds = 0.7f;
constexpr float kPourOutSeconds = 0.6f;

constexpr float kLampScale = 1.65f, kLampSwell = 1.85f, kLampSwellSeconds = 0.2f;
constexpr float kEffectDelay = 0.8f;
// Counts the whole heating, the effect's delay included, so it must stay longer than kEffectDelay.
constexpr float kHeatSeconds = 4;
constexpr float kEffectLift = 2;
// The flow through the tubes, step by step.
constexpr float kRiseSeconds = 0.5f, kCrossSeconds = 1.2f, kDrainSeconds = 5.4f, kSettleSeconds = 1;

/// The instrument's slots that show the mixture while it boils and flows.
const std::vector<std::string> kBoilingSlots = {"Yeti_9", "Yeti_1", "Yeti_2", "Yeti_14", "Yeti_15", "Yeti_7"};

}  // namespace

void Wk_YiQi::Describe(Fields& fields) {
    FIELDS(yiqiState, yiqiState2, ColorResultId, ColorResultVal);
}

void Wk_YiQi::Check(Problems& problems) const {
    problems.RequireComponent<Rig>();
    problems.RequireChildren({"yeti_1", "yeti_2", "yeti_3"});
}

void Wk_YiQi::Awake() {
    yiQiSpine = Get<Rig>();
    yeti_1 = Child("yeti_1")->Get<Rig>();
    yeti_2 = Child("yeti_2")->Get<Rig>();
    yeti_3 = Child("yeti_3")->Get<Rig>();
}

// Works out the mixture from all reagents poured so far. One id gives that reagent's own colour,
// and three or more give the muddy one, even if some repeat. Two are looked up in either order:
// ids 1 and 2 match a row with color1 2 and color2 1. If no row matches, the earlier result
// stands, which after two pours in turn is the first reagent's.
void Wk_YiQi::SetColorResult() {
    if (ColorIds.empty()) return;
    if (ColorIds.size() == 1) {
        ColorResultId = ColorIds[0];
        ColorResultVal = HexColorTrans(OriginColor_Val[ColorResultId]);
    } else if (ColorIds.size() > 2) {
        ColorResultId = kMuddyId;
        ColorResultVal = HexColorTrans(OriginColor_Val[kMuddyId]);
    } else {
        const int a = ColorIds[0], b = ColorIds[1];
        for (const auto& [id, row] : Wk_ColorTable::Instance()->GetAll()) {
            if ((row.color1 == a && row.color2 == b) || (row.color1 == b && row.color2 == a)) {
                ColorResultId = row.colorRes;
                ColorResultVal = HexColorTrans(row.colorVal);
                return;
            }
        }
    }
}

// Reads bare hexadecimal digits: "ff8000" becomes 0xff8000. A leading "#" or "0x" is not
// understood and leaves the value 0, and an empty text gives black.
Color Wk_YiQi::HexColorTrans(const std::string& color) {
    if (color.empty()) return Color::Black();
    uint32_t value = 0;
    std::from_chars(color.data(), color.data() + color.size(), value, 16);
    return Color::Hex(value);
}

void Wk_YiQi::SetSpineSlotColor(const std::string& slotName, Color color) const {
    yiQiSpine->SetSlotColor(slotName, color);
}

// Tinting a layer also shows it, so callers need no separate SwitchYeTi to open it.
void Wk_YiQi::SetYetiSlotColor(const std::string& spineName, const std::string& slotName, Color color) const {
    const Ref<Rig> layer = Yeti(spineName);
    if (!layer) return;
    layer->object->SetActive(true);
    layer->SetSlotColor(slotName, color);
}

void Wk_YiQi::PlayYetiAnim(const std::string& spineName, const std::string& name, bool loop) const {
    const Ref<Rig> layer = Yeti(spineName);
    if (!layer) return;
    layer->object->SetActive(true);
    layer->Play(name).Times(loop ? 0 : 1);
}

void Wk_YiQi::SwitchYeTi(const std::string& spineName, bool open) const {
    const Ref<Rig> layer = Yeti(spineName);
    if (!layer) return;
    // Boil shows this layer some time before playing its flow, so it has to be back at rest by
    // then and not at the end of the last flow.
    if (!open && layer == yeti_3) layer->Rest();
    layer->object->SetActive(open);
}

void Wk_YiQi::PlayAnim(const std::string& name, bool loop) const {
    yiQiSpine->Play(name).Times(loop ? 0 : 1);
}

// An unknown name gives an empty reference, on which the callers above do nothing.
Ref<Rig> Wk_YiQi::Yeti(const std::string& spineName) const {
    if (spineName == "yeti_1") return yeti_1;
    if (spineName == "yeti_2") return yeti_2;
    if (spineName == "yeti_3") return yeti_3;
    return {};
}

void Wk_YiQiEnter::Describe(Fields& fields) {
    FIELDS(JiuJingDeng, pourPlace);
}

void Wk_YiQiEnter::Check(Problems& problems) const {
    REQUIRE_FIELDS(JiuJingDeng);
    problems.RequireComponent<Collider>();
}

void Wk_YiQiEnter::Start() {
    wk_YiQi = Parent()->Get<Wk_YiQi>();
    Get<Collider>()->onTriggerEnter.Add(this, &Wk_YiQiEnter::Pour);
}

void Wk_YiQiEnter::Pour(Ref<Collider> toucher) {
    const Ref<WK_ShaoBei> cup = toucher->Get<WK_ShaoBei>();
    if (!cup) return;
    cup->SetThisSortingOrder(1);
    // Reagents may be added until the lamp is lit, so a second and third beaker still mix in. The
    // comparison relies on the order in which the states are declared.
    if (cup->isEmpty || wk_YiQi->yiqiState > startFull) return;

    // The id goes in first, because SetColorResult works from the whole list.
    wk_YiQi->ColorIds.push_back(cup->ColorId);
    wk_YiQi->SetColorResult();
    wk_YiQi->PlayYetiAnim("yeti_1", "1dao", false);
    wk_YiQi->SetYetiSlotColor("yeti_1", "Yeti_12", cup->CurColor);
    wk_YiQi->SetYetiSlotColor("yeti_1", "Yeti_13", cup->CurColor);

    // The beaker is locked in place while it pours. Its running moves are ended before it is
    // placed, or they could carry it away from the funnel.
    cup->canMove = false;
    cup->isUpHitAllVessel = false;
    cup->KillMoves();
    cup->object->SetLocalPosition(pourPlace);
    cup->PlaySpineAnim("dao", false);
    // Anything but enterend keeps the lamp from starting the boil in the middle of a pour.
    wk_YiQi->yiqiState2 = entering;
    // Runs on even if the room is hidden meanwhile, so that the beaker never stays locked.
    After(kPourSeconds, [this, cup] { FinishPour(cup); });
}

void Wk_YiQiEnter::FinishPour(Ref<WK_ShaoBei> cup) {
    wk_YiQi->SwitchYeTi("yeti_1", false);
    // The first reagent shows in its own colour, later ones turn the flask to the mixture's.
    const Color flask = wk_YiQi->_firstEnter ? cup->CurColor : wk_YiQi->ColorResultVal;
    wk_YiQi->_firstEnter = false;
    for (const char* slot : {"Yeti_12", "Yeti_13", "Yeti_1"}) wk_YiQi->SetYetiSlotColor("yeti_2", slot, flask);
    wk_YiQi->PlayYetiAnim("yeti_2", "1ru", false);

    if (cup) {
        // Emptied only now, since emptying hides the liquid that the pouring animation shows.
        cup->ChangeCupState({});
        cup->canMove = true;
        cup->isUpHitAllVessel = true;
        // Let go during the pour, it would hang in the air by the funnel.
        if (cup->FingerID < 0) cup->Drop();
    }
    // SwitchLight needs both values, enterend and startFull, before it lights the flask.
    wk_YiQi->yiqiState2 = enterend;
    wk_YiQi->yiqiState = startFull;
    JiuJingDeng->OpenTween();
}

void Wk_YiQiExit::Describe(Fields& fields) {
    FIELDS(ExitVessel);
}

void Wk_YiQiExit::Check(Problems& problems) const {
    REQUIRE_FIELDS(ExitVessel);
    problems.RequireComponent<Collider>();
    problems.RequireComponent<MyCollButton>();
}

// A beaker can reach the potion in three ways: by touching the spout, by being put in the vessel,
// or by a tap on the spout while it waits there. The tap serves a beaker that was set down before
// the potion was ready, when its arrival was turned down.
void Wk_YiQiExit::Start() {
    wk_YiQi = Parent()->Get<Wk_YiQi>();
    Get<Collider>()->onTriggerEnter.Add(this, [this](Ref<Collider> entering) {
        if (const Ref<Goods> item = entering->Get<Goods>()) Offer(item);
    });
    ExitVessel->onChildAdded.Add(this, [this] { OfferWaitingCup(); });
    Get<MyCollButton>()->OnMouseClick.Add(this, &Wk_YiQiExit::OfferWaitingCup);
}

void Wk_YiQiExit::Update() {
    // Tinted again every frame while the potion runs out, so the slot keeps its colour throughout
    // the animation.
    if (updateFlag) wk_YiQi->SetSpineSlotColor("Yeti_2", wk_YiQi->ColorResultVal);
}

void Wk_YiQiExit::OfferWaitingCup() {
    if (ExitVessel->itemCount == 1) Offer(ExitVessel->GetLastGoods());
}

void Wk_YiQiExit::Offer(Ref<Goods> item) {
    const Ref<WK_ShaoBei> cup = item.As<WK_ShaoBei>();
    // The one gate for all three ways: it must be an empty beaker, and the potion must be
    // finished.
    if (cup && cup->isEmpty && wk_YiQi->yiqiState == endFull) SuccessYeTi(cup);
}

void Wk_YiQiExit::SuccessYeTi(Ref<WK_ShaoBei> cupTemp) {
    updateFlag = true;
    // The list is cleared for the next mixture, but the resulting colour is kept, as the beaker
    // and Update still need it.
    wk_YiQi->ColorIds.clear();
    // Leaving endFull at once means that another touch or tap during the outflow can't hand out
    // the same potion twice.
    wk_YiQi->yiqiState = endOut;
    wk_YiQi->PlayAnim("4chu", false);
    cupTemp->SetWaterColor(wk_YiQi->ColorResultId, wk_YiQi->ColorResultVal, true);
    cupTemp->PlaySpineAnim("chu", false);
    cupTemp->ChangeCupState("water");
    After(kPourOutSeconds, [this] { PourOutDone(); });
}

void Wk_YiQiExit::PourOutDone() {
    // From here the funnel takes reagents again, and the first of them shows in its own colour
    // once _firstEnter is set below.
    wk_YiQi->yiqiState = empty;
    wk_YiQi->PlayAnim("4chu2", false);
    updateFlag = false;
    wk_YiQi->_firstEnter = true;
}

void Wk_YiQiDeng::Reset() {
    // The lamp has no click of its own: it answers by swelling, and a lit flask with its colour's sound.
    clickPlaySound = false;
}

void Wk_YiQiDeng::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(tipEffect, wk_YiQi, isLighting);
}

void Wk_YiQiDeng::Check(Problems& problems) const {
    REQUIRE_FIELDS(tipEffect, wk_YiQi);
    problems.Require(ChildCount() > 0, "the lamp's flame is its first child");
}

void Wk_YiQiDeng::Start() {
    MyCollButton::Start();
    lightObj = Child(0);
    lightObj->SetActive(isLighting);
    OnMouseClick.Add(this, &Wk_YiQiDeng::Tapped);
}

void Wk_YiQiDeng::Update() {
    if (!updateFlag) return;
    // The mixture's colour is put back on these slots every frame from the lighting until Boil
    // ends.
    for (const std::string& slot : kBoilingSlots) wk_YiQi->SetSpineSlotColor(slot, wk_YiQi->ColorResultVal);
}

void Wk_YiQiDeng::Tapped() {
    // Further taps are ignored until the lamp has swelled and shrunk back, 0.4 seconds in all.
    canClick = false;
    isLighting = !isLighting;
    SwitchLight();
    Sequence(this)
        .Append(Scale(object, kLampSwell, kLampSwellSeconds).Ease(Linear))
        .Append(Scale(object, kLampScale, kLampSwellSeconds).Ease(Linear))
        .Call([this] { canClick = true; });
}

void Wk_YiQiDeng::SwitchLight() {
    if (!isLighting || wk_YiQi->yiqiState2 != enterend || wk_YiQi->yiqiState != startFull) {
        // A tap that can't start a boil leaves the flame matching the instrument: lit while it
        // heats, dark otherwise. So a tap during the heating does not put it out.
        lightObj->SetActive(wk_YiQi->yiqiState == shao);
        return;
    }
    tipEffect->SetActive(false);
    MyFlurry::LogEvent("外科合成药水的次数");
    lightObj->SetActive(true);
    updateFlag = true;
    // Set before Boil starts, so that no second boil can begin and the funnel refuses more
    // reagents.
    wk_YiQi->yiqiState = shao;
    wk_YiQi->PlayAnim("2shao", true);
    // Goes on while the room is hidden, so that the potion is always ready when the child comes back.
    RunEvenHidden(Boil());
}

void Wk_YiQiDeng::ShowEffect() {
    const int id = wk_YiQi->ColorResultId;
    // Neither a missing result nor the muddy mixture has an effect of its own.
    if (id == -1 || id == Wk_YiQi::kMuddyId) return;
    const Vec3 lamp = object->Position();
    MyGlobal::Instance()->ShowColorEffect(id, {lamp.x, lamp.y + kEffectLift, 0}, object);
}

// Takes the flask from lit to ready in about 12 seconds: 4 of heating, with the colour's effect
// after 0.8, then 0.5, 1.2, 5.4 and 1 for the flow. The state changes only at the end of the
// heating and at the very end, so the spout gives nothing before the last animation.
Routine Wk_YiQiDeng::Boil() {
    co_await Seconds(kEffectDelay);
    ShowEffect();
    co_await Seconds(kHeatSeconds - kEffectDelay);

    wk_YiQi->SwitchYeTi("yeti_2", false);
    isLighting = false;
    lightObj->SetActive(false);
    wk_YiQi->yiqiState = liudong;
    // These calls also bring the layer into view, already tinted, before its flow is played.
    wk_YiQi->SetYetiSlotColor("yeti_3", "Yeti_1", wk_YiQi->ColorResultVal);
    wk_YiQi->SetYetiSlotColor("yeti_3", "Yeti_12", wk_YiQi->ColorResultVal);
    co_await Seconds(kRiseSeconds);
    wk_YiQi->PlayYetiAnim("yeti_3", "liu", false);
    co_await Seconds(kCrossSeconds);
    wk_YiQi->PlayAnim("3liu", false);
    wk_YiQi->SetSpineSlotColor("Yeti_14", wk_YiQi->ColorResultVal);
    wk_YiQi->SetSpineSlotColor("Yeti_2", wk_YiQi->ColorResultVal);
    co_await Seconds(kDrainSeconds);
    wk_YiQi->SwitchYeTi("yeti_3", false);
    wk_YiQi->PlayAnim("3liu1", false);
    co_await Seconds(kSettleSeconds);
    wk_YiQi->PlayAnim("3liu2", false);
    // The steady tinting ends before endFull lets the spout hand out the potion; from then on the
    // spout's own Update tints the outflow.
    updateFlag = false;
    wk_YiQi->yiqiState = endFull;
}
