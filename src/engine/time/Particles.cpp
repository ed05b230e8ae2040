/*
 * Play emits a burst, and each Update then ages the live particles, removes the expired ones and
 * emits what the rate owes. Particles are drawn through child objects from TakeView, and
 * ReleaseView deactivates such an object and puts it in idleViews_ for reuse.
 */
#include "engine/time/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Random.h"

namespace engine {

void ParticleEmitter::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleEmitter::Play() {
    playing_ = true;
    time_ = 0;
    emitted_ = 0;
    Emit(burst);
}

void ParticleEmitter::Stop() { playing_ = false; }

void ParticleEmitter::Clear() {
    for (const Particle& particle : particles_) ReleaseView(particle);
    particles_.clear();
}

void ParticleEmitter::Update(float dt) {
    for (Particle& particle : particles_) {
        particle.age += dt;
        if (particle.age < lifetime) Draw(particle);
    }
    // A particle whose view was destroyed elsewhere is dropped too. The predicate runs once per
    // particle, so a view is released once.
    std::erase_if(particles_, [this](const Particle& p) {
        const bool dead = p.age >= lifetime || !p.view;
        if (dead) ReleaseView(p);
        return dead;
    });
    if (!playing_) return;
    time_ += dt;
    // The fraction is carried over: at rate 25 and dt 0.1, 2.5 are owed, 2 emitted and 0.5 kept,
    // and the next frame's 3.0 gives 3.
    emitted_ += rate * dt;
    const int due = static_cast<int>(emitted_);
    emitted_ -= static_cast<float>(due);
    Emit(due);
    if (time_ < duration) return;
    if (loop) {
        // Keeps the overshoot: with duration 1, a time of 1.25 becomes 0.25. The floor of 1e-3
        // keeps the divisor from being zero. One burst follows, however many durations dt spanned.
        time_ = std::fmod(time_, std::max(duration, 1e-3f));
        Emit(burst);
    } else {
        playing_ = false;
    }
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        const float angle = (direction + Random::Range(-spread / 2, spread / 2, RandomStream::Looks)) * Deg2Rad;
        Particle particle{Vec2(std::cos(angle), std::sin(angle)) * startSpeed, 0, Handle<GameObject>(TakeView())};
        Draw(particle);
        particles_.push_back(std::move(particle));
    }
}

void ParticleEmitter::Draw(const Particle& particle) {
    GameObject* view = particle.view.Get();
    if (!view) return;
    const float k = lifetime > 0 ? std::clamp(particle.age / lifetime, 0.0f, 1.0f) : 1.0f;
    const float size = Lerp(startSize, endSize, k);
    const float t = particle.age;
    // With velocity (0, 300), gravity (0, -600) and age 0.5, the height is 150 - 75 = 75.
    view->transform()->SetAnchoredPosition(particle.velocity * t + gravity * (t * t / 2));
    view->transform()->SetSizeDelta({size, size});
    if (auto* image = view->GetComponent<Image>()) image->color = Lerp(startColor, endColor, k);
}

GameObject* ParticleEmitter::TakeView() {
    while (!idleViews_.empty()) {
        GameObject* view = idleViews_.back().Get();
        idleViews_.pop_back();
        // Handles of views destroyed while idle are dropped here.
        if (!view || view->IsDestroying()) continue;
        view->SetActive(true);
        view->SetAsLastSibling();
        view->GetComponent<Image>()->sprite = sprite;
        return view;
    }
    GameObject* view = gameObject()->AddChild("Particle");
    auto* image = view->AddComponent<Image>();
    image->raycastTarget = false;
    image->sprite = sprite;
    return view;
}

void ParticleEmitter::ReleaseView(const Particle& particle) {
    if (GameObject* view = particle.view.Get()) {
        view->SetActive(false);
        idleViews_.push_back(particle.view);
    }
}

}  // namespace engine
