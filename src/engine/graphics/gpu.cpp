#include "engine/graphics/gpu.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <stdexcept>

#include "engine/graphics/hidden.h"

namespace {

/// As many as 16-bit indices reach.
constexpr size_t kMostQuads = 16384;
constexpr int kIndicesPerQuad = 6;
/// The most quads that one quad of a list is sent as: its outline and the four corners cut off it.
constexpr size_t kMostPieces = size_t(InkOutline::kCorners + 1) * ((InkOutline::kMostCorners - 1) / 2);
constexpr int kStencilMarks = 255;
/// Plain sprites, blended as usual: an opaque picture replaces what lies beneath.
const DrawState kOpaque{};
/// A quad's place in the order of drawing, as a depth: each later one is nearer by a step that the depth buffer's
/// 24 bits keep apart. Quads past the last step share it, and so do not skip each other.
constexpr size_t kDepthSteps = size_t(1) << 20;
/// A quad that covers less than this many pixels is not worth marking.
constexpr float kLeastCoveredPixels = 4096;
/// Testing depth costs a little for every pixel drawn, so it is left off unless about this share of the view would be
/// left undrawn.
constexpr float kLeastCoveredShare = 0.2f;
/// A quad is drawn as the boxes that the quads that cover it leave showing when it is at least this large, and they
/// leave at least half of this undrawn: each box adds triangles that the renderer sets up and fills in blocks.
constexpr int kLeastTrimmedPixels = 32768;
/// Marking a quad's box costs a little for each of its pixels, so a quad is left unmarked unless the boxes of earlier
/// quads overlap more than this share of it: the backmost picture covers nothing, and one that lies mostly over
/// nothing leaves too little undrawn to pay for its marks.
constexpr float kLeastShareBeneath = 0.5f;

Rect BoxOf(std::span<const Vec2> corners) {
    Rect box{corners[0], corners[0]};
    for (const Vec2 corner : corners) box = box.Including(corner);
    return box;
}

float DepthOf(size_t order) {
    return 1 - 2 * float(std::min(order + 1, kDepthSteps - 1)) / float(kDepthSteps);
}

const void* Offset(size_t bytes) {
    // GL takes an offset into the bound buffer in the place of a pointer.
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void DescribeAttribute(GLuint location, int count, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, GLsizei(stride), Offset(offset));
}

/// The mark that a set of masks writes in the stencil.
int MarkOf(const DrawState& state) {
    return state.stencilMark % kStencilMarks + 1;
}

/// `clean` when the stencil holds no mark yet.
void ApplyStencil(const DrawState& state, bool clean = false) {
    using enum DrawState::Stencil;
    const bool paints = state.stencil != Write;
    glColorMask(paints, paints, paints, paints);
    if (state.stencil == Ignore) return glDisable(GL_STENCIL_TEST);

    // Each set of masks writes a mark of its own, so the stencil is cleared only when the marks start over.
    const int mark = MarkOf(state);
    if (!paints && mark == 1 && !clean) glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(!paints ? GL_ALWAYS : state.stencil == Inside ? GL_EQUAL : GL_NOTEQUAL, mark, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : GL_REPLACE);
}

}  // namespace

Gpu::Gpu(int atlasSide) : atlas_(atlasSide) {
    std::vector<uint16_t> indices;
    for (size_t quad = 0; quad < kMostQuads; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(uint16_t(quad * 4 + corner));
    }
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    DescribeAttribute(0, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    DescribeAttribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, color));
    DescribeAttribute(3, 1, GL_FLOAT, sizeof(Corner), offsetof(Corner, depth));
    DescribeAttribute(4, 4, GL_FLOAT, sizeof(Corner), offsetof(Corner, map));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Gpu::~Gpu() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void Gpu::Clear(const Color& color) {
    ApplyStencil({});
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::Clear(const Color& color, const platform::Viewport& viewport) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    Clear(color);
    glDisable(GL_SCISSOR_TEST);
}

