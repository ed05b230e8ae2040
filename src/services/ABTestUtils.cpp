#include "services/ABTestUtils.h"

#include <random>

#include "engine/io/Log.h"
#include "engine/io/SettingsStore.h"

void ABTestUtils::SingletonStarted() {
    auto& settings = engine::SettingsStore::Instance();
    const int stored = settings.GetInt(VariantKey, -1);
    if (stored >= 0 && stored <= 2) {
        _variant = static_cast<Variant>(stored);
    } else {
        if (settings.HasKey(VariantKey))
            engine::Log::Warn("the stored A/B variant is not A, B or C; a new one is drawn");
        // Drawn from the system's entropy, not the game's seeded stream, so it never shifts a deal.
        std::random_device entropy;
        _variant = static_cast<Variant>(std::uniform_int_distribution<int>(0, 2)(entropy));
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
