/*
 * Runs bake jobs, either all together on a pool of threads or one per call, and merges what they
 * return. Both ways take their jobs from the same list and end in the same finishing step, which
 * needs every job's result: straight from memory in the one case, read back from the parts folder
 * in the other. That step bakes the thumbnails into their own atlas before it writes the index, so
 * the index lists that atlas too.
 */
#include "Baker.h"

#include "CardBacks.h"
#include "Desks.h"
#include "FaceSets.h"
#include "Parts.h"
#include "Sounds.h"
#include "Thumbnails.h"
#include "UiPictures.h"

#include <atomic>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

std::vector<BakeJob> AllJobs()
{
    // The deck-rendered face sets take longest, so they start first.
    std::vector<BakeJob> jobs = FaceSetJobs();
    jobs.push_back(CardBacksJob());
    jobs.push_back(CommonUiJob());
    jobs.push_back(WelcomeJob());
    for (BakeJob& desk : DeskJobs())
        jobs.push_back(std::move(desk));
    jobs.push_back(SoundsJob());
    return jobs;
}

std::vector<JobResult> RunJobs(const std::vector<BakeJob>& jobs, const BakeSources& sources, int threads)
{
    // One slot per job, filled at the job's own position, so workers need no lock for results and
    // their order is that of the list, whichever job finishes first.
    std::vector<JobResult> results(jobs.size());
    std::atomic<size_t> next{0};
    std::mutex errorLock;
    std::string error;
    auto worker = [&] {
        // Each fetch hands out an index once. With 3 jobs and 2 threads, indexes 0 to 2 are run,
        // then the workers draw 3 and 4 and stop.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                results[i] = jobs[i].run(sources);
            } catch (const std::exception& e) {
                // Only the first failure to get here is kept; the other jobs still run.
                const std::scoped_lock lock(errorLock);
                if (error.empty())
                    error = jobs[i].name + ": " + e.what();
            }
        }
    };
    std::vector<std::jthread> pool;
    // Starts at 1 because the calling thread works too: 4 threads means 3 in the pool.
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(worker);
    worker();
    // Joins the workers; error and results may be read only after this.
    pool.clear();
    if (!error.empty())
        throw std::runtime_error(error);
    return results;
}

void WriteIndex(const BakeSources& sources, const std::vector<JobResult>& results)
{
    nlohmann::json atlases = nlohmann::json::object();
    for (const JobResult& r : results)
        if (!r.atlas.empty())
            atlases[r.atlas] = r.entry;
    const auto index = sources.AtlasFolder() / "index.json";
    // The braces below close the stream before the rename, so index.json appears under its final
    // name in one step.
    const auto partial = sources.AtlasFolder() / "index.json.part";
    {
        std::ofstream out(partial);
        out << nlohmann::json{{"atlases", atlases}}.dump(1) << '\n';
        if (!out)
            throw std::runtime_error("cannot write " + partial.string());
    }
    std::filesystem::rename(partial, index);
}

// The themes atlas from every job's thumbnails, then the index of all the atlases.
void FinishBake(const BakeSources& sources, std::vector<JobResult> results)
{
    std::vector<Thumbnail> thumbnails;
    for (JobResult& r : results)
        for (Thumbnail& t : r.thumbnails)
            thumbnails.push_back(std::move(t));
    results.push_back(BakeThemes(sources, std::move(thumbnails)));
    WriteIndex(sources, results);
}

// The reference points into jobs, so the caller must keep that vector alive.
const BakeJob& FindJob(const std::vector<BakeJob>& jobs, const std::string& name)
{
    for (const BakeJob& job : jobs)
        if (job.name == name)
            return job;
    throw std::runtime_error("no bake job named \"" + name + "\"");
}

}  // namespace

void RunBake(const BakeSources& sources, int threads)
{
    std::filesystem::create_directories(sources.AtlasFolder());
    // Without this, an interrupted rebake would leave the previous index in place.
    std::filesystem::remove(sources.AtlasFolder() / "index.json");
    Fonts::Load(sources.fonts);
    FinishBake(sources, RunJobs(AllJobs(), sources, std::max(1, threads)));
}

void RunJob(const BakeSources& sources, const std::string& job, const std::filesystem::path& parts)
{
    std::filesystem::create_directories(sources.AtlasFolder());
    Fonts::Load(sources.fonts);
    const std::vector<BakeJob> jobs = AllJobs();
    if (job != IndexJob) {
        const BakeJob& found = FindJob(jobs, job);
        try {
            WritePart(parts, job, found.run(sources));
        } catch (const std::exception& e) {
            throw std::runtime_error(job + ": " + e.what());
        }
        return;
    }
    // Needs a part from every listed job, so those must have run first.
    std::vector<JobResult> results;
    for (const BakeJob& j : jobs)
        results.push_back(ReadPart(parts, j.name));
    FinishBake(sources, std::move(results));
}

std::string JobList()
{
    std::string list;
    for (const BakeJob& job : AllJobs()) {
        list += job.name;
        for (const std::string& file : job.files)
            list += " " + file;
        list += '\n';
    }
    const std::string themes = std::string("atlas/") + ThemesAtlas;
    return list + IndexJob + " " + themes + ".png " + themes + ".json atlas/index.json\n";
}

std::vector<std::filesystem::path> BakeInputs(const BakeSources& sources)
{
    std::vector<std::filesystem::path> inputs;
    for (const std::string& deck : DeckFiles())
        inputs.push_back(sources.decks / deck);
    const FontFiles& f = sources.fonts;
    for (const auto& font : {f.bold, f.serif, f.icons, f.iconNames})
        inputs.push_back(font);
    return inputs;
}

void WriteDepfile(const std::filesystem::path& file, const std::filesystem::path& target,
                  const std::vector<std::filesystem::path>& inputs)
{
    std::ofstream out(file);
    // One input a line, each joined to the line before by a backslash.
    out << target.string() << ':';
    for (const auto& input : inputs)
        out << " \\\n  " << input.string();
    out << '\n';
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}
