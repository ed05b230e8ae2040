/*
 * Loads three font faces and a table of icon names, then measures and draws text by its ink box
 * rather than by its baseline and advance. Fonts::Load fills one shared record that the other
 * functions read without a lock, so it must finish before any drawing starts. Each drawing
 * function goes through Extents, which also selects the face and size on the context, then moves
 * to a corrected origin and draws. Icons take the same path after their name is turned into a code
 * point and then into UTF-8.
 */
#include "Fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace {

struct LoadedFonts {
    // Faces are indexed by the numeric value of FontKind, so their order must match that enum.
    FT_Library library = nullptr;
    std::array<cairo_font_face_t*, 3> faces{};
    std::map<std::string, char32_t, std::less<>> icons;
};

LoadedFonts& Loaded()
{
    static LoadedFonts fonts;
    return fonts;
}

cairo_font_face_t* LoadFace(FT_Library library, const std::filesystem::path& file)
{
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0)
        throw std::runtime_error("cannot read the font " + file.string());
    // The faces live for the whole bake; cairo keeps its own reference to each.
    return cairo_ft_font_face_create_for_ft_face(face, 0);
}

std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The style sheet maps each icon name to its code point in lines like `"settings": e8b8,`.
std::map<std::string, char32_t, std::less<>> ParseIconNames(const std::string& text)
{
    // Matches a quoted lower-case name, a colon and hex digits; other text in the sheet is
    // skipped. If a name occurs twice, the later code point wins.
    static const std::regex line(R"re("([a-z0-9_]+)":\s*([0-9a-fA-F]+))re");
    std::map<std::string, char32_t, std::less<>> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it)
        names[(*it)[1]] = char32_t(std::stoul((*it)[2], nullptr, 16));
    return names;
}

// Encodes one code point as one to four UTF-8 bytes, the form cairo's text calls take. For
// example, U+E8B8 falls in the three-byte range and becomes EE A2 B8.
std::string Utf8(char32_t c)
{
    std::string s;
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xF0 | (c >> 18));
        s += char(0x80 | ((c >> 12) & 0x3F));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
    return s;
}

// Measures the text and leaves the face and size set on the context; the callers rely on that when
// they draw straight afterwards. The copy to std::string supplies the terminating zero that a
// string_view may lack.
cairo_text_extents_t Extents(cairo_t* cr, FontKind kind, double size, std::string_view text)
{
    cairo_set_font_face(cr, Fonts::Face(kind));
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, std::string(text).c_str(), &ext);
    return ext;
}

}  // namespace

void Fonts::Load(const FontFiles& files)
{
    LoadedFonts& f = Loaded();
    if (f.library == nullptr && FT_Init_FreeType(&f.library) != 0)
        throw std::runtime_error("cannot start FreeType");
    // The order here is that of FontKind: Bold, Serif, Icons.
    f.faces = {LoadFace(f.library, files.bold), LoadFace(f.library, files.serif), LoadFace(f.library, files.icons)};
    f.icons = ParseIconNames(ReadText(files.iconNames));
    if (f.icons.empty())
        throw std::runtime_error("no icon names found in " + files.iconNames.string());
}

cairo_font_face_t* Fonts::Face(FontKind kind) { return Loaded().faces.at(size_t(kind)); }

char32_t Fonts::IconCodepoint(std::string_view name)
{
    const auto& icons = Loaded().icons;
    const auto it = icons.find(name);
    if (it == icons.end())
        throw std::runtime_error("unknown icon \"" + std::string(name) + "\"");
    return it->second;
}

void DrawTextCentred(cairo_t* cr, FontKind kind, double size, std::string_view text, double cx, double cy)
{
    const auto ext = Extents(cr, kind, size, text);
    // Bearings run from the text origin to the ink's top-left corner, so subtracting them centres
    // the ink. With cx = 100, width 20 and x_bearing 2, the origin is 88 and the ink spans 90 to
    // 110.
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    cairo_show_text(cr, std::string(text).c_str());
}

void DrawTextAt(cairo_t* cr, FontKind kind, double size, std::string_view text, double x, double y)
{
    const auto ext = Extents(cr, kind, size, text);
    cairo_move_to(cr, x - ext.x_bearing, y - ext.y_bearing);
    cairo_show_text(cr, std::string(text).c_str());
}

std::pair<double, double> TextInkSize(cairo_t* cr, FontKind kind, double size, std::string_view text)
{
    const auto ext = Extents(cr, kind, size, text);
    return {ext.width, ext.height};
}

void IconPath(cairo_t* cr, std::string_view name, double cx, double cy, double size)
{
    const std::string glyph = Utf8(Fonts::IconCodepoint(name));
    // The icon font's glyphs fill about 5/6 of the em square.
    const auto ext = Extents(cr, FontKind::Icons, size * 1.2, glyph);
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    cairo_text_path(cr, glyph.c_str());
}

void DrawIcon(cairo_t* cr, std::string_view name, double cx, double cy, double size)
{
    // Fills with the context's current source, so the colour must be set beforehand; a path still
    // pending would be filled along with the icon.
    IconPath(cr, name, cx, cy, size);
    cairo_fill(cr);
}
