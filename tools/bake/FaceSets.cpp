#include "FaceSets.h"

#include "CardFaces.h"
#include "DeckCards.h"
#include "Thumbnails.h"

#include <array>
#include <variant>

namespace {

// The sets that are recoloured variants of our own design.
const FaceStyle Classic{Hex(0xFFFFFF), Hex(0xF1EEE6), Hex(0xBDB7AA), Hex(0xD0202E), Hex(0x1B1B1F),
                        Hex(0xC9A227), Hex(0xFFF7DF), false};
const FaceStyle Parchment{Hex(0xF8EDD3), Hex(0xE6D0A0), Hex(0x9A7B4F), Hex(0xB0302A), Hex(0x2E2A24),
                          Hex(0x7A5A2E), Hex(0xF3E2BC), true};
const FaceStyle Harbour{Hex(0xF1F8FC), Hex(0xD3E6F2), Hex(0x6F93AD), Hex(0xC8324B), Hex(0x173A5E),
                        Hex(0x2F6F9F), Hex(0xE2F0FA), true};
// A dark face: the "black" suits are drawn in light gold so both colours still read apart.
const FaceStyle Midnight{Hex(0x34343A), Hex(0x18181C), Hex(0xD4AF37), Hex(0xFF6B6B), Hex(0xF2D27A),
                         Hex(0xD4AF37), Hex(0x26262B), true};
const FaceStyle Amethyst{Hex(0xFCF9FF), Hex(0xEADFF8), Hex(0x8E6BBF), Hex(0xD12D5A), Hex(0x2A1F45),
                         Hex(0x7B4FB8), Hex(0xF1E8FC), true};
// Each suit its own colour, picked so that all four stay apart (CIE delta-E over 40 on the
// simulated views) for eyes without red, green or blue cones as well: black spades, teal clubs,
// red hearts and violet diamonds, each dark enough to read on white.
const FaceStyle FourColour{Hex(0xFFFFFF), Hex(0xF1EEE6), Hex(0xBDB7AA), Hex(0xD81E1E), Hex(0x1B1B1F),
                           Hex(0xC9A227), Hex(0xFFF7DF), false,
                           std::array<Rgb, 4>{Hex(0x008A8A), Hex(0xD81E1E), Hex(0x8C1ED8), Hex(0x1B1B1F)}};
// Plain white paper and the deepest inks, for the most contrast behind the large index.
const FaceStyle LargePrint{Hex(0xFFFFFF), Hex(0xF7F5F0), Hex(0x9A958A), Hex(0xC00018), Hex(0x000000),
                           Hex(0x404040), Hex(0xF4F1E8), false, std::nullopt, true};

// Decks chosen after looking at every deck's output at card size: these four stay legible and
// come out whole; in several others some elements render tiny or off their place.
struct Deck {
    const char* file;
};

struct FaceSet {
    PokeType type;
    std::variant<FaceStyle, Deck> source;
};

const std::array<FaceSet, PokeTypeNames.size()> Sets = {{
    {PokeType::poker_1, Classic},
    {PokeType::poker_2, Deck{"svg-standard/standard.svgz"}},
    {PokeType::poker_3, Deck{"svg-jolly-royal/jolly-royal.svgz"}},
    {PokeType::poker_4, Deck{"svg-penguins/penguins.svgz"}},
    {PokeType::poker_6, Deck{"svg-ancient-egyptians/Ancient_Egyptians.svgz"}},
    {PokeType::poker_journey_01, Parchment},
    {PokeType::poker_journey_02, Harbour},
    {PokeType::poker_vip1, Midnight},
    {PokeType::poker_vip2, Amethyst},
    {PokeType::poker_four_colour, FourColour},
    {PokeType::poker_large_print, LargePrint},
}};

template <typename DrawCard>
JobResult BakeSet(const FaceSet& set, const BakeSources& sources, DrawCard&& draw)
{
    const std::string name(PokeTypeNames[size_t(set.type)]);
    Atlas atlas(name);
    for (int s = 0; s < 4; ++s)
        for (int r = 0; r < 13; ++r)
            atlas.Add(CardSpriteName(CardSuit(s), CardRange(r)), ShippedCard(draw(CardSuit(s), CardRange(r))));
    std::vector<Thumbnail> thumbs;
    // The four-colour set's ace is a club, so its preview shows three of its four inks, none black.
    const CardSuit ace = set.type == PokeType::poker_four_colour ? CardSuit::Club : CardSuit::Spade;
    thumbs.push_back({name, FaceSetThumbnail(draw, ace)});
    return Finish(atlas, sources, std::move(thumbs));
}

JobResult BakeFaceSet(const FaceSet& set, const BakeSources& sources)
{
    if (const auto* style = std::get_if<FaceStyle>(&set.source))
        return BakeSet(set, sources, [&](CardSuit s, CardRange r) { return DrawOwnFace(*style, s, r); });
    const DeckCards deck(sources.decks / std::get<Deck>(set.source).file);
    return BakeSet(set, sources, [&](CardSuit s, CardRange r) {
        return WithOwnIndex(deck.RenderCard(s, r, CardPixelWidth, CardPixelHeight), s, r);
    });
}

}  // namespace

std::string CardSpriteName(CardSuit suit, CardRange range)
{
    return "CARD_" + std::string(CardSuitNames[size_t(suit)]) + "_" + std::string(CardRangeNames[size_t(range)]);
}

std::vector<BakeJob> FaceSetJobs()
{
    std::vector<BakeJob> jobs;
    for (const FaceSet& set : Sets)
        jobs.push_back(AtlasJob(std::string(PokeTypeNames[size_t(set.type)]),
                                [&set](const BakeSources& sources) { return BakeFaceSet(set, sources); }));
    return jobs;
}

std::vector<std::string> DeckFiles()
{
    std::vector<std::string> files;
    for (const FaceSet& set : Sets)
        if (const auto* deck = std::get_if<Deck>(&set.source))
            files.emplace_back(deck->file);
    return files;
}
