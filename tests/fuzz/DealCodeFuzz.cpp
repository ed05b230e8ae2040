// The deal-code decoder: any text either is a valid code, which decodes to the 52 cards, or is
// refused with a message; nothing else may happen.
#include <stdexcept>

#include "FuzzInput.h"
#include "deal/CardSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view code = AsText(data, size);
    const bool valid = !CardSerializer::FindCodeFault(code);
    const auto canonical = CardSerializer::CanonicalCards();
    std::vector<CardDataPtr> decoded;
    try {
        CardSerializer::DecodeCardData(canonical, decoded, std::string(code));
    } catch (const std::out_of_range&) {
        if (valid) __builtin_trap();  // a valid code must decode
        return 0;
    }
    if (decoded.size() != canonical.size()) __builtin_trap();
    return 0;
}
