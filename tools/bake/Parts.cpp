/*
 * Saves one job's result to disk and rebuilds it later in another process. Writing puts the
 * thumbnail PNGs down first and then the JSON that lists them; reading starts from that JSON and
 * follows its names back to the pictures. Both directions get their paths from the same two
 * helpers, so a change to the naming reaches both.
 */
#include "Parts.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace {

std::filesystem::path ThumbnailFile(const std::filesystem::path& parts, const std::string& job, const std::string& name)
{
    return parts / (job + "." + name + ".png");
}

Surface ReadPng(const std::filesystem::path& file)
{
    Surface picture(cairo_image_surface_create_from_png(file.c_str()));
    // On failure cairo returns an error surface, not null, so the status has to be asked for.
    if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot read " + file.string());
    return picture;
}

}  // namespace

std::filesystem::path PartFile(const std::filesystem::path& parts, const std::string& job)
{
    return parts / (job + ".json");
}

void WritePart(const std::filesystem::path& parts, const std::string& job, const JobResult& result)
{
    std::filesystem::create_directories(parts);
    nlohmann::json thumbnails = nlohmann::json::array();
    for (const Thumbnail& t : result.thumbnails) {
        WritePng(t.picture, ThumbnailFile(parts, job, t.name));
        thumbnails.push_back(t.name);
    }
    const nlohmann::json part = {{"atlas", result.atlas}, {"entry", result.entry}, {"thumbnails", thumbnails}};
    // A failed open leaves the stream in its fail state, so the check after the write catches that
    // too.
    std::ofstream out(PartFile(parts, job));
    out << part.dump() << '\n';
    if (!out)
        throw std::runtime_error("cannot write " + PartFile(parts, job).string());
}

JobResult ReadPart(const std::filesystem::path& parts, const std::string& job)
{
    const std::filesystem::path file = PartFile(parts, job);
    std::ifstream in(file);
    // With exceptions off, a missing file or bad JSON gives a discarded value, which is not an
    // object, so it ends in the same error as missing keys.
    const nlohmann::json part = nlohmann::json::parse(in, nullptr, false);
    if (!part.is_object() || !part.contains("atlas") || !part.contains("entry") || !part.contains("thumbnails"))
        throw std::runtime_error("missing or broken part file " + file.string());
    JobResult result{part["atlas"].get<std::string>(), part["entry"], {}};
    for (const auto& name : part["thumbnails"])
        result.thumbnails.push_back({name.get<std::string>(), ReadPng(ThumbnailFile(parts, job, name.get<std::string>()))});
    return result;
}
