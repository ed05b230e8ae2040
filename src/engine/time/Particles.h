#pragma once
// A simple particle emitter: a burst when it starts and a steady rate while it plays, each
// particle flying from the emitter's pivot at a start speed in a direction with some spread,
// pulled by gravity, its size and colour moving from start to end values over its lifetime.
// Particles are drawn as child images (sprite, or plain squares) kept in a small pool of child
// objects, so they sort and fade with the emitter's subtree. Units: UI units of the emitter's
// local space, seconds, degrees (0 = right, 90 = up).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class ParticleEmitter : public Component {
public:
    int burst = 10;
    float rate = 0;        // particles per second while playing
    float duration = 1;    // seconds of emission; loop repeats it
    bool loop = false;
    bool playOnEnable = false;
    float lifetime = 1;
    float startSpeed = 300;
    float direction = 90;
    float spread = 360;    // full width of the cone of directions
    Vec2 gravity{0, -600};
    float startSize = 24;
    float endSize = 24;
    Color startColor = Color::White();
    Color endColor = {1, 1, 1, 0};
    std::string sprite;

    void Play();
    // Ends emission; live particles finish their lives.
    void Stop();
    // Removes every live particle at once.
    void Clear();
    [[nodiscard]] bool isPlaying() const { return playing_; }
    // Playing, or particles still alive.
    [[nodiscard]] bool IsAlive() const { return playing_ || !particles_.empty(); }
    [[nodiscard]] int particleCount() const { return static_cast<int>(particles_.size()); }

    void OnEnable() override;
    void Update(float dt) override;

private:
    // Positions follow from the start velocity and the age, so they do not depend on frame times.
    struct Particle {
        Vec2 velocity;
        float age = 0;
        Handle<GameObject> view;
    };

    void Emit(int count);
    void Draw(const Particle& particle);
    GameObject* TakeView();
    void ReleaseView(const Particle& particle);

    std::vector<Particle> particles_;
    std::vector<Handle<GameObject>> idleViews_;
    float emitted_ = 0;  // fractional particles owed by the rate
    float time_ = 0;
    bool playing_ = false;
};

}  // namespace engine
