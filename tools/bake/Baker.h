#pragma once
// Runs the whole bake: every atlas and the sounds on worker threads, then the theme thumbnails,
// then the index that the game's sprite loader reads (written last, so an interrupted bake
// leaves no index and the build runs it again).
#include "BakeJob.h"

#include <filesystem>
#include <string>
#include <vector>

// The name of the last step, which bakes the theme thumbnails and writes the index.
inline constexpr const char* IndexJob = "index";

// Throws std::runtime_error with a message naming the job and what failed.
void RunBake(const BakeSources& sources, int threads);
// One job on its own (the build runs each as its own step), handing on through the parts folder;
// the index job gathers every other job's part.
void RunJob(const BakeSources& sources, const std::string& job, const std::filesystem::path& parts);
// One line per job, the index job last: its name, then every file it writes relative to --out.
[[nodiscard]] std::string JobList();
// Every file the bake reads besides its own program, for the build's dependency file.
[[nodiscard]] std::vector<std::filesystem::path> BakeInputs(const BakeSources& sources);
// Writes "<target>: <inputs...>" in the make syntax the build tools read.
void WriteDepfile(const std::filesystem::path& file, const std::filesystem::path& target,
                  const std::vector<std::filesystem::path>& inputs);
