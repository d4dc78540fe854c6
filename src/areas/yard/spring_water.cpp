/*
 * Gives each character in the water a stream of bubbles, kept as a child of that character and
 * found again by name. Coming in starts or revives the stream; going out cuts its rate to 0 and
 * orders a delayed putting away, which a return cancels. BackBan hides the stream and BackScene
 * brings it back, each after the base class has done its part.
 */
#include "areas/yard/spring_water.h"

#include "behaviours/effect.h"
#include "core/game_object_pool.h"
#include "engine/particles/particles.h"
#include "interaction/character_roles.h"

REGISTER(DD_SpringWaterVessel);

namespace {

// Bubbles are looked up by this name alone, so what `dragBubble` spawns has to bear it.
constexpr const char* kBubbleName = "dragBubble";
/// Bubbles a second while someone sits in the water.
constexpr float kBubblesASecond = 15;
/// Long enough for the last bubbles to rise, and for a child who lifted someone out to put them back.
constexpr float kPutAwaySeconds = 7;

Ref<Object> BubblesOf(Ref<Goods> chara) {
    return chara->object->Find(kBubbleName);
}

void SetBubbleRate(Ref<Object> bubbles, float rate) {
    if (const auto particles = bubbles->Get<Particles>()) particles->rate = rate;
}

}  // namespace

void DD_SpringWaterVessel::Describe(Fields& fields) {
    WaterVessel::Describe(fields);
    FIELDS(dragBubble);
}

void DD_SpringWaterVessel::Check(Problems& problems) const {
    WaterVessel::Check(problems);
    problems.Require(bool(dragBubble), "needs its bubbles");
}

void DD_SpringWaterVessel::Start() {
    WaterVessel::Start();
    onChildAdded.Add(this, &DD_SpringWaterVessel::ComeIn);
    onChildRemoved.Add(this, &DD_SpringWaterVessel::GoOut);
}

void DD_SpringWaterVessel::ComeIn(Ref<Goods> item) {
    inGoodsList.push_back(item);
    // Anything else put in the water is listed but gets no bubbles.
    if (item->Get<IChara>()) Bubble(item);
}

void DD_SpringWaterVessel::Bubble(Ref<Goods> chara) {
    Ref<Object> bubbles = BubblesOf(chara);
    // Bubbles that are hidden or have no particles count as none, and new ones are spawned under
    // the character, so that they move with it.
    if (!bubbles || !bubbles->Get<Particles>() || !bubbles->IsActive()) {
        bubbles = Spawn(dragBubble, chara->object->Position(), chara->object);
        bubbles->SetActive(true);
    }
    SetBubbleRate(bubbles, kBubblesASecond);
    // Back in before the last bubbles were put away: they stay.
    if (const auto putAway = bubbles->Get<Effect>()) putAway->DestroyComponent();
}

void DD_SpringWaterVessel::GoOut(Ref<Goods> item) {
    std::erase(inGoodsList, item);
    if (!item->Get<IChara>()) return;
    const Ref<Object> bubbles = BubblesOf(item);
    if (!bubbles) return;
    // The wait hangs on the bubbles as an Effect component, which Bubble removes: a character put
    // back after 3 s keeps its bubbles, with 4 s of the wait left unused.
    bubbles->GetOrAdd<Effect>()->DelayDestroy(Effect::DestroyType::gameobjectPoolCollect, kPutAwaySeconds);
    SetBubbleRate(bubbles, 0);
}

void DD_SpringWaterVessel::BackBan(Ref<Goods> chara) {
    WaterVessel::BackBan(chara);
    const Ref<Object> bubbles = BubblesOf(chara);
    if (!bubbles) return;
    // Hidden at once, unlike in GoOut, where the last bubbles may still rise.
    bubbles->SetActive(false);
    SetBubbleRate(bubbles, 0);
}

void DD_SpringWaterVessel::BackScene(Ref<Goods> chara) {
    WaterVessel::BackScene(chara);
    Bubble(chara);
}
