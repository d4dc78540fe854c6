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

void ApplyStencil(const DrawState& state) {
    using enum DrawState::Stencil;
    const bool paints = state.stencil != Write;
    glColorMask(paints, paints, paints, paints);
    if (state.stencil == Ignore) return glDisable(GL_STENCIL_TEST);

    // Each set of masks writes a mark of its own, so the stencil is cleared only when the marks start over.
    const int mark = state.stencilMark % kStencilMarks + 1;
    if (!paints && mark == 1) glClear(GL_STENCIL_BUFFER_BIT);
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
    end = std::min(end, list.Quads().size());
    // Nothing from the last quad that covers others on is covered, and so needs no test.
    const size_t lastCovering = skipsAny_ && first < end ? MarkWhatIsCovered(list, first, end) : first;
    skipsCovered_ = lastCovering > first;
    for (const Batch& batch : list.Batches()) {
        const size_t batchEnd = std::min(end, batch.first + batch.count);
        for (size_t index = std::max(first, batch.first); index < batchEnd; ++index) {
            const Quad& quad = list.Quads()[index];
            if (vertices_.size() + kMostPieces * 4 > kMostQuads * 4) Flush(list.View());
            if (skipsCovered_ && index == lastCovering) {
                Flush(list.View());
                glDisable(GL_DEPTH_TEST);
                skipsCovered_ = false;
            }
            const int level = Admit(quad, list.View());
            if (level < 0) continue;
            const Rect place = atlas_.PlaceOf(*quad.texture, level);
            if (calls_.empty() || calls_.back().state != &batch.state) {
                calls_.push_back({&batch.state, place, int(vertices_.size() / 4)});
            }
            const float depth = DepthOf(index - first);
            ForEachShape(quad, level, list.LeavesOutCutCorners(),
                         [&](const QuadShape& shape) { Append(shape, place, depth); });
        }
    }
    Flush(list.View());
    if (std::exchange(skipsCovered_, false)) glDisable(GL_DEPTH_TEST);
}

size_t Gpu::MarkWhatIsCovered(const DrawList& list, size_t first, size_t end) {
    // Only once every picture is in the atlas: an upload could start the atlas afresh halfway through, and a picture
    // that then did not fit would leave a hole where it covers the others.
    boxes_.clear();
    for (size_t index = first; index < end; ++index) {
        const Quad& quad = list.Quads()[index];
        if (!atlas_.Holds(*quad.texture, quad.level)) return first;
        std::array<Vec2, 4> corners;
        std::ranges::transform(quad.corners, corners.begin(), &Vertex::position);
        boxes_.push_back(BoxOf(corners));
    }
    const float leastArea = kLeastCoveredPixels / (list.PixelsPerUnit() * list.PixelsPerUnit());
    // How much of what lies beneath the covering quads their boxes overlap: more than is covered, but near enough.
    float covered = 0;
    size_t lastCovering = first;
    for (const Batch& batch : list.Batches()) {
        const size_t batchEnd = std::min(end, batch.first + batch.count);
        for (size_t index = std::max(first, batch.first); index < batchEnd; ++index) {
            const auto inside = OpaqueInterior(list.Quads()[index], batch.state);
            if (!inside || vertices_.size() == kMostQuads * 4) continue;
            const auto& [a, b, c, d] = *inside;
            if (std::abs(Cross(c - a, d - b)) / 2 < leastArea) continue;
            const Rect box = BoxOf(*inside).Intersection(list.View());
            float beneath = 0;
            for (size_t under = first; under < index; ++under)
                beneath += boxes_[under - first].Intersection(box).Area();
            if (beneath <= kLeastShareBeneath * box.Area()) continue;
            covered += beneath;
            for (const Vec2 corner : *inside) vertices_.push_back({corner, {}, {}, DepthOf(index - first)});
            lastCovering = index;
        }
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

void Gpu::BeginFrame(bool live, bool skipCovered) {
    live_ = live;
    skipsAny_ = skipCovered;
    coveringQuads_ = 0;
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

void Gpu::Append(const QuadShape& shape, const Rect& place, float depth) {
    const auto corner = [&](int index) {
        const auto& [position, uv, color] = shape.corners[index];
        return Corner{position, place.At(uv), color, depth};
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
    shader->Use(state, view, place, atlas_.Side());
    ApplyStencil(state);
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
