#pragma once
// The short card names of the tools, the driver and the tests: rank A, 2-10, J, Q, K, then suit
// C, H, D, S ("AH", "10S", "KC"), for a card index (suit * 13 + rank).
#include <string>
#include <string_view>

[[nodiscard]] std::string CardName(int index);
// The index of a card name, or -1 when the text names no card.
[[nodiscard]] int ParseCardName(std::string_view text);
