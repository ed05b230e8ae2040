/*
 * Holds the two helpers an atlas job is made with: one describes it beforehand, the other packages
 * its result.
 */
#include "BakeJob.h"

JobResult Finish(const Atlas& atlas, const BakeSources& sources, std::vector<Thumbnail> thumbnails)
{
    return {atlas.Name(), atlas.Write(sources.AtlasFolder()), std::move(thumbnails)};
}

BakeJob AtlasJob(const std::string& atlas, std::function<JobResult(const BakeSources&)> run)
{
    return {atlas, {"atlas/" + atlas + ".png", "atlas/" + atlas + ".json"}, std::move(run)};
}
