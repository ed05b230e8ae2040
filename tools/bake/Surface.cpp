/*
 * Creates, scales and saves the pictures the bake steps draw on, with ownership held by the
 * Surface and Context wrappers. Failures to create or write a picture are turned into exceptions
 * here, so callers need not check cairo's status after these two calls.
 */
#include "Surface.h"

#include <algorithm>
#include <stdexcept>
#include <string>

Surface NewSurface(int width, int height)
{
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " picture");
    return s;
}

Context Draw(const Surface& surface) { return Context(cairo_create(surface.get())); }

int Width(const Surface& surface) { return cairo_image_surface_get_width(surface.get()); }

int Height(const Surface& surface) { return cairo_image_surface_get_height(surface.get()); }

Surface ScaledToFit(const Surface& source, int width, int height)
{
    Surface out = NewSurface(width, height);
    // The smaller ratio lets both sides fit. A 100x200 source in a 100x100 box gets scale 0.5,
    // becomes 50 wide and is shifted right by 25; the bands left over stay transparent.
    const double scale = std::min(double(width) / Width(source), double(height) / Height(source));
    Context cr = Draw(out);
    cairo_translate(cr.get(), (width - Width(source) * scale) / 2, (height - Height(source) * scale) / 2);
    cairo_scale(cr.get(), scale, scale);
    cairo_set_source_surface(cr.get(), source.get(), 0, 0);
    // Downscaling by more than half with a plain bilinear filter drops detail unevenly.
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
    cairo_paint(cr.get());
    return out;
}

void WritePng(const Surface& surface, const std::filesystem::path& file)
{
    // Finishes pending drawing before the pixels are read.
    cairo_surface_flush(surface.get());
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}
