#pragma once
// How far a card pushes the next card of a fanned pile down, in UI units.
class CardConstant {
public:
    static constexpr int Card_Open_Indentation = 70;
    static constexpr int Card_Close_Indentation = 30;
};
