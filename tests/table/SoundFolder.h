#pragma once
// A baked-assets folder holding no pictures and silent sounds of a known length for the game's effect names, and
// a silent back end that remembers every sound it was asked to play, in order.
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/BakedAssets.h"
#include "engine/io/Sound.h"
#include "engine/io/TempFolder.h"

class RecordingSoundBackend : public engine::SilentSoundBackend {
public:
    engine::VoiceId Play(std::string_view name, bool loop, float volume) override {
        played.emplace_back(name);
        return SilentSoundBackend::Play(name, loop, volume);
    }
    std::vector<std::string> played;
};

class SoundFolder {
public:
    static constexpr int SampleRate = 1000;

    // Every sound lasts `seconds`.
    explicit SoundFolder(double seconds = 0.1) {
        std::filesystem::create_directories(folder_.path() / "Sound");
        for (const char* name : {"card_flip", "card_fold", "card_shake", "card_move", "deal", "fon1", "fon3", "fon5",
                                 "fon7", "fon9", "fon11"})
            Write(name, seconds);
        // No pictures: card faces stay blank without an error per test.
        std::filesystem::create_directories(folder_.path() / "atlas");
        std::ofstream(folder_.path() / "atlas" / "index.json") << R"({"atlases": {}})";
        Install();
    }
    // Makes this the baked folder and a fresh recording back end the sound back end; a fixture
    // that resets the engine after making the folder installs it again.
    void Install() {
        engine::BakedAssets::SetFolder(folder_.path());
        auto recording = std::make_unique<RecordingSoundBackend>();
        backend = recording.get();
        engine::SetSoundBackend(std::move(recording));
    }
    ~SoundFolder() {
        engine::SetSoundBackend(nullptr);
        engine::BakedAssets::ResetFolder();
    }

    void Write(const std::string& name, double seconds) const {
        const auto frames = static_cast<std::uint32_t>(seconds * SampleRate);
        std::string wav = "RIFF";
        Put32(wav, 36 + frames * 2);
        wav += "WAVEfmt ";
        Put32(wav, 16);
        Put16(wav, 1);  // PCM
        Put16(wav, 1);  // mono
        Put32(wav, SampleRate);
        Put32(wav, SampleRate * 2);
        Put16(wav, 2);
        Put16(wav, 16);
        wav += "data";
        Put32(wav, frames * 2);
        wav.append(frames * 2, '\0');
        std::ofstream(folder_.path() / "Sound" / (name + ".wav"), std::ios::binary) << wav;
    }

    RecordingSoundBackend* backend = nullptr;

private:
    static void Put32(std::string& out, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (8 * i) & 0xff);
    }
    static void Put16(std::string& out, std::uint16_t v) {
        out += static_cast<char>(v & 0xff);
        out += static_cast<char>(v >> 8);
    }

    engine::TempFolder folder_{"table-sounds"};
};
