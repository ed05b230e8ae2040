/*
 * Draws pictures and labels by turning each into a textured or plain quad in output pixels.
 * BeginFrame must come first, since it sets the scale and syncs the atlases that the draw calls
 * use. DrawImage looks up a sprite's region and DrawText lays out pieces of rendered text; both
 * end in DrawQuad, which tries CopyRect and falls back to DrawTriangles. Corners run bottom left,
 * top left, top right, bottom right throughout, and stay in canvas units until those last two
 * methods multiply them by scale_.
 */
#include "app/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/TextLayout.h"
#include "engine/io/Log.h"
#include "engine/io/Sprites.h"

namespace app {
namespace {

using engine::Vec2;

SDL_Color ToSdl(engine::Color c) {
    // Clamping first keeps values outside 0 to 1 from wrapping round in a byte; 0.5 becomes 127.5
    // and rounds to 128.
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

const std::vector<FillTriangle>& WholeQuad() {
    // Built on the first call and then shared, so text pieces do not compute the same triangles
    // again.
    static const std::vector<FillTriangle> whole = FillTriangles({});
    return whole;
}

// The label's box on the canvas: its top-left corner and unit vectors along its top and left
// edges, so text follows the label's rotation.
struct TextFrame {
    Vec2 origin, right, down;
    Vec2 size;
};

// The fallback keeps a label of zero width or height from dividing by zero.
Vec2 Direction(Vec2 v, Vec2 fallback) {
    const float length = v.Length();
    return length > 0 ? v / length : fallback;
}

// Corner 1 is the top left, so the edges to corners 2 and 0 give the directions across and down.
TextFrame FrameOf(const engine::Corners& corners) {
    const Vec2 across = corners[2] - corners[1];
    const Vec2 downward = corners[0] - corners[1];
    return {corners[1], Direction(across, {1, 0}), Direction(downward, {0, 1}), {across.Length(), downward.Length()}};
}

engine::Corners PieceCorners(const TextFrame& frame, Vec2 position, Vec2 size) {
    const Vec2 topLeft = frame.origin + frame.right * position.x + frame.down * position.y;
    const Vec2 across = frame.right * size.x;
    const Vec2 downward = frame.down * size.y;
    return {topLeft + downward, topLeft, topLeft + across, topLeft + across + downward};
}

// The unit-square rectangle that the triangles cover exactly, if they cover one: a whole
// picture, or a horizontal or vertical fill (and a radial fill that happens to be a quadrant).
std::optional<engine::Rect> CoveredRect(const std::vector<FillTriangle>& triangles) {
    // The bounds start inside out so that the first point replaces them. The triangles fill their
    // bounding box when the areas agree, provided they do not overlap: a left half has area 0.5 in
    // a box of 0.5, while three quarters of a circle fill has 0.75 in a box of 1. An empty list
    // gives area 0 against a box of 1, so it is refused as well.
    float minX = 1, minY = 1, maxX = 0, maxY = 0, area = 0;
    for (const auto& t : triangles) {
        for (const Vec2 p : {t.a, t.b, t.c}) {
            minX = std::min(minX, p.x), minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
        }
        area += std::abs((t.b.x - t.a.x) * (t.c.y - t.a.y) - (t.c.x - t.a.x) * (t.b.y - t.a.y)) / 2;
    }
    const float box = (maxX - minX) * (maxY - minY);
    if (box <= 0 || std::abs(area - box) > 1e-4f) return std::nullopt;
    return engine::Rect{minX, minY, maxX - minX, maxY - minY};
}

// A drawn rectangle, possibly turned and mirrored: its centre, size, clockwise angle on screen
// and whether it is mirrored. Nothing when the corners do not make a rectangle.
struct ScreenRect {
    Vec2 centre, size;
    double degrees = 0;
    bool mirrored = false;
};

std::optional<ScreenRect> AsScreenRect(const engine::Corners& corners) {
    Vec2 across = corners[2] - corners[1];
    const Vec2 downward = corners[0] - corners[1];
    const float w = across.Length(), h = downward.Length();
    if (w < 1e-3f || h < 1e-3f) return std::nullopt;
    // The dot product divided by w * h is the cosine of the corner angle, so the tolerance does
    // not depend on the picture's size.
    if (std::abs(across.x * downward.x + across.y * downward.y) > 1e-3f * w * h) return std::nullopt;
    // With y down, an unmirrored picture has a positive cross product. A mirrored one gets its top
    // edge reversed before the angle is taken, because the copy flips it horizontally. An
    // upside-down mirror with across (1, 0) and downward (0, -1) thus becomes a horizontal flip
    // turned by 180 degrees.
    const bool mirrored = across.x * downward.y - across.y * downward.x < 0;
    if (mirrored) across = across * -1;
    return ScreenRect{(corners[0] + corners[2]) / 2, {w, h}, std::atan2(across.y, across.x) * 57.29577951308232, mirrored};
}

engine::Color RunColor(const PlacedText& piece, engine::Color label) {
    if (!piece.color) return label;
    engine::Color own = *piece.color;
    // The run keeps its own hue but still fades with the label: 0.5 in a label at 0.5 gives 0.25.
    own.a *= label.a;
    return own;
}

// The part `unit` (v up) of the texture region `whole` (fractions of the texture, rows down).
SDL_FRect PartOf(const SDL_FRect& whole, const engine::Rect& unit) {
    // The bottom quarter, y 0 and height 0.25, starts at row fraction 1 - 0 - 0.25 = 0.75.
    return {whole.x + unit.x * whole.w, whole.y + (1 - unit.y - unit.height) * whole.h, unit.width * whole.w,
            unit.height * whole.h};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer), atlases_(renderer), texts_(renderer) {}

void SdlRenderer::BeginFrame(Vec2 canvasSize) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // An output 1920 pixels wide showing a canvas 960 wide gives 2. A canvas without width falls
    // back to 1, which also avoids dividing by zero.
    scale_ = canvasSize.x > 0 ? static_cast<float>(width) / canvasSize.x : 1.0f;
    atlases_.Sync(engine::Sprites::Get());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::DrawImage(const engine::ImageDraw& image) {
    const auto triangles = FillTriangles({image.fillMethod, image.fillAmount, image.fillOrigin, image.fillClockwise});
    if (triangles.empty() || image.color.a <= 0) return;
    Source source;
    // An empty sprite name is not an error: the source keeps its null texture and the quad is
    // drawn in plain colour.
    if (!image.sprite.empty() && !FindSprite(image.sprite, source)) return;
    // The image's own uv is a part of the sprite, so it is mapped into the sprite's region of the
    // atlas.
    source.uv = PartOf(source.uv, image.uv);
    DrawQuad(image.corners, image.color, source, triangles);
}

void SdlRenderer::DrawText(const engine::TextDraw& text) {
    if (text.color.a <= 0) return;
    // Glyphs are rendered at their final pixel size rather than stretched: size 12 at scale 1.5
    // opens the font at 18. At least 1 is asked for, however small the label.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * scale_)));
    TTF_Font* font = texts_.Font(text.bold, pixelSize);
    if (!font) return;
    const TextFrame frame = FrameOf(text.corners);
    const TextBox box{frame.size, text.alignment, static_cast<float>(TTF_FontLineSkip(font)) / scale_, text.bold,
                      text.overflow};
    // Measuring uses the same pixel size as rendering and then divides by the scale, so the layout
    // works in canvas units like the box.
    const auto measure = [&](std::string_view piece, bool bold) {
        return texts_.Measure(piece, bold, pixelSize) / scale_;
    };
    for (const auto& piece : LayoutText(text.runs, box, measure)) {
        const auto* rendered = texts_.Render(piece.text, piece.bold, pixelSize);
        // Pieces of spaces alone have no texture, but the layout has already left room for them.
        if (!rendered) continue;
        Vec2 position = piece.position;
        Vec2 size{static_cast<float>(rendered->width) / scale_, static_cast<float>(rendered->height) / scale_};
        Source source{rendered->texture.get()};
        if (text.overflow != engine::TextOverflow::Spill && !CutToBox(position, size, source, frame.size.x)) continue;
        DrawQuad(PieceCorners(frame, position, size), RunColor(piece, text.color), source, WholeQuad());
    }
}

bool SdlRenderer::CutToBox(Vec2& position, Vec2& size, Source& source, float boxWidth) {
    // A piece at -20, 100 wide, in a box 60 wide shows fractions 0.2 to 0.8. It moves to 0 and
    // becomes 60 wide, with uv from 0.2 and 0.6 wide.
    const VisibleSpan part = VisiblePart(position.x, size.x, boxWidth);
    if (part.to <= part.from) return false;
    source.uv = {part.from, 0, part.to - part.from, 1};
    // The shift needs the full width, so it comes before size.x is reduced.
    position.x += part.from * size.x;
    size.x *= part.to - part.from;
    return true;
}

void SdlRenderer::EndFrame() { texts_.EndFrame(); }

void SdlRenderer::DrawQuad(const engine::Corners& canvasCorners, engine::Color color, const Source& source,
                           const std::vector<FillTriangle>& triangles) {
    // Pictures that stay rectangles go through a plain copy: SDL's software renderer turns a
    // textured rectangle sent as geometry into a scaled blit that ignores quarter turns and
    // crashes on large pictures.
    if (source.texture && CopyRect(canvasCorners, color, source, triangles)) return;
    // Reached by solid colours, which have no texture to copy, and by pictures CopyRect refused
    // before drawing.
    DrawTriangles(canvasCorners, color, source, triangles);
}

bool SdlRenderer::CopyRect(const engine::Corners& canvasCorners, engine::Color color, const Source& source,
                           const std::vector<FillTriangle>& triangles) {
    const auto unit = CoveredRect(triangles);
    if (!unit) return false;
    const float right = unit->x + unit->width, top = unit->y + unit->height;
    // Only the filled part is mapped to the screen, in the usual corner order that AsScreenRect
    // relies on.
    const engine::Corners part{MapUnitPoint({unit->x, unit->y}, canvasCorners) * scale_,
                               MapUnitPoint({unit->x, top}, canvasCorners) * scale_,
                               MapUnitPoint({right, top}, canvasCorners) * scale_,
                               MapUnitPoint({right, unit->y}, canvasCorners) * scale_};
    const auto drawn = AsScreenRect(part);
    if (!drawn) return false;
    int width = 0, height = 0;
    SDL_QueryTexture(source.texture, nullptr, nullptr, &width, &height);
    // Texture rows run downwards while the unit square's v runs up.
    const SDL_Rect from{static_cast<int>(std::lround((source.uv.x + unit->x * source.uv.w) * width)),
                        static_cast<int>(std::lround((source.uv.y + (1 - top) * source.uv.h) * height)),
                        std::max(1, static_cast<int>(std::lround(unit->width * source.uv.w * width))),
                        std::max(1, static_cast<int>(std::lround(unit->height * source.uv.h * height)))};
    // SDL turns the copy about the centre of this rectangle, so it is placed upright around the
    // drawn centre: centre (50, 50) and size 40 by 20 start at (30, 40).
    const SDL_FRect to{drawn->centre.x - drawn->size.x / 2, drawn->centre.y - drawn->size.y / 2, drawn->size.x,
                       drawn->size.y};
    const SDL_Color tint = ToSdl(color);
    // These settings stay on the texture, and sprites of one atlas share it, so each copy sets
    // them anew.
    SDL_SetTextureColorMod(source.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(source.texture, tint.a);
    SDL_SetTextureBlendMode(source.texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(renderer_, source.texture, &from, &to, drawn->degrees, nullptr,
                      drawn->mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    return true;
}

void SdlRenderer::DrawTriangles(const engine::Corners& canvasCorners, engine::Color color, const Source& source,
                                const std::vector<FillTriangle>& triangles) {
    const SDL_Color vertexColor = ToSdl(color);
    // Clearing keeps the storage, so later calls can reuse it.
    vertices_.clear();
    for (const auto& triangle : triangles) {
        for (const Vec2 unit : {triangle.a, triangle.b, triangle.c}) {
            const Vec2 at = MapUnitPoint(unit, canvasCorners) * scale_;
            // Texture rows run downwards while the unit square's v runs up.
            const SDL_FPoint uv{source.uv.x + unit.x * source.uv.w, source.uv.y + (1 - unit.y) * source.uv.h};
            vertices_.push_back({SDL_FPoint{at.x, at.y}, vertexColor, uv});
        }
    }
    // Without an index list, each three vertices in a row form one triangle.
    SDL_RenderGeometry(renderer_, source.texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

bool SdlRenderer::FindSprite(std::string_view sprite, Source& source) {
    const auto& sprites = engine::Sprites::Get();
    std::string problem;
    const auto* ref = sprites.FindDrawable(sprite, problem);
    if (!ref) {
        WarnOnce(problem);
        return false;
    }
    const auto* atlas = sprites.FindAtlas(ref->atlas);
    source.texture = atlases_.Find(ref->atlas);
    // A picture still on its way is drawn once it is here, with no word.
    if (!source.texture && atlases_.IsWaiting(ref->atlas)) return false;
    // The atlas size is checked here because the region below is divided by it.
    if (!source.texture || !atlas || atlas->width <= 0 || atlas->height <= 0) {
        WarnOnce("sprite \"" + std::string(sprite) + "\": its atlas \"" + ref->atlas + "\" did not load; it is not drawn");
        return false;
    }
    const auto w = static_cast<float>(atlas->width), h = static_cast<float>(atlas->height);
    // Pixels of the atlas become fractions: x 64 in an atlas 256 wide gives 0.25.
    source.uv = {static_cast<float>(ref->rect.x) / w, static_cast<float>(ref->rect.y) / h,
                 static_cast<float>(ref->rect.w) / w, static_cast<float>(ref->rect.h) / h};
    return true;
}

void SdlRenderer::WarnOnce(const std::string& message) {
    // The insertion succeeds only for a message not seen before, so a sprite missing in every
    // frame does not flood the log.
    if (warned_.insert(message).second) engine::Log::Warn(message);
}

engine::Corners RectCorners(const engine::Rect& rect) {
    const float right = rect.x + rect.width, bottom = rect.y + rect.height;
    return {Vec2{rect.x, bottom}, Vec2{rect.x, rect.y}, Vec2{right, rect.y}, Vec2{right, bottom}};
}

}  // namespace app
