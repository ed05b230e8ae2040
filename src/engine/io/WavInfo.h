#pragma once
// The few facts of a PCM WAV file a player needs before playing it: its format and its length.
#include <cstdint>
#include <filesystem>

namespace engine {

struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::uint64_t frames = 0;  // samples per channel
    [[nodiscard]] double seconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0; }
};

// Reads the RIFF header (the "fmt " and "data" chunks). Throws ResourceError naming the file when
// it is missing, is not a WAV file, or has no usable format or data chunk.
[[nodiscard]] WavInfo ReadWavInfo(const std::filesystem::path& file);

}  // namespace engine
