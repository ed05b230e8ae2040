/*
 * A plain record with a default for each field, so an unfilled Result reads as a timeout with zero
 * counts; ResultTypeName puts its verdict into words.
 */
#pragma once
// What a solver run found: the verdict and the figures of the search behind it.
#include <cstdint>

class Result {
public:
    enum class Type { TIMEOUT = 0, SOLVED = 1, UNSOLVABLE = 2, MEM_LIMIT = 3, TERMINATED = 4 };

    Type sol_type = Type::TIMEOUT;
    std::int32_t max_depth = 0;
    std::int32_t depth = 0;
    std::int32_t sovled = 0;
    std::int32_t search_state = 0;
    // Starts above its maximum, 12345 against -1, so the pair stays crossed until a depth is
    // recorded.
    std::int32_t sovled_min_depth = 12345;
    std::int32_t sovled_max_depth = -1;
    float sovled_avg_depth = 0;
    std::int32_t unsovled = 0;
    std::int32_t unsovled_min_depth = 12345;
    std::int32_t unsovled_max_depth = -1;
    float unsovled_avg_depth = 0;
    std::int32_t close_card_max = -1;
    std::int32_t close_card_min = 12345;
    float close_card_avg = 0;
    double time = 0;
    std::int32_t ID = 0;
};

[[nodiscard]] const char* ResultTypeName(Result::Type type);
