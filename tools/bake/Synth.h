#pragma once
// A very small synthesiser for the game's sound effects: bell tones, pitch sweeps and filtered
// noise bursts mixed into one mono track, written as 16-bit PCM WAV at 44100 Hz.
#include <filesystem>
#include <vector>

inline constexpr int SampleRate = 44100;

class Track {
public:
    // A bell-like tone: a sine with a few decaying overtones and a soft attack.
    void Bell(double at, double frequency, double seconds, double gain);
    // A sine gliding from f0 to f1, shaped by a quick attack and a smooth release.
    void Sweep(double at, double f0, double f1, double seconds, double gain);
    // White noise through a one-pole low-pass (cutoff in Hz), decaying exponentially.
    void Noise(double at, double seconds, double cutoff, double gain, unsigned seed);

    // Scales the track so its loudest sample sits at `peak` (of full scale) and softens both ends.
    void Normalize(double peak = 0.7);
    [[nodiscard]] const std::vector<float>& Samples() const { return samples_; }
    [[nodiscard]] double Seconds() const { return double(samples_.size()) / SampleRate; }

private:
    float& At(size_t index);
    std::vector<float> samples_;
};

// Throws std::runtime_error naming the file when it cannot be written.
void WriteWav(const Track& track, const std::filesystem::path& file);
