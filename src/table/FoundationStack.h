#pragma once
// One of the four foundations: a squared, face-up pile built from Ace to King in one suit. A card
// arriving plays the collect effect (a "+2" popup, a burst in the suit's colours and the next
// chime of its own series); a card leaving shows a "-2" popup.
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "engine/time/ObjectPool.h"
#include "table/Tableau.h"

class FoundationStack : public Tableau {
public:
    // The score popup's template (an object with a child "Anim" holding the animator with the
    // clip "CloseCardScore" and an AnimatorCallback), and the shown copy of it that stands where
    // the popups appear and itself shows the "-2".
    engine::Template CardCollectHint;
    engine::GameObject* CollectHintShown = nullptr;
    // Collect-effect templates by CardSuit value.
    std::vector<engine::Template> AutoCollects;
    // The shown popup's text; copies take it over.
    engine::Text* Tips = nullptr;
    engine::ObjectPool* Pool = nullptr;

    // The number of the next chime ("fon" + SoundIndex).
    [[nodiscard]] int SoundIndex() const { return _soundIndex + 1; }
    void SetSoundIndex(int value) { _soundIndex = value % ChimeCount; }

    void Start() override;

    [[nodiscard]] bool CanAddCard(CardView* card) override;
    void AddCard(CardView* card, bool animation) override;
    // The final auto-collect's arrival: no undo step, no CHECK_COLLECT.
    void AddCard(CardView* card, float deplay, std::function<void()> callback) override;
    [[nodiscard]] std::vector<CardView*> RemainingCards(CardView* card) override;
    void RemoveCard(CardView* card) override;
    void ShowSelected() override;
    void HideSelected() override;
    [[nodiscard]] CardArea SlotOffset(int quantity) override;

    void Play(CardView* card);
    void PlayCollect();

private:
    static constexpr int ChimeCount = 12;
    static constexpr float ArrivalTime = 0.3f;
    static constexpr float CollectArrivalTime = 0.18f;
    static constexpr float CheckCollectDelay = 0.1f;

    void PlayScoreClip(engine::GameObject* popup);
    void SetTips(const char* text);

    int _soundIndex = 0;
};
