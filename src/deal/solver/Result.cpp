/*
 * Gives the name of a verdict as text; a value outside the enum reads as "TIMEOUT", the default of
 * a Result.
 */
#include "deal/solver/Result.h"

const char* ResultTypeName(Result::Type type) {
    switch (type) {
        case Result::Type::TIMEOUT: return "TIMEOUT";
        case Result::Type::SOLVED: return "SOLVED";
        case Result::Type::UNSOLVABLE: return "UNSOLVABLE";
        case Result::Type::MEM_LIMIT: return "MEM_LIMIT";
        case Result::Type::TERMINATED: return "TERMINATED";
    }
    return "TIMEOUT";
}
