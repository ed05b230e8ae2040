#pragma once
// Card pictures cut out of an SVG card deck: each card is an element of the deck's document
// ("1_club" ... "king_spade", "back"), drawn so that its own box fills the picture. The element's
// box is taken from its logical bounds, because the ink bounds of some decks include stray
// off-card shapes and would make the card tiny.
#include "Surface.h"

#include "deal/CardTypes.h"

#include <filesystem>
#include <memory>
#include <string>

class DeckCards {
public:
    // Throws std::runtime_error naming the file when it cannot be read as SVG.
    explicit DeckCards(const std::filesystem::path& file);
    ~DeckCards();
    DeckCards(const DeckCards&) = delete;
    DeckCards& operator=(const DeckCards&) = delete;

    // Throws std::runtime_error naming the file and the element when it is missing.
    [[nodiscard]] Surface Render(const std::string& elementId, int width, int height) const;
    [[nodiscard]] Surface RenderCard(CardSuit suit, CardRange range, int width, int height) const;

    // The deck's element id of a card: "1_club", "10_heart", "queen_spade".
    [[nodiscard]] static std::string ElementId(CardSuit suit, CardRange range);

private:
    struct Document;
    std::filesystem::path file_;
    std::unique_ptr<Document> doc_;
};