void Gpu::Draw(const DrawList& list, const platform::Viewport& viewport, size_t first, size_t end) {
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    viewportSize_ = {float(viewport.width), float(viewport.height)};
    end = std::min(end, list.Quads().size());
    // A renderer without a graphics card clears the stencil for next to nothing before the range is drawn, but goes
    // over every pixel to clear it once anything has been: a range whose masks start their marks over has it cleared
    // first.
    const auto masked = std::ranges::find_if(list.Batches(), [&](const Batch& batch) {
        return batch.first + batch.count > first && batch.first < end &&
               batch.state.stencil != DrawState::Stencil::Ignore;
    });
    stencilClean_ = masked != list.Batches().end() && masked->state.stencil == DrawState::Stencil::Write &&
                    MarkOf(masked->state) == 1;
    if (stencilClean_) glClear(GL_STENCIL_BUFFER_BIT);
    trims_.clear();
    // Nothing from the last quad that covers others on is covered, and so needs no test.
    const size_t lastCovering = skipsAny_ && first < end ? MarkWhatIsCovered(list, viewport, first, end) : first;
    skipsCovered_ = lastCovering > first;
    auto trim = trims_.begin();
    for (const Batch& batch : list.Batches()) {
        const size_t batchEnd = std::min(end, batch.first + batch.count);
        for (size_t index = std::max(first, batch.first); index < batchEnd; ++index) {
            const Quad& quad = list.Quads()[index];
            if (vertices_.size() + std::max(kMostPieces, kMostShownParts) * 4 > kMostQuads * 4) Flush(list.View());
            if (skipsCovered_ && index == lastCovering) {
                Flush(list.View());
                glDisable(GL_DEPTH_TEST);
                skipsCovered_ = false;
            }
            const int level = Admit(quad, list.View());
            const Trim* trimmed = trim != trims_.end() && trim->index == index ? &*trim++ : nullptr;
            if (level < 0 || (trimmed && trimmed->parts == 0)) continue;
            const Rect place = atlas_.PlaceOf(*quad.texture, level);
            if (calls_.empty() || calls_.back().state != &batch.state) {
                calls_.push_back({&batch.state, place, int(vertices_.size() / 4)});
            }
            const float depth = DepthOf(index - first);
            if (!MayBeCut(quad, batch.state, list.View(), viewport)) {
                ForEachShape(quad, level, list.LeavesOutCutCorners(),
                             [&](const QuadShape& shape) { Append(shape, place, depth); });
                continue;
            }
            // Whole or cut, such a quad samples its picture from the pixels: the parts then draw what the whole would.
            const PixelMap map = MapOf(quad, place, list.View(), viewport);
            if (!trimmed) {
                Append(ShapeOf(quad, level), place, depth, map);
                continue;
            }
            for (const Rect& part : std::span(trimmed->shown).first(trimmed->parts)) {
                Append(PartOf(quad, part), place, depth, map);
            }
        }
    }
    Flush(list.View());
    stencilClean_ = false;
    if (std::exchange(skipsCovered_, false)) glDisable(GL_DEPTH_TEST);
}

bool Gpu::MayBeCut(const Quad& quad, const DrawState& state, const Rect& view, const platform::Viewport& viewport) {
    if (state.blur > 0 || !IsUpright(quad)) return false;
    const Rect inView =
        Rect{quad.corners[0].position, quad.corners[0].position}.Including(quad.corners[2].position).Intersection(view);
    return inView.Area() / view.Area() * float(viewport.width) * float(viewport.height) >= kLeastTrimmedPixels;
}

Gpu::PixelMap Gpu::MapOf(const Quad& quad, const Rect& place, const Rect& view, const platform::Viewport& viewport) {
    const auto& [c0, c1, c2, c3] = quad.corners;
    // Along one axis: from the viewport's pixels, counted from the view's corner, to the atlas's place.
    const auto axis = [](double from, double to, double uvFrom, double uvTo, double viewFrom, double viewTo, int pixels,
                         double placeFrom, double placeTo) {
        const double perUnit = pixels / (viewTo - viewFrom);
        const double low = (from - viewFrom) * perUnit, high = (to - viewFrom) * perUnit;
        const double atLow = std::lerp(placeFrom, placeTo, uvFrom), atHigh = std::lerp(placeFrom, placeTo, uvTo);
        const double perPixel = (atHigh - atLow) / (high - low);
        return std::pair(float(atLow - low * perPixel), float(perPixel));
    };
    const auto [x, perX] = axis(c0.position.x, c1.position.x, c0.uv.x, c1.uv.x, view.min.x, view.max.x, viewport.width,
                                place.min.x, place.max.x);
    const auto [y, perY] = axis(c0.position.y, c3.position.y, c0.uv.y, c3.uv.y, view.min.y, view.max.y, viewport.height,
                                place.min.y, place.max.y);
    return {{x, y}, {perX, perY}};
}

