#include "pages/TopBanner.h"

#include <string>

void TopBanner::SetStepCounter(int value) {
    step = value;
    if (Step) Step->text = std::to_string(value);
}

void TopBanner::Reset() {
    SetStepCounter(0);
    Counter->Reset();
}
