/*
 * Mixes simple synthetic voices into a growing buffer of float samples and writes the result as a
 * WAV file. Each voice turns its times into sample positions and adds to what is already there, so
 * voices can overlap in any order. The sum may pass full scale while mixing; Normalize brings it
 * back and should run after the last voice, just before WriteWav.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

// Negative times count as zero; fractions of a sample are dropped.
size_t ToSample(double seconds) { return size_t(std::max(0.0, seconds) * SampleRate); }

void PutLe(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(char((value >> (8 * i)) & 0xFF));
}

}  // namespace

float& Track::At(size_t index)
{
    // Writing past the end lengthens the track with silence. The reference is valid only until the
    // next growth, so use it at once.
    if (index >= samples_.size())
        samples_.resize(index + 1, 0.0f);
    return samples_[index];
}

void Track::Bell(double at, double frequency, double seconds, double gain)
{
    // Overtones of a struck bar: slightly inharmonic, dying away faster than the fundamental.
    constexpr double ratios[] = {1.0, 2.01, 3.02, 4.1};
    // Overtone k fades at rate 4 + 3k over the tone's length: by the end the fundamental is down
    // to e^-4, about 2%, and the highest overtone to e^-13.
    constexpr double levels[] = {1.0, 0.45, 0.2, 0.08};
    const size_t start = ToSample(at), count = ToSample(seconds);
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / SampleRate;
        // A 4 ms ramp from zero keeps the start from clicking.
        const double attack = std::min(1.0, t / 0.004);
        double v = 0;
        for (int k = 0; k < 4; ++k)
            v += levels[k] * std::exp(-t * (4.0 + 3.0 * k) / seconds) * std::sin(TwoPi * frequency * ratios[k] * t);
        At(start + i) += float(gain * attack * v);
    }
}

void Track::Sweep(double at, double f0, double f1, double seconds, double gain)
{
    const size_t start = ToSample(at), count = ToSample(seconds);
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double u = double(i) / std::max<size_t>(count, 1);
        // Glides by equal ratios, as the ear hears pitch, so both frequencies must be above zero.
        // Halfway from 350 to 900 Hz is about 561 Hz, not 625.
        const double f = f0 * std::pow(f1 / f0, u);
        // The phase is summed step by step because sin(f * t) with a changing f would bend the
        // pitch wrongly.
        phase += TwoPi * f / SampleRate;
        const double envelope = std::min(1.0, u / 0.05) * std::pow(1 - u, 1.5);
        At(start + i) += float(gain * envelope * std::sin(phase));
    }
}

void Track::Noise(double at, double seconds, double cutoff, double gain, unsigned seed)
{
    const size_t start = ToSample(at), count = ToSample(seconds);
    // Share of the gap to the input that the filter closes per sample; a 5000 Hz cutoff gives
    // about 0.51.
    const double k = 1 - std::exp(-TwoPi * cutoff / SampleRate);
    // Xorshift can never leave zero, so the added constant gives seed 0 a usable start. The same
    // seed always repeats the same noise.
    std::uint32_t state = seed * 747796405u + 2891336453u;
    double low = 0;
    for (size_t i = 0; i < count; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const double white = (state / 4294967296.0) * 2 - 1;
        low += k * (white - low);
        const double t = double(i) / SampleRate;
        const double envelope = std::min(1.0, t / 0.003) * std::exp(-5 * t / seconds);
        At(start + i) += float(gain * envelope * low);
    }
}

void Track::Normalize(double peak)
{
    float loudest = 0;
    for (float s : samples_)
        loudest = std::max(loudest, std::abs(s));
    // An empty or silent track has no peak to divide by.
    if (loudest <= 0)
        return;
    const float scale = float(peak / loudest);
    // The fade is 3 ms, 132 samples, or half of a shorter track. It takes the first and last
    // samples to zero; with a fade of 0 the ramp's division is never reached.
    const size_t fade = std::min(samples_.size() / 2, ToSample(0.003));
    for (size_t i = 0; i < samples_.size(); ++i) {
        const size_t edge = std::min(i, samples_.size() - 1 - i);
        const float ramp = edge < fade ? float(edge) / float(fade) : 1.0f;
        samples_[i] *= scale * ramp;
    }
}

void WriteWav(const Track& track, const std::filesystem::path& file)
{
    std::ofstream out(file, std::ios::binary);
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
    const auto& samples = track.Samples();
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    // Counts the bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // header, then the samples.
    PutLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4);              // format chunk size
    PutLe(out, 1, 2);               // PCM
    PutLe(out, 1, 2);               // mono
    PutLe(out, SampleRate, 4);
    PutLe(out, SampleRate * 2, 4);  // bytes per second
    PutLe(out, 2, 2);               // block align
    PutLe(out, 16, 2);              // bits per sample
    out.write("data", 4);
    PutLe(out, dataBytes, 4);
    for (float s : samples)
        PutLe(out, std::uint32_t(std::int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))) & 0xFFFF, 2);
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}
