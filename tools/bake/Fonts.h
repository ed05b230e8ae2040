#pragma once
// The fonts the baker draws with, loaded from their files through FreeType (so the result does
// not depend on the machine's font configuration), and text placed by its ink box.
#include <cairo.h>

#include <filesystem>
#include <string>
#include <string_view>

enum class FontKind { Bold, Serif, Icons };

struct FontFiles {
    std::filesystem::path bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::filesystem::path serif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
    std::filesystem::path icons = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
    // The icon names and their code points, from the font package's style sheet.
    std::filesystem::path iconNames = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";
};

// Loaded once before the bake threads start; cairo locks a face while it renders with it.
class Fonts {
public:
    // Throws std::runtime_error naming the file that cannot be read.
    static void Load(const FontFiles& files);
    [[nodiscard]] static cairo_font_face_t* Face(FontKind kind);
    // The code point of a named icon ("settings", "undo"); throws naming an unknown icon.
    [[nodiscard]] static char32_t IconCodepoint(std::string_view name);
};

// Draws `text` with its ink box centred on (cx, cy), `size` pixels em size.
void DrawTextCentred(cairo_t* cr, FontKind kind, double size, std::string_view text, double cx, double cy);
// Draws `text` with its ink box's top-left corner at (x, y).
void DrawTextAt(cairo_t* cr, FontKind kind, double size, std::string_view text, double x, double y);
// The ink width and height of `text`.
[[nodiscard]] std::pair<double, double> TextInkSize(cairo_t* cr, FontKind kind, double size, std::string_view text);
// Adds the outline of a named icon, centred on (cx, cy), to the current path.
void IconPath(cairo_t* cr, std::string_view name, double cx, double cy, double size);
// Draws a named icon of the icon font centred on (cx, cy), about `size` pixels tall.
void DrawIcon(cairo_t* cr, std::string_view name, double cx, double cy, double size);
