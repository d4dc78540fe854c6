/*
 * Builds the programs that draw quads and sets their uniforms. One source serves all looks: the
 * constructor puts a heading of switches before it, so that each program is compiled with only the
 * parts its state needs, and `VariantFor` numbers the same choices for whoever keeps the programs.
 * `Use` then makes a program current and fills in what changes between batches. The depth program
 * shares the vertex stage, so its quads land on exactly the same places.
 */
#include "engine/graphics/shader.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <stdexcept>

namespace {

// Has no version line of its own, because both constructors put one in front. `view` holds the
// visible box as min and max, which is stretched to -1..1: with a view from 0 to 10, a position of
// 2.5 becomes 0.25 * 2 - 1 = -0.5.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerTint;
layout(location = 3) in float depth;
layout(location = 4) in vec4 cornerMap;
uniform vec4 view;
out vec2 uv;
out vec2 world;
flat out vec4 tint;
flat out vec4 map;

void main() {
    uv = cornerUv;
    world = position;
    tint = cornerTint;
    map = cornerMap;
    gl_Position = vec4((position - view.xy) / (view.zw - view.xy) * 2.0 - 1.0, depth, 1.0);
})";

/// Marks depth alone.
constexpr const char* kDepthShader = R"(#version 300 es
void main() {
})";

// The blur lays its taps on a spiral, where the square root spreads them evenly over the disc, and
// clamps each to `place` so that neighbours in the atlas do not bleed in. A mask discards by the
// picture's own alpha, before the tint can change it. Colours are premultiplied, which is why
// inverting subtracts from alpha instead of 1 and the water's colour is multiplied by it.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform highp sampler2D atlas;
uniform vec4 place;
uniform vec4 view;
uniform vec2 pixelsPerUnit;
uniform float blur;
uniform vec3 waterLine;   // level, wave height, wave rate
uniform vec4 waterColor;  // colour, clarity
in vec2 uv;
in vec2 world;
flat in vec4 tint;
flat in vec4 map;  // the place in the atlas at the view's corner, and its step per pixel
out vec4 color;

void main() {
    // A quad either shares its place in the atlas out between its corners or works it out from the pixel's centre,
    // and the other term is nothing. The centre is found from the world's place, which rounding moves by far less
    // than half a pixel.
    vec2 pixel = floor((world - view.xy) * pixelsPerUnit) + 0.5;
    vec2 at = uv + map.xy + pixel * map.zw;
#if BLUR
    const float taps = 24.0, goldenAngle = 2.39996;
    color = vec4(0.0);
    for (float tap = 0.5; tap < taps; ++tap) {
        vec2 offset = vec2(cos(tap * goldenAngle), sin(tap * goldenAngle)) * blur * sqrt(tap / taps);
        color += textureLod(atlas, clamp(at + offset, place.xy, place.zw), 0.0) / taps;
    }
#else
    color = texture(atlas, at);
#endif
#if MASK
    if (color.a < 0.5) discard;
#endif
    color *= tint;
#if GREY
    color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
#elif INVERTED
    color.rgb = color.a - color.rgb;
#endif
#if WATER
    float depth = waterLine.x + waterLine.y * sin(world.x * waterLine.z) - world.y;
    color.rgb = mix(color.rgb, waterColor.rgb * color.a, smoothstep(-0.007, 0.007, depth) * (1.0 - waterColor.a));
#endif
})";

// Compile errors are not looked at here: a stage that failed to compile makes the link fail, and
// `Link` throws. Deleting an attached shader only marks it, so it lives until the program goes.
void Attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void Link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[512] = "";
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        throw std::runtime_error(fmt::format("the sprite shader does not build: {}", log));
    }
}

}  // namespace

// Shade takes steps of 8, and blur, water and mask writing are the bits 4, 2 and 1. A shade of
// value 1 with water alone gives 8 + 2 = 10. Inside and Outside share the build of Ignore, as they
// need no other code. Whatever adds a switch to the heading must add it here too, or different
// builds would share a number.
int Shader::VariantFor(const DrawState& state) {
    return int(state.shade) * 8 + (state.blur > 0) * 4 + state.water.has_value() * 2 +
           (state.stencil == DrawState::Stencil::Write);
}

Shader::Shader(const DrawState& state) : program_(glCreateProgram()) {
    const std::string heading = fmt::format(
        "#version 300 es\n#define GREY {:d}\n#define INVERTED {:d}\n#define BLUR {:d}\n#define WATER {:d}\n"
        "#define MASK {:d}\n",
        state.shade == Shade::Grey, state.shade == Shade::Inverted, state.blur > 0, state.water.has_value(),
        state.stencil == DrawState::Stencil::Write);
    Attach(program_, GL_VERTEX_SHADER, heading + kVertexShader);
    Attach(program_, GL_FRAGMENT_SHADER, heading + kFragmentShader);
    Link(program_);
    // A uniform that this build does not use gets the location -1, which OpenGL ignores when it is
    // set.
    view_ = glGetUniformLocation(program_, "view");
    pixelsPerUnit_ = glGetUniformLocation(program_, "pixelsPerUnit");
    place_ = glGetUniformLocation(program_, "place");
    blur_ = glGetUniformLocation(program_, "blur");
    waterLine_ = glGetUniformLocation(program_, "waterLine");
    waterColor_ = glGetUniformLocation(program_, "waterColor");
}

Shader::~Shader() {
    glDeleteProgram(program_);
}

// Uniforms belong to the current program, so it has to be made current first. `view` must have a
// width and a height, as both are divided by.
void Shader::Use(const DrawState& state, const Rect& view, Vec2 pixels, const Rect& place, int atlasSide) const {
    glUseProgram(program_);
    glUniform4f(view_, view.min.x, view.min.y, view.max.x, view.max.y);
    glUniform2f(pixelsPerUnit_, pixels.x / view.Width(), pixels.y / view.Height());
    if (state.blur > 0) {
        glUniform4f(place_, place.min.x, place.min.y, place.max.x, place.max.y);
        // The blur is given in atlas pixels but texture places run from 0 to 1: 4 pixels in an
        // atlas of 1024 become about 0.0039.
        glUniform1f(blur_, state.blur / float(atlasSide));
    }
    if (const auto& water = state.water) {
        glUniform3f(waterLine_, water->level, water->waveHeight, water->waveRate);
        glUniform4f(waterColor_, water->color.r, water->color.g, water->color.b, water->clarity);
    }
}

DepthShader::DepthShader() : program_(glCreateProgram()) {
    Attach(program_, GL_VERTEX_SHADER, std::string("#version 300 es\n") + kVertexShader);
    Attach(program_, GL_FRAGMENT_SHADER, kDepthShader);
    Link(program_);
    view_ = glGetUniformLocation(program_, "view");
}

DepthShader::~DepthShader() {
    glDeleteProgram(program_);
}

void DepthShader::Use(const Rect& view) const {
    glUseProgram(program_);
    glUniform4f(view_, view.min.x, view.min.y, view.max.x, view.max.y);
}
