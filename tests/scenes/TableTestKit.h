#pragma once
// What every table test needs, whichever fixture builds the table: frames on the manual clock,
// cards named by label ("QH", "#10S" for a face-down card), laying them into a pile, and the
// clean-up that leaves the next test a fresh world.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "deal/CardName.h"
#include "deal/CardTypes.h"
#include "engine/FrameStep.h"
#include "engine/io/SaveStore.h"
#include "engine/io/Sprites.h"
#include "engine/io/Storage.h"
#include "support/FreshWorld.h"
#include "table/CardView.h"
#include "table/Tableau.h"

namespace tabletest {

inline constexpr float Frame = 1.0f / 60;

// Runs frames until `seconds` of game time have passed.
inline void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-6f; t += Frame) engine::Step(Frame);
}

// "QH" or "#QH": rank, suit letter, '#' in front for face down.
inline CardData Parse(std::string_view label) {
    if (!label.empty() && label.front() == '#') label.remove_prefix(1);
    const int index = ParseCardName(label);
    EXPECT_GE(index, 0) << "no card is named " << label;
    CardData data;
    data.Range = static_cast<CardRange>(std::max(index, 0) % 13);
    data.Suit = static_cast<CardSuit>(std::max(index, 0) / 13);
    return data;
}

// Gives a card in no pile the label's face, turned up unless the label starts with '#'.
inline CardView* Dress(CardView* card, const std::string& label) {
    card->SetData(Parse(label));
    if (label.front() != '#') card->TurnOpen(false);
    return card;
}

// Adds the cards bottom first, without animation where the pile allows it, and lets them settle.
inline std::vector<CardView*> Lay(Tableau* pile, const std::vector<std::string>& labels,
                                  const std::function<CardView*(const std::string&)>& card) {
    std::vector<CardView*> laid;
    for (const std::string& label : labels) {
        laid.push_back(card(label));
        pile->AddCard(laid.back(), false);
    }
    Run(0.5f);
    return laid;
}

}  // namespace tabletest
