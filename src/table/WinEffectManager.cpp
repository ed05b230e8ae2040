/*
 * Runs one celebration at a time: Play ends the old one, picks a figure and starts its chain,
 * Update drives it each frame, and a tap or the chain's own end reports completion through Finish.
 * The tap also stops the chain, while the chain's own end leaves it running until Stop is called.
 */
#include "table/WinEffectManager.h"

#include <utility>

#include "engine/io/Random.h"

void WinEffectManager::Play(const std::vector<engine::GameObject*>& cards, std::function<void()> onComplete) {
    // A second Play replaces the running chain; its cards land first.
    Stop();
    // Set before GetEffect, which hands _cards to the new chain.
    _cards = cards;
    _Callback = std::move(onComplete);
    _effect = GetEffect();
    ShowTouchArea(true);
    _effect->Enter([this] { Finish(); });
}

std::unique_ptr<WinEffectBase> WinEffectManager::GetEffect() {
    const int pick = engine::Random::Range(0, static_cast<int>(_pathList.size()), engine::RandomStream::Looks);
    figure = _pathList[static_cast<std::size_t>(pick)];
    pathData = WinEffectPathDefine::Instance().GetPathData(figure);
    return std::make_unique<WinEffectPath>(pathData, _cards, this);
}

void WinEffectManager::Stop() {
    if (!_effect) return;
    _effect->Exit();
    _effect.reset();
    ShowTouchArea(false);
}

void WinEffectManager::Update(float) {
    if (_effect) _effect->Update();
}

void WinEffectManager::OnPointerClick(engine::PointerEventData&) {
    if (!_effect) return;
    Finish();
    Stop();
}

void WinEffectManager::Finish() {
    // Emptied before the call, so a tap after the end cannot report twice.
    if (auto callback = std::exchange(_Callback, nullptr)) callback();
}

void WinEffectManager::ShowTouchArea(bool show) const {
    if (TouchArea) TouchArea->SetActive(show);
}
