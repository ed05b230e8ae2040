#pragma once
// The build bakes each job in a process of its own. A job hands what the last step needs (its
// index entry and its theme thumbnails) on through a part file, <parts>/<job>.json, with each
// thumbnail beside it as <parts>/<job>.<thumbnail>.png.
#include "BakeJob.h"

#include <filesystem>
#include <string>

[[nodiscard]] std::filesystem::path PartFile(const std::filesystem::path& parts, const std::string& job);
void WritePart(const std::filesystem::path& parts, const std::string& job, const JobResult& result);
// Throws std::runtime_error naming the file when a part is missing or broken: the job that
// writes it has to run again.
[[nodiscard]] JobResult ReadPart(const std::filesystem::path& parts, const std::string& job);
