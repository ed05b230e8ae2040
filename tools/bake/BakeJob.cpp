#include "BakeJob.h"

JobResult Finish(const Atlas& atlas, const BakeSources& sources, std::vector<Thumbnail> thumbnails)
{
    return {atlas.Name(), atlas.Write(sources.AtlasFolder()), std::move(thumbnails)};
}
