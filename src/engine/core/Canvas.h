#pragma once
// The draw-order override of an object. With overrideSorting on, the object and its subtree draw
// (and are hit) at sortingOrder, above everything of a lower order whatever their place in the
// tree; without it an object takes its nearest overriding ancestor's order (0 at the roots).
// Equal orders keep the depth-first order of the tree.
#include "engine/core/Component.h"

namespace engine {

class Canvas final : public Component {
public:
    bool overrideSorting = false;
    int sortingOrder = 0;
};

}  // namespace engine
