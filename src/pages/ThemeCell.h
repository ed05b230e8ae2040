#pragma once
// One thumbnail of the theme page: the enumeration value it stands for, its picture (the image
// on the cell's own object) and the mark that shows the applied choice.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class ThemeCell : public engine::Component {
public:
    static constexpr const char* CellTag = "ThemeCell";

    engine::GameObject* selectedInstance = nullptr;
    int Index = 0;

    [[nodiscard]] bool Selected() const { return _selected; }
    // Shows the mark exactly when selected.
    void SetSelected(bool value);
    // The cell's picture: a sprite name, or none.
    void SetPicture(const std::string& sprite);

private:
    bool _selected = false;
};
