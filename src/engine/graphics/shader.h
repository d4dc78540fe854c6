#pragma once

#include "engine/graphics/quad.h"

/// One build of the sprite shader. Each holds only the code of its own look, so that plain sprites pay for none.
class Shader {
public:
    static constexpr int kVariants = 24;
    /// Which build draws this state.
    static int VariantFor(const DrawState& state);

    /// Needs a current context.
    explicit Shader(const DrawState& state);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// `pixels` is the size of the viewport that `view` fills; `place` is where in the atlas the batch's first
    /// texture lies.
    void Use(const DrawState& state, const Rect& view, Vec2 pixels, const Rect& place, int atlasSide) const;

private:
    unsigned program_;
    int view_, pixelsPerUnit_, place_, blur_, waterLine_, waterColor_;
};

/// Draws nothing but depth: marks where later quads cover what lies beneath them.
class DepthShader {
public:
    /// Needs a current context.
    DepthShader();
    ~DepthShader();
    DepthShader(const DepthShader&) = delete;
    DepthShader& operator=(const DepthShader&) = delete;

    void Use(const Rect& view) const;

private:
    unsigned program_;
    int view_;
};
