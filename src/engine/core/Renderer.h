#pragma once
// What the paint list is drawn through. A back end (SDL2 on the desktop) implements it; tests and
// the headless driver use NullRenderer. Every call describes one graphic completely: where its
// four corners land on the canvas after rotation and scale, its colour with the opacity of its
// groups already multiplied in, and what to draw.
//
// Canvas coordinates: UI units, origin top left, y down; the canvas is canvasSize wide and high.
// Corners come in the order bottom-left, top-left, top-right, bottom-right of the rect (so a
// rotated rect keeps its orientation).
#include <array>
#include <span>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/RichText.h"

namespace engine {

// How a filled image is cut back by its fill amount (1 draws it whole).
//   Horizontal: origin 0 keeps the left part, 1 the right part.
//   Vertical:   origin 0 keeps the bottom part, 1 the top part.
//   Radial360:  a pie swept from origin 0 bottom, 1 right, 2 top, 3 left, clockwise or not.
enum class FillMethod { Horizontal, Vertical, Radial360 };

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// What a line wider than its box shows. Spill: all of it, running out of the box, as labels do.
// KeepStart, KeepEnd: the text on one line, unwrapped, cut at the box's left and right edges so
// that its start or its end shows (a text field shows its end, where the typing goes).
enum class TextOverflow { Spill, KeepStart, KeepEnd };

using Corners = std::array<Vec2, 4>;

struct ImageDraw {
    // An atlas sprite by name; empty for a plain rectangle of the colour.
    std::string_view sprite;
    Color color;
    Corners corners;
    // The part of the sprite drawn over the corners, in the sprite's unit square (u from its left
    // edge, v from its bottom edge): all of it, or one of the nine parts of a sliced image.
    Rect uv{0, 0, 1, 1};
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
};

struct TextDraw {
    std::span<const TextRun> runs;
    // Colour of runs without their own; runs with their own get this colour's alpha multiplied in.
    Color color;
    // In canvas units: the label's own size times its scale on the canvas.
    float fontSize = 32;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    TextOverflow overflow = TextOverflow::Spill;
    Corners corners;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void BeginFrame(Vec2 canvasSize) = 0;
    virtual void DrawImage(const ImageDraw& image) = 0;
    virtual void DrawText(const TextDraw& text) = 0;
    virtual void EndFrame() = 0;
};

// Draws nothing; counts what it was asked to draw.
class NullRenderer final : public Renderer {
public:
    void BeginFrame(Vec2) override { ++frames; }
    void DrawImage(const ImageDraw&) override { ++images; }
    void DrawText(const TextDraw&) override { ++texts; }
    void EndFrame() override {}

    int frames = 0;
    int images = 0;
    int texts = 0;
};

}  // namespace engine