size_t Gpu::MarkWhatIsCovered(const DrawList& list, const platform::Viewport& viewport, size_t first, size_t end) {
    // Only once every picture is in the atlas: an upload could start the atlas afresh halfway through, and a picture
    // that then did not fit would leave a hole where it covers the others. A picture that comes into view (a sign, the
    // next picture of an animation) is brought in first, where it fits as it is, so that it does not cost the frame
    // its marks.
    boxes_.clear();
    for (size_t index = first; index < end; ++index) {
        const Quad& quad = list.Quads()[index];
        if (!atlas_.Holds(*quad.texture, quad.level) && !atlas_.Admit(*quad.texture, quad.level)) return first;
        std::array<Vec2, 4> corners;
        std::ranges::transform(quad.corners, corners.begin(), &Vertex::position);
        boxes_.push_back(BoxOf(corners));
    }
    const float leastArea = kLeastCoveredPixels / (list.PixelsPerUnit() * list.PixelsPerUnit());
    // How much of what lies beneath the covering quads their boxes overlap: more than is covered, but near enough.
    float covered = 0;
    size_t lastCovering = first;
    covers_.clear();
    coverIndices_.clear();
    const Rect& view = list.View();
    const Vec2 pixelsPerUnit{float(viewport.width) / view.Width(), float(viewport.height) / view.Height()};
    interiors_.clear();
    for (const Batch& batch : list.Batches()) {
        const size_t batchEnd = std::min(end, batch.first + batch.count);
        for (size_t index = std::max(first, batch.first); index < batchEnd; ++index) {
            const auto inside = OpaqueInterior(list.Quads()[index], batch.state);
            if (!inside) continue;
            const auto& [a, b, c, d] = *inside;
            if (std::abs(Cross(c - a, d - b)) / 2 < leastArea) continue;
            interiors_.push_back({index, *inside});
            const Rect around = BoxOf(*inside), box = around.Intersection(list.View());
            // An upright one, which fills the box around it, hides whole pixels: those whose centres lie inside it,
            // kept a little in from its edges against rounding.
            if (std::abs(Cross(c - a, d - b)) / 2 < around.Area() * (1 - 1e-4f)) continue;
            constexpr float kRounding = 1.f / 64;
            const Vec2 low = (box.min - view.min) * pixelsPerUnit, high = (box.max - view.min) * pixelsPerUnit;
            const auto inner = [](float from, float to) {
                return std::pair(int(std::ceil(from - 0.5f + kRounding)), int(std::floor(to - 0.5f - kRounding)) + 1);
            };
            const auto [left, right] = inner(low.x, high.x);
            const auto [bottom, top] = inner(low.y, high.y);
            covers_.push_back({viewport.x + left, viewport.y + bottom, viewport.x + right, viewport.y + top});
            coverIndices_.push_back(index);
        }
    }
    TrimWhatIsCovered(list, viewport, first);
    // A quad cut down to what shows lies beneath no cover any more.
    for (const Trim& trim : trims_) boxes_[trim.index - first] = {};
    for (const auto& [index, inside] : interiors_) {
        if (vertices_.size() == kMostQuads * 4) break;
        const Rect box = BoxOf(inside).Intersection(list.View());
        float beneath = 0;
        for (size_t under = first; under < index; ++under) beneath += boxes_[under - first].Intersection(box).Area();
        if (beneath <= kLeastShareBeneath * box.Area()) continue;
        covered += beneath;
        for (const Vec2 corner : inside) vertices_.push_back({corner, {}, {}, DepthOf(index - first)});
        lastCovering = index;
    }
    if (covered < kLeastCoveredShare * list.View().Area()) {
        vertices_.clear();
        return first;
    }

    if (!depthShader_) depthShader_.emplace();
    depthShader_->Use(list.View());
    ApplyStencil({});
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDepthFunc(GL_LESS);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Corner), vertices_.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(vertices_.size() / 4 * kIndicesPerQuad), GL_UNSIGNED_SHORT, Offset(0));
    coveringQuads_ += int(vertices_.size() / 4);
    vertices_.clear();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
    return lastCovering;
}

