// Checks the baked folder the build writes: every picture and sound the game asks for by name is
// there, read through the game's own sprite index loader, and the pictures are what they claim.
#include "bake/BakedPictures.h"
#include "deal/CardTypes.h"
#include "engine/io/Sprites.h"
#include "engine/io/WavInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace bakedtest;

struct SpriteName {
    std::string atlas;
    std::string sprite;
};

template <typename Names>
void AddAll(std::vector<SpriteName>& out, const std::string& atlas, const Names& names)
{
    for (const auto& n : names)
        out.push_back({atlas, std::string(n)});
}

// Every picture the game looks up, by the atlas it looks in.
std::vector<SpriteName> GameSprites()
{
    std::vector<SpriteName> names;
    for (const auto faceSet : PokeTypeNames)
        for (int s = 0; s < 4; ++s)
            for (int r = 0; r < 13; ++r)
                names.push_back({std::string(faceSet), CardName(s, r)});
    AddAll(names, "card_back", CardBackGroundNames);
    for (const auto desk : CardDeskNames)
        names.push_back({std::string(desk), std::string(desk)});
    AddAll(names, "Themes", CardDeskNames);
    AddAll(names, "Themes", PokeTypeNames);
    AddAll(names, "Themes", CardEffectNames);
    for (int day = 0; day <= 10; ++day)
        names.push_back({"welcome", "welcome_day_" + std::to_string(day)});
    AddAll(names, "CommonUI", std::vector<const char*>{
        "panel_bg", "panel_title", "win_ribbon", "menu_bar_bg", "top_banner_bg", "button_green",
        "button_blue", "button_orange", "button_red", "button_purple", "button_grey", "button_round",
        "button_close", "badge_red", "badge_green", "score_tip", "toggle_on", "toggle_off", "toggle_knob",
        "level_bar_bg", "level_bar_fill", "level_badge", "crown", "magic_wand", "hint_hand", "hint_arrow",
        "magic_arrow", "hint_frame", "hint_glow", "pile_selected", "card_shadow", "empty_card",
        "empty_king_card", "stock_empty", "roulette_wheel", "roulette_pointer", "roulette_light",
        "roulette_center", "reward_rays", "logo", "fx_glow", "fx_spark", "fx_snow", "fx_heart", "fx_bubble",
        "fx_flower", "fx_flame", "icon_play", "icon_theme", "icon_setting", "icon_magic_wand", "icon_hint",
        "icon_undo", "icon_magic_wand_disable", "icon_hint_disable", "icon_undo_disable", "icon_home",
        "icon_replay", "icon_new_game", "icon_sound_on", "icon_sound_off", "icon_check", "icon_close",
        "icon_back", "icon_pause", "icon_daily", "icon_random", "icon_winning", "icon_ad", "icon_lock",
        "icon_time", "icon_moves", "icon_gift", "icon_star", "icon_auto_collect", "icon_stock_recycle"});
    return names;
}

// Every sound the game plays.
const std::vector<std::string> GameSounds = {
    "card_flip", "card_fold", "card_shake", "card_move", "deal", "fon1", "fon3", "fon5", "fon7", "fon9",
    "fon11", "buttonTap", "magic", "card_win", "end_game", "level_up", "crownFly", "magicwand",
    "buttonShut", "welcome", "popup", "mouse_click"};

class BakedAssets : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sprites_.Load(Baked / "atlas" / "index.json"); }
    static engine::Sprites sprites_;

    [[nodiscard]] static const engine::SpriteRef* Find(const SpriteName& n)
    {
        const engine::AtlasInfo* atlas = sprites_.FindAtlas(n.atlas);
        if (atlas == nullptr)
            return nullptr;
        const auto it = atlas->sprites.find(n.sprite);
        return it == atlas->sprites.end() ? nullptr : &it->second;
    }
};
engine::Sprites BakedAssets::sprites_;

