#pragma once

#include <optional>

#include "engine/graphics/atlas.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/hidden.h"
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
    /// How many pixels of the frame's quads were not drawn at all, as the quads that cover them cut them away from
    /// the parts that are drawn.
    float PixelsLeftOut() const { return pixelsLeftOut_; }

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
    /// Where in the atlas a quad samples its picture at each pixel's centre, worked out from the pixel itself (counted
    /// from the view's corner) rather than shared out between the quad's corners, so that any part of the quad samples
    /// it where the whole would.
    struct PixelMap {
        Vec2 atOrigin, perPixel;
    };
    /// What the graphics card is given of each corner: its place in the order of drawing too. A corner of a quad with a
    /// map has no place of its own in the atlas, and one without has no map.
    struct Corner {
        Vec2 position, uv;
        Pixel color;
        float depth;
        PixelMap map{};
    };

    /// Marks in the depth buffer where later quads of the range will cover all that lies beneath them, so that the
    /// pixels of earlier ones there are not drawn, and finds the large quads whose pixels they mostly cover, to be
    /// drawn only as the parts that show. Returns the last quad that covers any, or `first` when it marked
    /// nothing, as too little would be left undrawn to be worth it.
    size_t MarkWhatIsCovered(const DrawList& list, const platform::Viewport& viewport, size_t first, size_t end);
    /// Finds the parts of the range's large quads that the covers leave showing, where that leaves enough undrawn.
    void TrimWhatIsCovered(const DrawList& list, const platform::Viewport& viewport, size_t first);
    /// Whether the quad is drawn as only the parts that later quads leave showing, where they hide enough: an upright
    /// one, large on the screen, which is then drawn with a map whether it is cut or not.
    static bool MayBeCut(const Quad& quad, const DrawState& state, const Rect& view,
                         const platform::Viewport& viewport);
    static PixelMap MapOf(const Quad& quad, const Rect& place, const Rect& view, const platform::Viewport& viewport);
    void Flush(const Rect& view);
    /// Adds the shape to the last call, as a fan of quads whose last corner a triangle repeats.
    void Append(const QuadShape& shape, const Rect& place, float depth, const std::optional<PixelMap>& map = {});
    void Apply(const DrawState& state, const Rect& view, const Rect& place);
    /// The level of the quad's texture that is in the atlas now, or -1.
    int Admit(const Quad& quad, const Rect& view, size_t bytes = SIZE_MAX);

    /// A batch whose quads have found their places in the atlas.
    struct Call {
        const DrawState* state;
        Rect firstPlace;
        int firstQuad = 0, quads = 0;
    };
    /// The most boxes that a quad mostly covered is drawn as.
    static constexpr size_t kMostShownParts = 16;
    /// A quad of the list drawn only as the boxes, in the view's units, that later quads leave showing of it: none,
    /// when they hide it all.
    struct Trim {
        size_t index = 0;
        int parts = 0;
        std::array<Rect, kMostShownParts> shown;
    };

    Atlas atlas_;
    bool live_ = false;
    bool skipsAny_ = false;
    std::array<std::optional<Shader>, Shader::kVariants> shaders_;
    std::optional<DepthShader> depthShader_;
    /// Whether the quads being drawn skip what later ones cover.
    bool skipsCovered_ = false;
    /// Whether the stencil was cleared before the range was drawn, and no mask has marked it since.
    bool stencilClean_ = false;
    int coveringQuads_ = 0;
    float pixelsLeftOut_ = 0;
    unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    std::vector<Corner> vertices_;
    /// The pixels of the viewport being drawn into.
    Vec2 viewportSize_{1, 1};
    /// The upright boxes around the quads being drawn.
    std::vector<Rect> boxes_;
    /// The wholly opaque parts of the range's quads that are large enough to cover others, with where each quad lies
    /// in the list.
    std::vector<std::pair<size_t, std::array<Vec2, 4>>> interiors_;
    /// The pixels that the upright ones among them hide, and where each of them lies in the list.
    std::vector<PixelBox> covers_;
    std::vector<size_t> coverIndices_;
    /// In the order of the list.
    std::vector<Trim> trims_;
    std::vector<Call> calls_;
    std::optional<RenderTarget> still_;
};
