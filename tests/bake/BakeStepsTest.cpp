// Checks how the build bakes: every baked file is an output the build knows, made by the step of
// the job that writes it. A file the build does not know is never baked again once deleted (the
// game then starts without that picture or sound), and one step for all jobs re-bakes everything
// after any change.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace {

const std::filesystem::path Build = SOLITAIRE_BINARY_DIR;
const std::filesystem::path JobList = std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "tools" / "bake" / "jobs.txt";

std::string Output(const std::string& command)
{
    std::string out;
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
    std::array<char, 4096> chunk{};
    while (pipe && std::fgets(chunk.data(), int(chunk.size()), pipe.get()))
        out += chunk.data();
    return out;
}

std::string ReadFile(const std::filesystem::path& file)
{
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// Each file under assets/, by the job the list says writes it.
std::map<std::string, std::string> JobOfEachFile()
{
    std::map<std::string, std::string> jobs;
    std::istringstream lines(ReadFile(JobList));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string job, file;
        words >> job;
        while (words >> file)
            jobs[file] = job;
    }
    return jobs;
}

TEST(BakeSteps, TheCheckedInJobListIsTheBakersOwn)
{
    EXPECT_EQ(Output((Build / "bin" / "bake").string() + " --list"), ReadFile(JobList))
        << "run: bake --list > tools/bake/jobs.txt";
}

TEST(BakeSteps, EveryBakedFileIsListed)
{
    const auto jobs = JobOfEachFile();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Build / "assets")) {
        if (!entry.is_regular_file())
            continue;
        EXPECT_TRUE(jobs.contains(entry.path().lexically_relative(Build / "assets").generic_string()))
            << entry.path() << " is baked but no job lists it";
    }
}

TEST(BakeSteps, TheBuildMakesEachListedFileInItsOwnJobsStep)
{
#ifndef SOLITAIRE_NINJA
    GTEST_SKIP() << "the build steps are read from a Ninja build";
#else
    for (const auto& [file, job] : JobOfEachFile()) {
        // The last command ninja would run for the file alone: the step that writes it.
        const std::string step = Output(std::string(SOLITAIRE_NINJA) + " -C " + Build.string() + " -t commands -s assets/" + file);
        EXPECT_NE(step.find("--job " + job + " "), std::string::npos) << file << ": " << step;
    }
#endif
}

}  // namespace
