#include "SkinPrefetch.h"

SkinPrefetch::SkinPrefetch (std::vector<Source> toDecode)
    : sources (std::move (toDecode))
{
    decoded.reserve (sources.size());
    worker = std::thread (
        [this]
        {
            for (const auto& source : sources)
                decoded.push_back (skinImage (source.data, source.size));
        });
}

SkinPrefetch::~SkinPrefetch() { finish(); }

void SkinPrefetch::finish()
{
    if (worker.joinable())
        worker.join();
    decoded.clear();
}
