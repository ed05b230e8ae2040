/*
 * Fixes the integer values of suits, ranks, deal kinds and theme choices, and pairs all but the
 * deal kinds with a table of names. A name is found by using the enumeration value as the index
 * into its table, so each table must list its entries in exactly the order of the enumeration.
 * Suit and rank values also take part in arithmetic elsewhere, where a card's index is Suit * 13 +
 * Range.
 */
#pragma once
// The card and theme vocabulary every part of the game shares. Theme value names double as the
// names of their pictures, so each enumeration comes with its name table.
#include <array>
#include <string_view>

// The values decide which block of thirteen indices a suit owns: Club 0-12, Heart 13-25, Diamond
// 26-38, Spade 39-51. Reordering them would change the card behind each letter of a deal code.
enum class CardSuit { Club = 0, Heart = 1, Diamond = 2, Spade = 3 };

// Counts from zero, so a value is one below the usual rank: Range_A is 0, Range_10 is 9 and
// Range_K is 12.
enum class CardRange {
    Range_A = 0, Range_2, Range_3, Range_4, Range_5, Range_6, Range_7,
    Range_8, Range_9, Range_10, Range_J, Range_Q, Range_K
};

// ChessData chooses the source of the cards by this value.
enum class GameType { Random = 0, Winning, DailyChallenge, Activity, CollectDc, PuzzleDc, Hard, Journey };

// Values run without gaps while the numbers in the names do not: card_back_7 has value 5, because
// there is no card_back_6. Use the value, not the number in the name, to index
// CardBackGroundNames.
enum class CardBackGround {
    card_back_1 = 0, card_back_2, card_back_3, card_back_4, card_back_5, card_back_7, card_back_9,
    card_back_10, card_back_11, card_back_13, card_back_14, card_back_15, card_back_16, card_back_17,
    card_back_18, card_back_Halloween, card_back_journey, card_back_journey_2, card_back_merry,
    card_back_vip1, card_back_vip2, card_back_Xmas
};

// Here too the name and the value differ: desk_bg_3 is 1 and desk_bg_xmas is 11.
enum class CardDesk {
    desk_bg_1 = 0, desk_bg_3, desk_bg_5, desk_bg_6, desk_bg_7, desk_bg_8, desk_bg_9, desk_bg_10,
    desk_bg_11, desk_bg_12, desk_bg_Halloween, desk_bg_xmas
};

// The last two came later, after the stored values: a stored theme keeps its meaning.
enum class PokeType {
    // New entries belong at the end, with their names added at the end of PokeTypeNames.
    poker_1 = 0, poker_2, poker_3, poker_4, poker_6, poker_journey_01, poker_journey_02, poker_vip1, poker_vip2,
    poker_four_colour, poker_large_print
};

enum class CardEffect { effect_card_1 = 0, effect_card_2, effect_card_3, effect_card_4, effect_card_5, effect_card_6, effect_card_7 };

// The size is written out: a surplus name fails to compile, but a missing one would leave an empty
// name at the end, so change the count together with the list.
inline constexpr std::array<std::string_view, 22> CardBackGroundNames = {
    "card_back_1", "card_back_2", "card_back_3", "card_back_4", "card_back_5", "card_back_7",
    "card_back_9", "card_back_10", "card_back_11", "card_back_13", "card_back_14", "card_back_15",
    "card_back_16", "card_back_17", "card_back_18", "card_back_Halloween", "card_back_journey",
    "card_back_journey_2", "card_back_merry", "card_back_vip1", "card_back_vip2", "card_back_Xmas"};

inline constexpr std::array<std::string_view, 12> CardDeskNames = {
    "desk_bg_1", "desk_bg_3", "desk_bg_5", "desk_bg_6", "desk_bg_7", "desk_bg_8",
    "desk_bg_9", "desk_bg_10", "desk_bg_11", "desk_bg_12", "desk_bg_Halloween", "desk_bg_xmas"};

inline constexpr std::array<std::string_view, 11> PokeTypeNames = {
    "poker_1", "poker_2", "poker_3", "poker_4", "poker_6",
    "poker_journey_01", "poker_journey_02", "poker_vip1", "poker_vip2",
    "poker_four_colour", "poker_large_print"};

inline constexpr std::array<std::string_view, 7> CardEffectNames = {
    "effect_card_1", "effect_card_2", "effect_card_3", "effect_card_4",
    "effect_card_5", "effect_card_6", "effect_card_7"};

inline constexpr std::array<std::string_view, 4> CardSuitNames = {"Club", "Heart", "Diamond", "Spade"};

// Rank names as the card pictures use them ("CARD_Club_A" ... "CARD_Spade_K").
inline constexpr std::array<std::string_view, 13> CardRangeNames = {"A", "2", "3", "4", "5", "6", "7",
                                                                    "8", "9", "10", "J", "Q", "K"};

[[nodiscard]] inline bool IsRed(CardSuit suit) { return suit == CardSuit::Heart || suit == CardSuit::Diamond; }
