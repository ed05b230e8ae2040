/*
 * Settles the variant at start: a stored number from 0 to 2 is taken as it is, anything else is
 * replaced by a fresh draw that is stored at once.
 */
#include "services/ABTestUtils.h"

#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "engine/io/SettingsStore.h"

void ABTestUtils::SingletonStarted() {
    auto& settings = engine::SettingsStore::Instance();
    // The default of -1 lies outside the valid range, so a missing key also leads to a draw.
    const int stored = settings.GetInt(VariantKey, -1);
    if (stored >= 0 && stored <= 2) {
        _variant = static_cast<Variant>(stored);
    } else {
        // Only a bad stored value deserves the warning; a first run has no key.
        if (settings.HasKey(VariantKey))
            engine::Log::Warn("the stored A/B variant is not A, B or C; a new one is drawn");
        // Drawn from the looks' stream: it never shifts a deal, and a seed fixes it.
        _variant = static_cast<Variant>(engine::Random::Range(0, 3, engine::RandomStream::Looks));
        settings.SetInt(VariantKey, static_cast<int>(_variant));
    }
    ready_ = true;
}

const char* VariantName(ABTestUtils::Variant variant) {
    switch (variant) {
        case ABTestUtils::Variant::A: return "A";
        case ABTestUtils::Variant::B: return "B";
        case ABTestUtils::Variant::C: return "C";
    }
    return "A";
}
