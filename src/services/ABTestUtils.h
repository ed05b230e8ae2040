#pragma once
// The installation's A/B-test variant: drawn once, with equal chances, at the first frame of the
// first run, and kept in the settings store under "variant_name" from then on.
#include "platform/SceneSingleton.h"

class ABTestUtils : public SceneSingleton<ABTestUtils> {
public:
    enum class Variant { A = 0, B = 1, C = 2 };
    static constexpr const char* VariantKey = "variant_name";

    [[nodiscard]] Variant variant() const { return _variant; }
    // Whether the variant has been read or drawn (at the first frame).
    [[nodiscard]] bool IsReady() const { return ready_; }

protected:
    void SingletonStarted() override;

private:
    Variant _variant = Variant::A;
    bool ready_ = false;
};

[[nodiscard]] const char* VariantName(ABTestUtils::Variant variant);
