/*
 * Replays a finished record only when needed, then swaps it into shown_ for the next frame's
 * comparison.
 */
#include "app/ChangedFrames.h"

#include <utility>

namespace app {

void ChangedFrames::EndFrame() {
    if (generation_) next_.SetPictureGeneration(generation_());
    drawn_ = !valid_ || (pending_ && pending_()) || !(next_ == shown_);
    if (!drawn_) return;
    next_.Replay(target_);
    std::swap(shown_, next_);
    valid_ = true;
}

}  // namespace app
