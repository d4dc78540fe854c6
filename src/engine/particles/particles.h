#pragma once

#include <vector>

#include "engine/content/field_codecs.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

/// A number drawn anew for each particle; written as [least, most] or as one number.
struct Spread {
    float least = 0, most = 0;
};

DECLARE_FIELD_CODEC(Spread);

/// One live particle. Its position and velocity are in the space that the effect simulates in.
struct Particle {
    Vec2 position, velocity;
    float age = 0, life = 1;
    float size = 1, angle = 0, spin = 0, swayPhase = 0;
    Color color;
    int sprite = 0;
};

/// Sparks, drops, smoke and the like. Hiding the effect ends it.
class Particles : public Renderer {
public:
    static constexpr int kMostAlive = 400;

    std::vector<Sprite> sprites;
    Spread burst;
    float rate = 0;         ///< A second.
    float ratePerUnit = 0;  ///< For each unit that the object travels.
    float delay = 0;
    /// How fast its time runs: 2 emits and moves everything twice as fast.
    float simulationSpeed = 1;
    float duration = 0;  ///< Seconds of emitting, and between the bursts of a loop.
    bool loop = false;
    bool autoPlay = true;
    /// Particles stay behind when the object moves.
    bool world = false;

    Vec2 area;
    float radius = 0;
    Spread life{1, 1}, speed, size{1, 1}, angle, spin;
    Spread direction{90, 90};
    float spread = 0;
    float gravity = 0;
    float drag = 0;
    float sway = 0;
    /// The picture's top points the way it flies.
    bool align = false;
    std::vector<Color> colors;
    Color startColor;
    std::vector<float> sizeOverLife, alphaOverLife;

    /// Oldest first; free to change.
    std::vector<Particle> live;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    Rect LocalBounds() const override { return {}; }
    bool MayShowIn(const Rect&) const override { return !live.empty(); }
    void Draw(DrawList& list) override;

    // These three also reach the effects below this one.
    /// Starts emitting; one that is emitting goes on.
    void Play();
    /// Stops emitting; the live particles fade out by themselves.
    void Stop();
    /// Stops, and removes the live particles.
    void Clear();

    void Emit(int count);
    bool IsEmitting() const { return emitting_; }
    /// Emitting, or with particles left.
    bool IsPlaying() const { return emitting_ || !live.empty(); }
    /// From now on the particles live in the space of this object.
    void SimulateIn(Ref<Object> space);

private:
    void Begin();
    void EmitDue(float seconds);
    void MoveParticles(float seconds);
    Affine SpaceToWorld() const;

    Ref<Object> space_;
    bool emitting_ = false;
    /// Seconds since the last burst; negative during the delay.
    float clock_ = 0;
    bool burstDue_ = false;
    float owed_ = 0;
    std::optional<Vec2> lastPosition_;
};
