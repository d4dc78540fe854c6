#include "core/sound/sound.h"
#include "core/sound/sounds/minigames.h"
#include "engine/graphics/sorting_group.h"
#include "engine/particles/particles.h"
#include "engine/tween/grow_and_shrink.h"
#include "engine/tween/moves.h"
#include "minigames/feeding/bottle.h"
#include "minigames/feeding/feeding_game.h"

namespace {

constexpr float kHintDelay = 2;
constexpr float kToBottleSeconds = 0.5f, kEmptySeconds = 1, kLingerSeconds = 2, kLeaveSeconds = 1;
constexpr int kCarriedOrder = 9, kPouringOrder = 5;

}  // namespace

/// The scoop of milk powder. After each spoonful it is back in its tin, full; after the third it leaves.
class Zg_Shaozi : public GameTool {
public:
    /// Where a full spoon is emptied.
    static constexpr std::string_view EndName = "naiping";

    void Describe(Fields& fields) override {
        GameTool::Describe(fields);
        FIELDS(EndItemP, hint, nai, effect, pointer);
    }

    void Start() override {
        GameTool::Start();
        StartParent = Parent();
        startPos = object->LocalPosition();
        offScreen_ = object->Position();
        tinOffScreen_ = StartParent->Position();
        InviteSoon();
    }

private:
    /// Left alone, it asks to be picked up.
    void InviteSoon() {
        pendingHint_.Stop();
        pendingHint_ = After(kHintDelay, [this] { hint->SetActive(true); });
    }

    /// Held for a while, it shows the way to the bottle.
    void PickUp() override {
        MoveToGameRoot();
        Get<SortingGroup>()->order = kCarriedOrder;
        hint->SetActive(false);
        pendingHint_.Stop();
        pendingHint_ =
            After(kHintDelay, [this] { pointer->ResetPos(Child("HintPos")->XY(), EndItemP->Child("HintPos")->XY()); });
    }

    void PutDown() override { InviteSoon(); }

    void Work() override {
        if (TargetAt(Child(0), EndName)) Run(Pour());
    }

    Routine Pour() {
        LetGo();
        pendingHint_.Stop();
        pointer->Stop();
        object->SetParent(EndItemP->object);
        co_await MoveLocal(this, EndItemP->Child("shaoziPos")->LocalPosition(), kToBottleSeconds);

        Get<SortingGroup>()->order = kPouringOrder;
        effect->Play();
        ShrinkAway(nai, kEmptySeconds);
        PlaySound(Sound::ZgGame_2);
        co_await EndItemP->ScaleMove();

        effect->Stop();
        PlaySound(Sound::setpEffectSound);
        TheGame()->ShowEffect(object);
        if (++HintCount < NaiPing::kSpoonfuls) {
            Refill();
        } else {
            // It leaves with its tin, which has no place by the baby's cot.
            MoveToGameRoot();
            Move(this, offScreen_, kLeaveSeconds).Delay(kLingerSeconds);
            Move(StartParent, tinOffScreen_, kLeaveSeconds).Delay(kLingerSeconds);
        }
    }

    void Refill() {
        object->SetParent(StartParent);
        object->SetLocalPosition(startPos);
        KillTweensOf(nai);
        nai->SetLocalScale(1);
        canTouch = true;
        InviteSoon();
    }

    Ref<NaiPing> EndItemP;
    /// The invitation to pick it up, its heap of powder, and the powder that falls.
    Ref<Object> hint, nai;
    Ref<Particles> effect;
    Ref<HintManager> pointer;

    Ref<Object> StartParent;
    Vec3 startPos, offScreen_, tinOffScreen_;
    /// The spoonfuls poured.
    int HintCount = 0;
    RoutineHandle pendingHint_;
};
REGISTER(Zg_Shaozi);
