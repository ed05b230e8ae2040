/*
 * Walks the chunks of a RIFF/WAVE file until the data chunk, then works out the length from that
 * chunk's size without reading the samples. ReadFormat must have filled the format fields by then,
 * so a data chunk that comes first is an error.
 */
#include "engine/io/WavInfo.h"

#include <array>
#include <fstream>
#include <string>

#include "engine/io/ResourceError.h"

namespace engine {
namespace {

// Lowest byte first: 44 AC 00 00 gives 44100. The top byte is cast before shifting so that it does
// not land in the sign bit of an int.
std::uint32_t Little32(const unsigned char* bytes) {
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::uint16_t Little16(const unsigned char* bytes) { return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8); }

struct Chunk {
    std::string id;
    std::uint32_t size = 0;
};

// False at the end of the file or on a partial header, which ends the caller's loop.
bool ReadChunkHeader(std::ifstream& in, Chunk& chunk) {
    std::array<unsigned char, 8> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return false;
    chunk.id.assign(reinterpret_cast<const char*>(header.data()), 4);
    chunk.size = Little32(header.data() + 4);
    return true;
}

// Reads the 16 bytes it needs and skips the rest: a chunk of 18 bytes leaves 2 to skip, one of 17
// leaves 1 plus the pad byte.
void ReadFormat(std::ifstream& in, const Chunk& chunk, WavInfo& info, const std::string& name) {
    std::array<unsigned char, 16> format{};
    if (chunk.size < format.size() || !in.read(reinterpret_cast<char*>(format.data()), format.size()))
        throw ResourceError(name + ": truncated \"fmt \" chunk");
    info.channels = Little16(format.data() + 2);
    info.sampleRate = static_cast<int>(Little32(format.data() + 4));
    info.bitsPerSample = Little16(format.data() + 14);
    // Chunks are padded to an even size.
    in.seekg(chunk.size - format.size() + (chunk.size & 1), std::ios::cur);
}

}  // namespace

WavInfo ReadWavInfo(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ResourceError("sound file " + name + " not found");
    std::array<char, 12> riff{};
    if (!in.read(riff.data(), riff.size()) || std::string(riff.data(), 4) != "RIFF" ||
        std::string(riff.data() + 8, 4) != "WAVE")
        throw ResourceError(name + ": not a RIFF/WAVE file");
    WavInfo info;
    bool haveFormat = false;
    for (Chunk chunk; ReadChunkHeader(in, chunk);) {
        if (chunk.id == "fmt ") {
            ReadFormat(in, chunk, info, name);
            haveFormat = true;
        } else if (chunk.id == "data") {
            // Bits are rounded up to whole bytes: 2 channels of 16 bits make 4 bytes a frame, so
            // 176400 data bytes are 44100 frames. A partial last frame is dropped by the division.
            const int frameBytes = info.channels * ((info.bitsPerSample + 7) / 8);
            if (!haveFormat || frameBytes <= 0 || info.sampleRate <= 0)
                throw ResourceError(name + ": no usable \"fmt \" chunk before the data");
            info.frames = chunk.size / static_cast<std::uint32_t>(frameBytes);
            return info;
        } else {
            // The pad byte is not counted in the size, so without it the next header would be read
            // one byte early after an odd chunk.
            in.seekg(chunk.size + (chunk.size & 1), std::ios::cur);
        }
    }
    throw ResourceError(name + ": no \"data\" chunk");
}

}  // namespace engine