void Gpu::TrimWhatIsCovered(const DrawList& list, const platform::Viewport& viewport, size_t first) {
    const Rect& view = list.View();
    const Vec2 pixelsPerUnit{float(viewport.width) / view.Width(), float(viewport.height) / view.Height()};
    const PixelBox whole{viewport.x, viewport.y, viewport.x + viewport.width, viewport.y + viewport.height};
    const auto unitsAt = [&](int x, int y) {
        return view.min + Vec2(float(x - viewport.x), float(y - viewport.y)) / pixelsPerUnit;
    };
    std::array<PixelBox, kMostShownParts> shown;
    for (const Batch& batch : list.Batches()) {
        // A mask marks the stencil for what comes after it, covered or not.
        if (batch.state.stencil == DrawState::Stencil::Write) continue;
        const size_t batchEnd =
            std::min(coverIndices_.empty() ? first : coverIndices_.back(), batch.first + batch.count);
        for (size_t index = std::max(first, batch.first); index < batchEnd; ++index) {
            const Rect& box = boxes_[index - first];
            const Vec2 low = (box.min - view.min) * pixelsPerUnit, high = (box.max - view.min) * pixelsPerUnit;
            const PixelBox pixels{std::max(whole.minX, viewport.x + int(std::floor(low.x))),
                                  std::max(whole.minY, viewport.y + int(std::floor(low.y))),
                                  std::min(whole.maxX, viewport.x + int(std::ceil(high.x))),
                                  std::min(whole.maxY, viewport.y + int(std::ceil(high.y)))};
            if (!MayBeCut(list.Quads()[index], batch.state, view, viewport)) continue;
            const size_t later = std::ranges::upper_bound(coverIndices_, index) - coverIndices_.begin();
            const int parts = ShownParts(pixels, std::span(covers_).subspan(later), shown);
            int shownPixels = 0;
            for (const PixelBox& part : std::span(shown).first(parts)) shownPixels += part.Area();
            if (pixels.Area() - shownPixels < kLeastTrimmedPixels / 2) continue;
            // The parts' edges inside the quad lie on the pixels' edges, which no pixel's centre is near.
            Trim& trim = trims_.emplace_back(Trim{.index = index, .parts = parts});
            const Rect inView = box.Intersection(view);
            float shownArea = 0;
            for (int part = 0; part < parts; ++part) {
                const auto& [left, bottom, right, top] = shown[part];
                trim.shown[part] = {unitsAt(left, bottom), unitsAt(right, top)};
                shownArea += trim.shown[part].Intersection(inView).Area();
            }
            pixelsLeftOut_ += (inView.Area() - shownArea) * pixelsPerUnit.x * pixelsPerUnit.y;
        }
    }
}

void Gpu::BeginFrame(bool live, bool skipCovered) {
    live_ = live;
    skipsAny_ = skipCovered;
    coveringQuads_ = 0;
    pixelsLeftOut_ = 0;
    atlas_.BeginFrame();
}

int Gpu::Admit(const Quad& quad, const Rect& view, size_t bytes) {
    if (atlas_.Admit(*quad.texture, quad.level, bytes)) return quad.level;
    if (!live_ || atlas_.MayStartAfresh()) {
        Flush(view);  // before anything is written over what it draws
        atlas_.Forget();
    }
    return atlas_.AdmitSome(*quad.texture, quad.level, bytes);
}

void Gpu::Prefetch(const DrawList& list, size_t bytes, size_t end) {
    for (const Quad& quad : std::span(list.Quads()).first(end)) {
        const size_t sent = atlas_.Used().uploadedBytes;
        if (sent >= bytes) return;
        Admit(quad, list.View(), bytes - sent);
    }
}

void Gpu::KeepStill(const DrawList& list, const platform::Viewport& viewport, size_t first, size_t end) {
    GLint shown = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &shown);
    if (still_ && still_->Width() == viewport.width && still_->Height() == viewport.height) {
        still_->Bind();
    } else {
        still_.reset();
        still_.emplace(viewport.width, viewport.height);
    }
    Clear(Color::Black());
    glClear(GL_STENCIL_BUFFER_BIT);
    Draw(list, {0, 0, viewport.width, viewport.height}, first, end);
    glBindFramebuffer(GL_FRAMEBUFFER, shown);
}