TEST_F(BakedAssets, EveryPictureAndSoundTheGameNamesIsBaked)
{
    std::vector<std::string> missing;
    for (const SpriteName& n : GameSprites())
        if (Find(n) == nullptr)
            missing.push_back(n.atlas + "/" + n.sprite);
    for (const std::string& sound : GameSounds)
        if (!std::filesystem::is_regular_file(Baked / "Sound" / (sound + ".wav")))
            missing.push_back("Sound/" + sound + ".wav");
    EXPECT_TRUE(missing.empty()) << "missing: " << ::testing::PrintToString(missing);
}

TEST_F(BakedAssets, SoundsAreShortMono16BitPcmAt44100)
{
    for (const std::string& sound : GameSounds) {
        SCOPED_TRACE(sound);
        const engine::WavInfo wav = engine::ReadWavInfo(Baked / "Sound" / (sound + ".wav"));
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.sampleRate, 44100);
        EXPECT_EQ(wav.bitsPerSample, 16);
        EXPECT_GT(wav.seconds(), 0.02);
        EXPECT_LT(wav.seconds(), 2.0);
    }
}

TEST_F(BakedAssets, AtlasPicturesMatchTheirIndexAndSpritesDoNotOverlap)
{
    for (const std::string& name : sprites_.AtlasNames()) {
        SCOPED_TRACE(name);
        const engine::AtlasInfo& atlas = *sprites_.FindAtlas(name);
        const Png png = LoadPng(atlas.image);
        EXPECT_EQ(cairo_image_surface_get_width(png.get()), atlas.width);
        EXPECT_EQ(cairo_image_surface_get_height(png.get()), atlas.height);
        std::vector<engine::PixelRect> placed;
        for (const auto& [sprite, ref] : atlas.sprites) {
            const auto& r = ref.rect;
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= atlas.width &&
                        r.y + r.h <= atlas.height)
                << sprite << " lies outside the picture";
            for (const auto& o : placed)
                EXPECT_FALSE(r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h)
                    << sprite << " overlaps another sprite";
            placed.push_back(r);
        }
    }
}

// A deck element drawn tiny or off its place leaves most of the card picture transparent.
TEST_F(BakedAssets, EveryCardFaceFillsItsPicture)
{
    for (const auto faceSet : PokeTypeNames) {
        const engine::AtlasInfo& atlas = *sprites_.FindAtlas(faceSet);
        const Png png = LoadPng(atlas.image);
        cairo_surface_flush(png.get());
        for (const auto& [sprite, ref] : atlas.sprites) {
            const auto& r = ref.rect;
            int opaque = 0;
            for (int y = r.y; y < r.y + r.h; y += 4)
                for (int x = r.x; x < r.x + r.w; x += 4)
                    opaque += PixelAt(png.get(), x, y).a > 200;
            const double cover = double(opaque) / ((r.w / 4) * (r.h / 4));
            EXPECT_GT(cover, 0.85) << faceSet << "/" << sprite;
        }
    }
}

// Ink in a box of a card picture: pixels far from the paper colour sampled in the top margin, and
// how many of them are in a red suit's colour.
struct Ink {
    int marks = 0, red = 0;
};

Ink InkInBox(cairo_surface_t* png, const engine::PixelRect& r, int x0, int x1, int y0, int y1)
{
    constexpr int distance = 150;
    const Pixel paper = PixelAt(png, r.x + r.w / 2, r.y + AtShippedSize(r, 14));
    Ink ink;
    for (int y = r.y + y0; y < r.y + y1; ++y)
        for (int x = r.x + x0; x < r.x + x1; ++x) {
            const Pixel p = PixelAt(png, x, y);
            if (Distance(p, paper) <= distance)
                continue;
            ++ink.marks;
            ink.red += p.r > 150 && p.g < 90;
        }
    return ink;
}

