// The face sets made for weaker eyes, checked on the baked pictures: the four-colour set's suit
// inks stay apart for eyes that lack one kind of cone, and the large-print set's index fills the
// strip that a covered card leaves in view.
#include "bake/BakedPictures.h"
#include "deal/CardTypes.h"
#include "engine/io/Sprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

using namespace bakedtest;

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// How an eye without one kind of cone sees a colour, in linear RGB (full severity).
struct Deficiency {
    const char* name;
    Matrix toSeen;
};

void PrintTo(const Deficiency& d, std::ostream* os) { *os << d.name; }

const Deficiency Deficiencies[] = {
    {"FullColourVision", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"Protanopia", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"Deuteranopia", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"Tritanopia", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

// Colour differences (CIE 1976 delta-E) a glance tells apart with room to spare: suit from suit,
// and ink from its paper.
constexpr double MinSuitsApart = 20;
constexpr double MinInkOnPaper = 30;

struct Lab {
    double l, a, b;
};

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Lab Seen(const Pixel& p, const Matrix& m) {
    const std::array<double, 3> in = {Linear(p.r), Linear(p.g), Linear(p.b)};
    std::array<double, 3> rgb{};
    for (int i = 0; i < 3; ++i)
        rgb[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
    // sRGB to XYZ (D65), then to CIELAB.
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double DeltaE(const Lab& p, const Lab& q) { return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b); }

class ReadableFaces : public testing::Test {
protected:
    static void SetUpTestSuite() { sprites_.Load(Baked / "atlas" / "index.json"); }
    static void TearDownTestSuite() { atlases_.clear(); }

    struct Picture {
        cairo_surface_t* png = nullptr;  // the whole atlas
        engine::PixelRect rect;
    };

    [[nodiscard]] static Picture Face(std::string_view set, int suit, int range) {
        const engine::AtlasInfo* atlas = sprites_.FindAtlas(set);
        if (atlas == nullptr) {
            ADD_FAILURE() << "no atlas " << set;
            return {};
        }
        Png& png = atlases_[std::string(set)];
        if (!png) png = LoadPng(atlas->image);
        return {png.get(), atlas->sprites.at(CardName(suit, range)).rect};
    }

    [[nodiscard]] static Pixel PaperOf(const Picture& face) {
        return PixelAt(face.png, face.rect.x + face.rect.w / 2, face.rect.y + AtShippedSize(face.rect, 14));
    }

    // The one colour a suit's pips are filled with: the commonest colour far from the paper on
    // its number cards.
    [[nodiscard]] static Pixel SuitInk(std::string_view set, int suit) {
        std::map<std::tuple<int, int, int>, int> counts;
        for (int range = 0; range < 10; ++range) {
            const Picture face = Face(set, suit, range);
            if (!face.png) return {};
            const Pixel paper = PaperOf(face);
            const engine::PixelRect& r = face.rect;
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x) {
                    const Pixel p = PixelAt(face.png, x, y);
                    if (p.a == 255 && Distance(p, paper) > 150) ++counts[{p.r, p.g, p.b}];
                }
        }
        if (counts.empty()) return {};
        const auto commonest = std::max_element(counts.begin(), counts.end(),
                                                [](const auto& a, const auto& b) { return a.second < b.second; });
        const auto [r, g, b] = commonest->first;
        return {r, g, b, 255};
    }

    static engine::Sprites sprites_;
    static std::map<std::string, Png> atlases_;
};
engine::Sprites ReadableFaces::sprites_;
std::map<std::string, Png> ReadableFaces::atlases_;

class FourColourFaces : public ReadableFaces, public testing::WithParamInterface<Deficiency> {};

TEST_P(FourColourFaces, SuitsStayApartAndReadOnThePaper) {
    const Matrix& eye = GetParam().toSeen;
    const std::string_view set = PokeTypeNames[static_cast<std::size_t>(PokeType::poker_four_colour)];
    const Pixel paper = PaperOf(Face(set, 0, 0));
    std::array<Lab, 4> inks{};
    for (int suit = 0; suit < 4; ++suit) {
        inks[suit] = Seen(SuitInk(set, suit), eye);
        EXPECT_GT(DeltaE(inks[suit], Seen(paper, eye)), MinInkOnPaper) << CardSuitNames[suit] << " on its paper";
    }
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            EXPECT_GT(DeltaE(inks[a], inks[b]), MinSuitsApart) << CardSuitNames[a] << " and " << CardSuitNames[b];
}

INSTANTIATE_TEST_SUITE_P(Eyes, FourColourFaces, testing::ValuesIn(Deficiencies),
                         [](const testing::TestParamInfo<Deficiency>& eye) { return std::string(eye.param.name); });

// The ink sampling must tell shared ink from distinct ink, or the check above proves nothing:
// the two-colour set's hearts and diamonds are one colour, its hearts and spades two.
TEST_F(ReadableFaces, InkSamplingSeesTheTwoColourSetsSharedInk) {
    const std::string_view set = PokeTypeNames[static_cast<std::size_t>(PokeType::poker_1)];
    const Matrix& eye = Deficiencies[0].toSeen;
    const auto ink = [&](CardSuit suit) { return Seen(SuitInk(set, static_cast<int>(suit)), eye); };
    EXPECT_LT(DeltaE(ink(CardSuit::Heart), ink(CardSuit::Diamond)), 1);
    EXPECT_GT(DeltaE(ink(CardSuit::Heart), ink(CardSuit::Spade)), MinSuitsApart);
}

// Rows between `y0` and `y1` of a card that hold ink between columns `x0` and `x1`: from the first
// to the last, in pixels.
int InkHeight(cairo_surface_t* png, const engine::PixelRect& r, Pixel paper, int x0, int x1, int y0, int y1) {
    int first = -1, last = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (Distance(PixelAt(png, r.x + x, r.y + y), paper) > 150) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

// The top 70 units (140 pixels of the 288-pixel design) stay in view when the next card of a column
// covers the rest: the large print's rank at the left and suit at the right fill most of it.
TEST_F(ReadableFaces, LargePrintIndexFillsTheStripLeftInView) {
    const std::string_view set = PokeTypeNames[static_cast<std::size_t>(PokeType::poker_large_print)];
    for (int suit = 0; suit < 4; ++suit)
        for (int range = 0; range < 13; ++range) {
            const Picture face = Face(set, suit, range);
            ASSERT_TRUE(face.png);
            const auto at = [&](double designPixels) { return AtShippedSize(face.rect, designPixels); };
            const int strip = at(140), box = at(90), margin = at(14), top = at(6), tallest = at(105);
            const Pixel paper = PaperOf(face);
            const int w = face.rect.w;
            SCOPED_TRACE(CardName(suit, range));
            // Rank ink is read above the small suit below it, which starts past the strip.
            EXPECT_GE(InkHeight(face.png, face.rect, paper, margin, margin + box, top, strip), tallest) << "rank";
            EXPECT_GE(InkHeight(face.png, face.rect, paper, w - margin - box, w - margin, top, strip), tallest) << "suit";
        }
}

}  // namespace
