#include "CardFaces.h"

#include "Fonts.h"

#include <algorithm>
#include <string>

namespace {

constexpr double W = CardPixelWidth, H = CardPixelHeight;
constexpr double Radius = 22;

SuitShape ShapeOf(CardSuit suit) { return SuitShape(int(suit)); }

void DrawPaper(cairo_t* cr, const FaceStyle& style)
{
    CardOutlinePath(cr, 1.5);
    SetVerticalGradient(cr, 0, H, style.paperTop, style.paperBottom);
    cairo_fill_preserve(cr);
    SetColor(cr, style.border);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    if (style.trim) {
        RoundedRect(cr, 9, 9, W - 18, H - 18, Radius - 7);
        SetColor(cr, style.courtFrame.Alpha(0.8));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

// Where the index goes: the rank's ink height and top-left corner, the big suit beside it and the
// small suit below it (centre and size).
struct IndexPlaces {
    double inkHeight, left, top, maxWidth;
    double suitX, suitY, suitSize;
    double smallSuitY, smallSuitSize;
};

// Two strips of a face stay in view under other cards: the top one in a column and the left one
// in the fanned waste. The rank sits in the corner both share, narrow enough for the waste's
// strip ("10" condensed to fit); the big suit is in the top strip beside it and a small one in
// the left strip below it.
constexpr IndexPlaces StandardIndex{100, 12, 20, WasteStripPixels - 20, W - 60, 70, 86, 180, 56};
// The rank and the big suit fill the top strip's height, margins aside.
constexpr IndexPlaces LargeIndex{CardVisibleStripPixels - 22, 10, 10, WasteStripPixels - 14, W - 70, 70, 118, 204, 70};

void DrawIndex(cairo_t* cr, const IndexPlaces& at, CardSuit suit, CardRange range, Rgb ink)
{
    const std::string rank(CardRangeNames[size_t(range)]);
    const double em = at.inkHeight / TextInkSize(cr, FontKind::Bold, 100, "8").second * 100;
    const double width = TextInkSize(cr, FontKind::Bold, em, rank).first;
    const double squeeze = std::min(1.0, at.maxWidth / width);
    SetColor(cr, ink);
    cairo_save(cr);
    cairo_translate(cr, at.left, at.top);
    cairo_scale(cr, squeeze, 1);
    DrawTextAt(cr, FontKind::Bold, em, rank, 0, 0);
    cairo_restore(cr);

    SuitPath(cr, ShapeOf(suit), at.suitX, at.suitY, at.suitSize);
    cairo_fill(cr);
    // Below the tails of "J" and "Q".
    SuitPath(cr, ShapeOf(suit), at.left + at.maxWidth / 2, at.smallSuitY, at.smallSuitSize);
    cairo_fill(cr);
}

Rgb InkOf(const FaceStyle& style, CardSuit suit)
{
    if (style.suitInks) return (*style.suitInks)[size_t(suit)];
    return IsRed(suit) ? style.red : style.black;
}

// The paper of a picture, read just inside its top edge, clear of the border and the corner index.
Rgb PaperOf(const Surface& face)
{
    cairo_surface_flush(face.get());
    const unsigned char* px = cairo_image_surface_get_data(face.get()) +
                              10 * cairo_image_surface_get_stride(face.get()) + (CardPixelWidth / 2) * 4;
    const double a = px[3] > 0 ? px[3] : 255;  // premultiplied BGRA
    return {px[2] / a, px[1] / a, px[0] / a, 1};
}

// One plate under the rank and the left strip's small suit, one under the big suit at the right.
void DrawIndexPlates(cairo_t* cr, Rgb paper)
{
    constexpr double inset = 5, leftHeight = 212, rightWidth = 112, rightHeight = 134;
    RoundedRect(cr, inset, inset, WasteStripPixels - inset, leftHeight - inset, Radius - inset);
    RoundedRect(cr, W - rightWidth, inset, rightWidth - inset, rightHeight - inset, Radius - inset);
    SetColor(cr, paper);
    cairo_fill(cr);
}

void DrawCourt(cairo_t* cr, const FaceStyle& style, CardSuit suit, CardRange range, Rgb ink)
{
    // Right of the left strip's small suit.
    constexpr double x = WasteStripPixels + 2, y = 156, w = W - x - 22, h = H - 190;
    constexpr double cx = x + w / 2;
    RoundedRect(cr, x, y, w, h, 16);
    SetColor(cr, style.courtFill);
    cairo_fill_preserve(cr);
    SetColor(cr, style.courtFrame);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);

    // A crown above the letter: tall for the king, low with a jewel for the queen, none for the jack.
    if (range != CardRange::Range_J) {
        const double ch = range == CardRange::Range_K ? 62 : 46;
        CrownPath(cr, cx - 46, y + 18 + (62 - ch), 92, ch);
        SetColor(cr, style.courtFrame);
        cairo_fill(cr);
        if (range == CardRange::Range_Q) {
            cairo_arc(cr, cx, y + 60, 9, 0, 6.2832);
            SetColor(cr, ink);
            cairo_fill(cr);
        }
    } else {
        StarPath(cr, cx, y + 50, 34, 14);
        SetColor(cr, style.courtFrame);
        cairo_fill(cr);
    }
    const std::string letter(CardRangeNames[size_t(range)]);
    SetColor(cr, ink);
    DrawTextCentred(cr, FontKind::Serif, 96, letter, cx - 24, y + 148);
    SuitPath(cr, ShapeOf(suit), cx + 40, y + 150, 48);
    cairo_fill(cr);
}

void DrawCentreSuit(cairo_t* cr, CardSuit suit, CardRange range)
{
    const double size = range == CardRange::Range_A ? 170 : 150;
    SuitPath(cr, ShapeOf(suit), W / 2 + 20, 300, size);
    cairo_fill(cr);
}

}  // namespace

void CardOutlinePath(cairo_t* cr, double inset)
{
    RoundedRect(cr, inset, inset, W - 2 * inset, H - 2 * inset, Radius - inset / 2);
}

Surface DrawOwnFace(const FaceStyle& style, CardSuit suit, CardRange range)
{
    Surface card = NewSurface(CardPixelWidth, CardPixelHeight);
    Context ctx = Draw(card);
    cairo_t* cr = ctx.get();
    const Rgb ink = InkOf(style, suit);
    DrawPaper(cr, style);
    DrawIndex(cr, style.largePrint ? LargeIndex : StandardIndex, suit, range, ink);
    SetColor(cr, ink);
    if (range >= CardRange::Range_J)
        DrawCourt(cr, style, suit, range, ink);
    else
        DrawCentreSuit(cr, suit, range);
    return card;
}

Surface WithOwnIndex(Surface face, CardSuit suit, CardRange range)
{
    static const Rgb red = Hex(0xC8102E), black = Hex(0x111111);
    const Rgb paper = PaperOf(face);
    Context ctx = Draw(face);
    DrawIndexPlates(ctx.get(), paper);
    DrawIndex(ctx.get(), StandardIndex, suit, range, IsRed(suit) ? red : black);
    return face;
}

Surface ShippedCard(const Surface& card)
{
    return ScaledToFit(card, ShippedCardWidth, ShippedCardHeight);
}