void Gpu::ShowStill(const platform::Viewport& viewport) {
    // One opaque quad with the sprites' own shader: on a software renderer far cheaper than a framebuffer copy.
    constexpr Pixel kWhole{255, 255, 255, 255};
    const Rect view{{}, Vec2(float(viewport.width), float(viewport.height))};
    const std::array<Corner, 4> corners{{{view.min, {0, 0}, kWhole, 0},
                                         {{view.max.x, view.min.y}, {1, 0}, kWhole, 0},
                                         {view.max, {1, 1}, kWhole, 0},
                                         {{view.min.x, view.max.y}, {0, 1}, kWhole, 0}}};
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    viewportSize_ = view.Size();
    Apply(kOpaque, view, view);
    still_->BindPicture();
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, kIndicesPerQuad, GL_UNSIGNED_SHORT, Offset(0));
    atlas_.Bind();
}

bool Gpu::StartAfreshIfStale() {
    if (!atlas_.MayStartAfresh()) return false;
    atlas_.Forget();
    return true;
}

void Gpu::Flush(const Rect& view) {
    if (calls_.empty()) return;
    glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Corner), vertices_.data(), GL_STREAM_DRAW);
    for (const Call& call : calls_) {
        Apply(*call.state, view, call.firstPlace);
        glDrawElements(GL_TRIANGLES, call.quads * kIndicesPerQuad, GL_UNSIGNED_SHORT,
                       Offset(size_t(call.firstQuad) * kIndicesPerQuad * sizeof(uint16_t)));
    }
    vertices_.clear();
    calls_.clear();
}

void Gpu::Append(const QuadShape& shape, const Rect& place, float depth, const std::optional<PixelMap>& map) {
    const auto corner = [&](int index) {
        const auto& [position, uv, color] = shape.corners[index];
        return map ? Corner{position, {}, color, depth, *map} : Corner{position, place.At(uv), color, depth};
    };
    for (int index = 1; index + 1 < shape.count; index += 2) {
        for (const int at : {0, index, index + 1, std::min(index + 2, shape.count - 1)}) {
            vertices_.push_back(corner(at));
        }
        ++calls_.back().quads;
    }
}

void Gpu::Apply(const DrawState& state, const Rect& view, const Rect& place) {
    std::optional<Shader>& shader = shaders_[Shader::VariantFor(state)];
    if (!shader) shader.emplace(state);
    shader->Use(state, view, viewportSize_, place, atlas_.Side());
    ApplyStencil(state, state.stencil == DrawState::Stencil::Write && std::exchange(stencilClean_, false));
    // A mask marks the stencil wherever it lies, covered or not: what it lets show may be drawn over what covers it.
    if (skipsCovered_) glDepthFunc(state.stencil == DrawState::Stencil::Write ? GL_ALWAYS : GL_LEQUAL);
}

void Gpu::StartDrawing() {
    glFlush();
}

void Gpu::Finish() {
    glFinish();
}

Image Gpu::Read(const platform::Viewport& viewport) {
    Image image(viewport.width, viewport.height);
    glReadPixels(viewport.x, viewport.y, viewport.width, viewport.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    for (Pixel& pixel : image.pixels) pixel = pixel.Straightened();
    return image;
}

RenderTarget::RenderTarget(int width, int height) : width_(width), height_(height) {
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(2, buffers_.data());
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(buffers_[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    // The colour is a texture, so that what is drawn into it can be drawn again as a picture.
    glGenTextures(1, &buffers_[0]);
    glBindTexture(GL_TEXTURE_2D, buffers_[0]);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, buffers_[0], 0);
    glBindTexture(GL_TEXTURE_2D, bound);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &buffers_[0]);
    glDeleteRenderbuffers(1, &buffers_[1]);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void RenderTarget::BindPicture() const {
    glBindTexture(GL_TEXTURE_2D, buffers_[0]);
}

Image RenderTarget::Read() const {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("cannot draw a picture of {} x {}", width_, height_));
    }
    return Gpu::Read({0, 0, width_, height_});
}
