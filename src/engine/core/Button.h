#pragma once
// A pressable control: a click released over it calls every onClick listener, unless it is not
// interactable.
#include "engine/core/Listeners.h"
#include "engine/core/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Listeners<> onClick;

    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
