/*
 * Takes one beetle from its entrance to its tap. Start ties the tap to Shoo and runs CrawlOut,
 * which enables the collider only after the beetle has grown and reached targetPos. Shoo then
 * shows it dizzy, shrinks it and reports it to Wg_Game.
 */
#include "core/sound/sounds/minigames.h"
#include "engine/physics/collider.h"
#include "engine/tween/grow_and_shrink.h"
#include "engine/tween/moves.h"
#include "interaction/tap_target.h"
#include "minigames/ear/ear_game.h"

namespace {

constexpr float kGrowSeconds = 1, kCrawlSeconds = 1.5f;
constexpr float kDizzySeconds = 2, kShrinkSeconds = 1;

}  // namespace

/// A beetle that crawls out of the ear and waits for a tap. Child 0 shows it crawling, child 1 dizzy.
class Wg_Chong : public MyCollButton {
public:
    void Describe(Fields& fields) override {
        MyCollButton::Describe(fields);
        FIELDS(targetPos);
    }

    void Start() override {
        MyCollButton::Start();
        OnMouseClick.Add(this, &Wg_Chong::Shoo);
        Run(CrawlOut());
    }

private:
    Routine CrawlOut() {
        PlaySound(Sound::ErGame_3);
        co_await GrowIn(this, kGrowSeconds);
        co_await MoveLocal(this, targetPos, kCrawlSeconds);
        Get<Collider>()->SetEnabled(true);
    }

    void Shoo() {
        // Off before anything else, so that a second tap can't count the same beetle twice.
        Get<Collider>()->SetEnabled(false);
        Child(0)->SetActive(false);
        Child(1)->SetActive(true);
        // The shrinking starts 2 seconds after the tap and ends at 3, but the game counts the
        // beetle at once.
        ShrinkAway(this, kShrinkSeconds).Delay(kDizzySeconds);
        PlaySound(Sound::ErGame_2);
        GetInParent<Wg_Game>()->SetChongCount(1);
    }

    Vec2 targetPos;
};
REGISTER(Wg_Chong);
