/*
 * Forwards a clip's event name unchanged to the current handler.
 */
#include "platform/AnimatorCallback.h"

void AnimatorCallback::AnimatorTrigger(const std::string& type) {
    if (OnAnimatorTrigger) OnAnimatorTrigger(type);
}
