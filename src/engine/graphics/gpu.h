#pragma once

#include <optional>

#include "engine/graphics/atlas.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/shader.h"
#include "platform/window.h"

/// While it lives, drawing goes into it and not to the window.
class RenderTarget {
public:
    RenderTarget(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Draws into it again.
    void Bind() const;
    Image Read() const;
    /// Its picture, to be drawn from as the atlas is.
    void BindPicture() const;

private:
    int width_, height_;
    unsigned framebuffer_ = 0;
    std::array<unsigned, 2> buffers_{};  ///< The colour texture and the depth-stencil buffer.
};

/// Draws lists with OpenGL ES, into the window or into the RenderTarget that exists at the time.
class Gpu {
public:
    /// Needs a current context for as long as it lives.
    explicit Gpu(int atlasSide = Atlas::kSide);
    ~Gpu();

    /// A live frame, unlike a picture, keeps to the atlas it has rather than upload everything again. With
    /// `skipCovered`, what opaque pictures cover is left undrawn.
    void BeginFrame(bool live, bool skipCovered = false);
    const Atlas::Use& AtlasUse() const { return atlas_.Used(); }
    /// How many quads of the frame have left what they cover undrawn.
    int CoveringQuads() const { return coveringQuads_; }

    void Clear(const Color& color);
    void Clear(const Color& color, const platform::Viewport& viewport);
    /// Draws the list's quads from `first` to `end`.
    void Draw(const DrawList& list, const platform::Viewport& viewport, size_t first = 0, size_t end = SIZE_MAX);
    /// Brings the pictures of the list's quads before `end` into the atlas without drawing them, until `bytes` have
    /// been uploaded this frame.
    void Prefetch(const DrawList& list, size_t bytes, size_t end);
    /// Draws the list's quads from `first` to `end` over black into a picture of the viewport's size, kept for
    /// `ShowStill`, in place of the last one.
    void KeepStill(const DrawList& list, const platform::Viewport& viewport, size_t first, size_t end);
    /// Puts the kept picture in the viewport, in place of all that was drawn there.
    void ShowStill(const platform::Viewport& viewport);
    /// Empties the atlas when enough of it holds pictures that neither this frame nor the last has drawn.
    bool StartAfreshIfStale();
    /// Hands all that was asked for to the renderer, which draws it while the caller goes on.
    void StartDrawing();
    /// Waits until all is drawn.
    void Finish();
    /// What the framebuffer that is drawn into holds, bottom row first.
    static Image Read(const platform::Viewport& viewport);
    void EmptyAtlas() {
        atlas_.Forget();
        BeginFrame(false);
    }

private:
    /// What the graphics card is given of each corner: its place in the order of drawing too.
    struct Corner {
        Vec2 position, uv;
        Pixel color;
        float depth;
    };

    /// Marks in the depth buffer where later quads of the range will cover all that lies beneath them, so that the
    /// pixels of earlier ones there are not drawn. Returns the last quad that covers any, or `first` when it marked
    /// nothing, as too little would be left undrawn to be worth it.
    size_t MarkWhatIsCovered(const DrawList& list, size_t first, size_t end);
    void Flush(const Rect& view);
    /// Adds the shape to the last call, as a fan of quads whose last corner a triangle repeats.
    void Append(const QuadShape& shape, const Rect& place, float depth);
    void Apply(const DrawState& state, const Rect& view, const Rect& place);
    /// The level of the quad's texture that is in the atlas now, or -1.
    int Admit(const Quad& quad, const Rect& view, size_t bytes = SIZE_MAX);

    /// A batch whose quads have found their places in the atlas.
    struct Call {
        const DrawState* state;
        Rect firstPlace;
        int firstQuad = 0, quads = 0;
    };

    Atlas atlas_;
    bool live_ = false;
    bool skipsAny_ = false;
    std::array<std::optional<Shader>, Shader::kVariants> shaders_;
    std::optional<DepthShader> depthShader_;
    /// Whether the quads being drawn skip what later ones cover.
    bool skipsCovered_ = false;
    int coveringQuads_ = 0;
    unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    std::vector<Corner> vertices_;
    /// The upright boxes around the quads being drawn.
    std::vector<Rect> boxes_;
    std::vector<Call> calls_;
    std::optional<RenderTarget> still_;
};
