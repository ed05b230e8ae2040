/*
 * Holds the game's sound effects as a table of names and recipes, and exposes the job that bakes
 * them. A recipe mixes tones, sweeps and noise into an empty Track; the bake step then levels that
 * track and writes it as a WAV named after its table entry. The job's file list is taken from the
 * same table, so a new entry there is both written and declared.
 */
#include "Sounds.h"

#include "Synth.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

namespace {

// Equal-tempered pitch, semitones above A4.
double Note(int semitones) { return 440.0 * std::pow(2.0, semitones / 12.0); }

// The foundation chimes climb a major scale from C6, one step per number, so a run of cards sent
// home sounds like a rising melody.
void Chime(Track& t, int number)
{
    // Semitone offsets of eleven scale steps. Number 1 gives Note(15), about 1047 Hz, and number 8
    // gives Note(27), about 2093 Hz, an octave higher. Number 12 would wrap to the first step;
    // numbers start at 1, since 0 would index before the array.
    static constexpr int scale[] = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17};
    const double f = Note(3 + 12 + scale[(number - 1) % 11]);
    t.Bell(0, f, 0.55, 0.8);
    t.Bell(0.005, f * 2, 0.25, 0.15);
}

// Starts a bell every `step` seconds. With `length` longer than `step` the notes ring over one
// another: card_win starts its notes 0.09 s apart and lets each last 0.6 s, so they build up a
// chord.
void Arpeggio(Track& t, std::initializer_list<int> notes, double step, double length, double gain)
{
    double at = 0;
    for (int n : notes) {
        t.Bell(at, Note(n), length, gain);
        at += step;
    }
}

using Recipe = std::function<void(Track&)>;

const std::vector<std::pair<std::string, Recipe>>& Recipes()
{
    static const std::vector<std::pair<std::string, Recipe>> recipes = [] {
        std::vector<std::pair<std::string, Recipe>> r = {
            {"card_flip", [](Track& t) { t.Noise(0, 0.09, 5000, 1, 1); t.Sweep(0, 900, 1600, 0.05, 0.25); }},
            {"card_fold", [](Track& t) { t.Noise(0, 0.1, 2500, 1, 2); t.Sweep(0, 700, 420, 0.06, 0.2); }},
            {"card_shake", [](Track& t) { for (int i = 0; i < 3; ++i) t.Sweep(i * 0.07, 260, 180, 0.06, 0.8); }},
            {"card_move", [](Track& t) { t.Noise(0, 0.07, 3200, 1, 3); }},
            {"deal", [](Track& t) { for (int i = 0; i < 8; ++i) t.Noise(i * 0.055, 0.05, 4200, 0.9, 10 + i); }},
            {"buttonTap", [](Track& t) { t.Sweep(0, 700, 1100, 0.07, 1); t.Bell(0.03, Note(15), 0.2, 0.4); }},
            {"buttonShut", [](Track& t) { t.Sweep(0, 900, 500, 0.08, 1); }},
            {"mouse_click", [](Track& t) { t.Noise(0, 0.02, 6000, 0.6, 4); t.Sweep(0, 1800, 1400, 0.03, 0.6); }},
            {"popup", [](Track& t) { t.Sweep(0, 350, 900, 0.12, 1); }},
            {"magic", [](Track& t) { Arpeggio(t, {12, 16, 19, 24, 28, 31}, 0.05, 0.4, 0.5); t.Noise(0, 0.5, 9000, 0.15, 5); }},
            {"magicwand", [](Track& t) { Arpeggio(t, {19, 24, 28, 31}, 0.04, 0.3, 0.5); }},
            {"crownFly", [](Track& t) { t.Sweep(0, 500, 1500, 0.18, 0.7); t.Bell(0.15, Note(24), 0.3, 0.5); }},
            {"card_win", [](Track& t) { Arpeggio(t, {3, 7, 10, 15}, 0.09, 0.6, 0.6); }},
            {"end_game", [](Track& t) { Arpeggio(t, {3, 10, 15, 19, 22}, 0.12, 0.9, 0.5); }},
            {"level_up", [](Track& t) { Arpeggio(t, {3, 7, 10, 15, 19}, 0.07, 0.5, 0.5); t.Bell(0.36, Note(22), 0.8, 0.6); }},
            {"welcome", [](Track& t) { t.Bell(0, Note(10), 0.7, 0.6); t.Bell(0.18, Note(15), 0.9, 0.6); }},
        };
        // The number is captured by value because the recipe runs long after this loop has ended.
        for (int n = 1; n <= 11; ++n)
            r.emplace_back("fon" + std::to_string(n), [n](Track& t) { Chime(t, n); });
        return r;
    }();
    return recipes;
}

JobResult BakeSounds(const BakeSources& sources)
{
    std::filesystem::create_directories(sources.SoundFolder());
    for (const auto& [name, recipe] : Recipes()) {
        Track track;
        recipe(track);
        // Levelling comes after the whole recipe, so the gains in the table set only the balance
        // between sounds within one effect, not how loud the file is.
        track.Normalize();
        WriteWav(track, sources.SoundFolder() / (name + ".wav"));
    }
    return {};
}

}  // namespace

BakeJob SoundsJob()
{
    BakeJob job{"sounds", {}, BakeSounds};
    for (const auto& recipe : Recipes())
        job.files.push_back("Sound/" + recipe.first + ".wav");
    return job;
}
