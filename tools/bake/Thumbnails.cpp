/*
 * Draws the small preview pictures for card faces, desks and card effects, and packs the theme
 * atlas. Face and desk previews are made through the two public functions and come back here as
 * finished thumbnails; effect previews are drawn on the spot while the atlas is filled. All of
 * them are sized by the constants below.
 */
#include "Thumbnails.h"

#include "CardFaces.h"
#include "Fonts.h"
#include "Particles.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int FaceThumbWidth = 300, FaceThumbHeight = 240;
constexpr int DeskThumbWidth = 180, DeskThumbHeight = 320;
constexpr int EffectThumbSize = 200;

void DrawFanned(cairo_t* cr, const Surface& card, double degrees)
{
    const double scale = 150.0 / CardPixelHeight;
    cairo_save(cr);
    // Each card turns about a point below the fan so the three spread like a hand of cards.
    constexpr double pivotBelow = 200, top = 34;
    // The last transform applies first: the card is placed relative to the pivot, then turned,
    // then moved to its place. The pivot lies at y = 240 + 200 = 440, and the card's top is put
    // 406 above it, so an unturned card starts at y = 34.
    cairo_translate(cr, FaceThumbWidth / 2.0, FaceThumbHeight + pivotBelow);
    cairo_rotate(cr, degrees * std::numbers::pi / 180);
    cairo_translate(cr, -CardPixelWidth * scale / 2, top - FaceThumbHeight - pivotBelow);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, card.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

Surface EffectThumbnail(int effect)
{
    Surface thumb = NewSurface(EffectThumbSize, EffectThumbSize);
    Context ctx = Draw(thumb);
    cairo_t* cr = ctx.get();
    constexpr double s = EffectThumbSize;
    RoundedRect(cr, 4, 4, s - 8, s - 8, 24);
    SetVerticalGradient(cr, 0, s, Hex(0x2E4A62), Hex(0x16263A));
    cairo_fill(cr);
    RoundedRect(cr, s / 2 - 40, s / 2 - 56, 80, 112, 10);
    SetColor(cr, Hex(0xFFFFFF, 0.9));
    cairo_fill(cr);
    if (effect == 0) {
        // The first effect is "none": a plain card with a crossed-out circle.
        SetColor(cr, Hex(0x9E9E9E));
        DrawIcon(cr, "block", s / 2, s / 2, 60);
        return thumb;
    }
    // Effect 0 has returned above, so effect 1 takes entry 0. With six particles, the effect
    // number must stay within 0 to 6.
    const ParticleInfo& particle = EffectParticles()[size_t(effect - 1)];
    Noise noise(std::uint32_t(effect) * 97);
    for (int i = 0; i < 9; ++i) {
        // The card is 80 by 112, so distances of 55 to 85 from the centre scatter the figures
        // around its edges.
        const double a = noise.Range(0, 2 * std::numbers::pi), d = noise.Range(55, 85);
        DrawParticle(cr, particle, s / 2 + std::cos(a) * d, s / 2 + std::sin(a) * d, noise.Range(18, 34));
    }
    return thumb;
}

}  // namespace

Surface FaceSetThumbnail(const std::function<Surface(CardSuit, CardRange)>& draw, CardSuit aceSuit)
{
    Surface thumb = NewSurface(FaceThumbWidth, FaceThumbHeight);
    Context cr = Draw(thumb);
    // Later cards cover earlier ones: the ace leans left at the back, the ten stands upright and
    // the king leans right in front.
    DrawFanned(cr.get(), draw(aceSuit, CardRange::Range_A), -14);
    DrawFanned(cr.get(), draw(CardSuit::Diamond, CardRange::Range_10), 0);
    DrawFanned(cr.get(), draw(CardSuit::Heart, CardRange::Range_K), 14);
    return thumb;
}

Surface DeskThumbnail(const Surface& desk)
{
    Surface thumb = NewSurface(DeskThumbWidth, DeskThumbHeight);
    Context cr = Draw(thumb);
    RoundedRect(cr.get(), 0, 0, DeskThumbWidth, DeskThumbHeight, 18);
    // The clip must be set before painting, so that the corners outside the rounded shape stay
    // transparent.
    cairo_clip(cr.get());
    Surface scaled = ScaledToFit(desk, DeskThumbWidth, DeskThumbHeight);
    cairo_set_source_surface(cr.get(), scaled.get(), 0, 0);
    cairo_paint(cr.get());
    return thumb;
}

JobResult BakeThemes(const BakeSources& sources, std::vector<Thumbnail> thumbnails)
{
    Atlas atlas(ThemesAtlas);
    // The pictures are moved out of the vector, which this function owns as its by-value
    // parameter.
    for (Thumbnail& t : thumbnails)
        atlas.Add(t.name, std::move(t.picture));
    // The position in CardEffectNames is the effect number, so the entry without particles has to
    // come first and the rest must follow the order of the particle table.
    for (size_t i = 0; i < CardEffectNames.size(); ++i)
        atlas.Add(std::string(CardEffectNames[i]), EffectThumbnail(int(i)));
    return Finish(atlas, sources);
}
