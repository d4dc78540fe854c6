/*
 * Launches a rocket between two random points and lets it burst into coloured particles where it
 * ends. Firework picks the points and a hue, and the end of the rocket's rise calls Burst with the
 * same hue. DM_Tellurion is a button that starts one such firework with each click, while also
 * switching a looping star on or off; isPlaying holds that choice across disabling and enabling.
 */
#include "quest/dark_magic/firework.h"

#include "core/game_object_pool.h"
#include "core/sound/sound.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/math/hsv.h"
#include "engine/particles/particles.h"
#include "engine/tween/axis_moves.h"
#include "engine/tween/local_axis_moves.h"

REGISTER(DM_Firework);
REGISTER(DM_Tellurion);

namespace {

constexpr float kPaleSaturation = 0.89f, kPaleValue = 0.97f, kPaleAlpha = 0.69f;
constexpr float kRocketGoneAfter = 1;
constexpr Easing kRises[] = {OutQuad, OutBack, OutQuart};
constexpr float kStarEndX = -2.676f, kStarLoopSeconds = 8;
constexpr int kFireworkSounds = 4;

}  // namespace

void DM_Firework::Describe(Fields& fields) {
    FIELDS(collBtn, start_ldPoint, start_ruPoint, ldPoint, ruPoint, luPSObj, firePSObj, speed);
}

void DM_Firework::Check(Problems& problems) const {
    REQUIRE_FIELDS(start_ldPoint, start_ruPoint, ldPoint, ruPoint, luPSObj, firePSObj);
    problems.Require(speed > 0, "needs a speed above 0");
}

void DM_Firework::Start() {
    if (collBtn) collBtn->OnMouseClick.Add(this, &DM_Firework::Firework);
}

Color DM_Firework::RandomColor() {
    return FromHsv(Random::Real(0, 1), 1, 1);
}

// Six units at speed 3 take 2 seconds. Check insists on a speed above 0 because of this division.
float DM_Firework::FlightSeconds(Vec2 from, Vec2 to) const {
    return Distance(from, to) / speed;
}

void DM_Firework::Firework() {
    // Each pair of points marks opposite corners of a rectangle: one to start in, one to end in.
    const Vec2 ld = start_ldPoint->XY(), ru = start_ruPoint->XY();
    const Vec3 from{Random::Real(ld.x, ru.x), Random::Real(ld.y, ru.y), 0};
    const Vec3 to{Random::Real(ldPoint->XY().x, ruPoint->XY().x), Random::Real(ldPoint->XY().y, ruPoint->XY().y), 0};
    const float hue = Random::Real(0, 1);

    const Ref<Object> rocket = Spawn(luPSObj, from, object);
    if (const Ref<Particles> trail = rocket->GetInChildren<Particles>(Hidden::Include)) {
        trail->startColor = FromHsv(hue, 1, 1);
        trail->Play();
    }
    const float seconds = FlightSeconds(from.xy(), to.xy());
    MoveX(rocket, to.x, seconds).Ease(Linear);
    // Even motion across with an eased rise bends the path, and OutBack overshoots the height
    // before settling. The bound 3 is the length of kRises and has to change with it.
    MoveY(rocket, to.y, seconds).Ease(kRises[Random::Int(0, 3)]).OnComplete(this, [this, rocket, to, hue] {
        Burst(rocket, to, hue);
    });
}

void DM_Firework::Burst(Ref<Object> rocket, Vec3 at, float rocketHue) {
    const Ref<Object> burst = Spawn(firePSObj, at, object);
    if (const Ref<Particles> trail = rocket->GetInChildren<Particles>(Hidden::Include)) trail->Stop();

    // Either the whole burst takes the rocket's hue, or each system draws its own.
    const bool oneColour = Random::Coin();
    const std::vector<Ref<Particles>> systems = burst->GetAllInChildren<Particles>(Hidden::Include);
    // The last system is left for the pale colour below: of four, 0 to 2 are vivid and 3 is pale.
    // Adding 1 to i, rather than taking 1 from an unsigned size, keeps an empty list from wrapping
    // round.
    for (size_t i = 0; i + 1 < systems.size(); ++i) {
        systems[i]->startColor = oneColour ? FromHsv(rocketHue, 1, 1) : RandomColor();
    }
    if (!systems.empty()) {
        const float paleHue = oneColour ? rocketHue : Random::Real(0, 1);
        systems.back()->startColor = FromHsv(paleHue, kPaleSaturation, kPaleValue, kPaleAlpha);
    }
    for (const Ref<Particles>& system : systems) system->Play();

    After(kRocketGoneAfter, [rocket] {
        // The rocket may be gone by the time this runs.
        if (rocket) rocket->SetActive(false);
    });
}

void DM_Tellurion::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(starTf, firework, isPlaying);
}

void DM_Tellurion::Check(Problems& problems) const {
    REQUIRE_FIELDS(starTf, firework);
}

void DM_Tellurion::Start() {
    MyCollButton::Start();
    OnMouseClick.Add(this, &DM_Tellurion::Clicked);
    // Made paused, so that isPlaying alone decides whether the star moves at the start.
    starLoop_ = MoveLocalX(starTf, kStarEndX, kStarLoopSeconds).Ease(Linear).Loops(kForever).Keep().Pause();
    if (isPlaying) starLoop_.Play();
}

void DM_Tellurion::OnEnable() {
    if (isPlaying) starLoop_.Play();
}

// Leaves isPlaying as it is, so OnEnable knows whether to go on.
void DM_Tellurion::OnDisable() {
    starLoop_.Pause();
}

void DM_Tellurion::PlayAnim(bool isPlay) {
    if (isPlay) {
        starLoop_.Play();
    } else {
        starLoop_.Pause();
    }
}

void DM_Tellurion::Clicked() {
    isPlaying = !isPlaying;
    PlayAnim(isPlaying);
    // Gives "firework1" to "firework4"; a name that SoundType lacks is passed over in silence.
    const std::string name = "firework" + std::to_string(Random::Int(1, kFireworkSounds + 1));
    if (const auto sound = NamesOf(SoundType{}).ValueOf(name)) PlaySound(SoundType(*sound));
    // Fires on every click, also on one that stops the star.
    firework->Firework();
}
