/*
 * Renders single cards out of an SVG deck, in which each card is an element with its own id. The
 * constructor loads the document once and fixes a viewport; every later measurement and drawing
 * uses that same viewport, so the coordinates agree.
 */
#include "DeckCards.h"

#include <librsvg/rsvg.h>

#include <array>
#include <stdexcept>

struct DeckCards::Document {
    RsvgHandle* handle = nullptr;
    RsvgRectangle viewport{};
    ~Document()
    {
        if (handle != nullptr)
            g_object_unref(handle);
    }
};

namespace {

// Copies the text before freeing the error, so the caller must not use error afterwards. Null
// gives "unknown error".
std::string TakeMessage(GError* error)
{
    std::string message = error != nullptr ? error->message : "unknown error";
    if (error != nullptr)
        g_error_free(error);
    return message;
}

}  // namespace

DeckCards::DeckCards(const std::filesystem::path& file) : file_(file), doc_(std::make_unique<Document>())
{
    GError* error = nullptr;
    doc_->handle = rsvg_handle_new_from_file(file.c_str(), &error);
    if (doc_->handle == nullptr)
        throw std::runtime_error("cannot read the card deck " + file.string() + ": " + TakeMessage(error));
    double w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(doc_->handle, &w, &h))
        w = h = 1000;  // a document without a size: any viewport works for element boxes
    doc_->viewport = {0, 0, w, h};
}

// Defined here because destroying doc_ needs the complete Document type.
DeckCards::~DeckCards() = default;

Surface DeckCards::Render(const std::string& elementId, int width, int height) const
{
    const std::string id = "#" + elementId;
    RsvgRectangle ink{}, logical{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(doc_->handle, id.c_str(), &doc_->viewport, &ink, &logical, &error)
        || logical.width <= 0 || logical.height <= 0)
        throw std::runtime_error(file_.string() + ": no card element \"" + elementId + "\"" +
                                 (error != nullptr ? " (" + TakeMessage(error) + ")" : ""));

    Surface card = NewSurface(width, height);
    Context cr = Draw(card);
    cairo_rectangle(cr.get(), 0, 0, width, height);
    cairo_clip(cr.get());
    // Maps the element's box onto the whole picture, each axis on its own. A box 200 wide at x =
    // 400, drawn 288 wide, is scaled by 1.44, so 400 lands on 0 and 600 on 288.
    cairo_scale(cr.get(), width / logical.width, height / logical.height);
    cairo_translate(cr.get(), -logical.x, -logical.y);
    if (!rsvg_handle_render_layer(doc_->handle, cr.get(), id.c_str(), &doc_->viewport, &error))
        throw std::runtime_error(file_.string() + ": cannot draw \"" + elementId + "\": " + TakeMessage(error));
    return card;
}

Surface DeckCards::RenderCard(CardSuit suit, CardRange range, int width, int height) const
{
    return Render(ElementId(suit, range), width, height);
}

// The enum values index both tables, so their order must match: range 10 with suit 3 gives
// "jack_spade".
std::string DeckCards::ElementId(CardSuit suit, CardRange range)
{
    static constexpr std::array<const char*, 13> ranks = {"1", "2", "3", "4", "5", "6", "7",
                                                          "8", "9", "10", "jack", "queen", "king"};
    static constexpr std::array<const char*, 4> suits = {"club", "heart", "diamond", "spade"};
    return std::string(ranks[size_t(range)]) + "_" + suits[size_t(suit)];
}
