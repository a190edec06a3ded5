/*
 * Keeps one process-wide map from names to futures behind a mutex: make() starts a job and files
 * its future, take() removes it and waits for the picture. The first object constructed while none
 * lives owns the set; another one made meanwhile changes nothing, at either end of its life.
 */
#include "PicturesMadeAhead.h"

#include <future>
#include <map>
#include <mutex>

#include "../model/ThreadsAhead.h"

namespace
{
    struct Shared
    {
        std::mutex lock;
        std::map<juce::String, std::shared_future<juce::Image>> pictures;
        bool living = false;
    };

    Shared& shared()
    {
        static Shared s;
        return s;
    }
} // namespace

PicturesMadeAhead::PicturesMadeAhead()
{
    auto& s = shared();
    const std::lock_guard<std::mutex> l (s.lock);
    if (!s.living)
        s.living = owner = true;
}

PicturesMadeAhead::~PicturesMadeAhead()
{
    if (!owner)
        return;
    auto& s = shared();
    // Emptied under the lock but waited for outside it, so a job that itself calls make() or
    // take() cannot deadlock with this wait.
    std::map<juce::String, std::shared_future<juce::Image>> gone;
    {
        const std::lock_guard<std::mutex> l (s.lock);
        gone.swap (s.pictures);
        s.living = false;
    }
    // Nothing made for this set outlives it.
    for (auto& picture : gone)
        picture.second.wait();
}

void PicturesMadeAhead::make (const juce::String& name, std::function<juce::Image()> making)
{
    auto& s = shared();
    const std::lock_guard<std::mutex> l (s.lock);
    if (!s.living || s.pictures.count (name) != 0)
        return;
    s.pictures.emplace (name, ThreadsAhead::start (std::move (making)).share());
}

juce::Image PicturesMadeAhead::take (const juce::String& name)
{
    auto& s = shared();
    std::shared_future<juce::Image> picture;
    {
        const std::lock_guard<std::mutex> l (s.lock);
        const auto found = s.pictures.find (name);
        if (found == s.pictures.end())
            return {};
        picture = found->second;
        s.pictures.erase (found);
    }
    return picture.get();
}