// Every set with white paper must show a large rank at the left and a large suit at the right of
// the top 70 units (140 pixels at the baked 2x), the strip left visible when the next card covers
// the rest, in the suit's colour. The sets cut from the vector decks showed only the decks' own
// small corner index there, too small to read on a phone.
TEST_F(BakedAssets, FacesShowLargeRankAndSuitInTheVisibleStrip)
{
    for (const char* faceSet : {"poker_1", "poker_2", "poker_3", "poker_4", "poker_6", "poker_large_print"}) {
        const engine::AtlasInfo& atlas = *sprites_.FindAtlas(faceSet);
        const Png png = LoadPng(atlas.image);
        cairo_surface_flush(png.get());
        for (int s = 0; s < 4; ++s)
            for (int rank = 0; rank < 13; ++rank) {
                const std::string name = std::string(faceSet) + "/" + CardName(s, rank);
                const engine::PixelRect& r = atlas.sprites.at(CardName(s, rank)).rect;
                const int strip = AtShippedSize(r, 140), box = AtShippedSize(r, 100), margin = AtShippedSize(r, 10);
                const Ink left = InkInBox(png.get(), r, margin, margin + box, margin, strip);
                const Ink right = InkInBox(png.get(), r, r.w - margin - box, r.w - margin, margin, strip);
                const double area = box * (strip - margin);
                EXPECT_GT(left.marks / area, 0.12) << name << ": no large rank in the top strip";
                EXPECT_GT(right.marks / area, 0.12) << name << ": no large suit in the top strip";
                const int marks = left.marks + right.marks, red = left.red + right.red;
                EXPECT_EQ(red > marks / 2, IsRed(CardSuit(s))) << name << ": the strip's ink has the wrong colour";
            }
    }
}

}  // namespace

namespace {

// Rows of the left strip, down to where a face's middle begins, that hold ink: marks apart from
// the paper colour sampled in the top margin.
std::vector<bool> InkRowsInWasteStrip(cairo_surface_t* png, const engine::PixelRect& r)
{
    constexpr int distance = 80;
    const int strip = AtShippedSize(r, 110), depth = AtShippedSize(r, 185);
    const Pixel paper = PixelAt(png, r.x + r.w / 2, r.y + AtShippedSize(r, 14));
    std::vector<bool> rows;
    // Below the rounded corner, whose border would count as a mark of its own.
    for (int y = r.y + AtShippedSize(r, 24); y < r.y + depth; ++y) {
        int ink = 0;
        for (int x = r.x + AtShippedSize(r, 6); x < r.x + strip; ++x) {
            const Pixel p = PixelAt(png, x, y);
            ink += Distance(p, paper) > distance;
        }
        rows.push_back(ink >= 3);
    }
    return rows;
}

// Runs of ink rows apart by at least `gap` blank rows.
int InkRuns(const std::vector<bool>& rows, int gap)
{
    int runs = 0, blank = gap;
    for (const bool ink : rows) {
        if (ink && blank >= gap)
            ++runs;
        blank = ink ? 0 : blank + 1;
    }
    return runs;
}

}  // namespace

// A fanned waste card shows only its left 55 units (110 pixels at the baked 2x): the default set
// kept its suit at the top right, out of that strip, so the waste showed ranks without suits.
// Rank and suit are two marks one above the other in the strip, in every set.
TEST_F(BakedAssets, FacesShowRankAndSuitInTheWasteStrip)
{
    for (const auto faceSet : PokeTypeNames) {
        const engine::AtlasInfo& atlas = *sprites_.FindAtlas(faceSet);
        const Png png = LoadPng(atlas.image);
        cairo_surface_flush(png.get());
        for (const auto& [sprite, ref] : atlas.sprites)
            EXPECT_GE(InkRuns(InkRowsInWasteStrip(png.get(), ref.rect), AtShippedSize(ref.rect, 4)), 2) << faceSet << "/" << sprite;
    }
}
