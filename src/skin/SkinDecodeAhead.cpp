/*
 * Decodes a list of pictures on worker threads while askers collect them through take(). One mutex
 * guards the entries, and an entry moves from queued through underWay and decoded to handedOver,
 * or straight from queued to handedOver when the asker comes first and must decode it itself. Only
 * the object that finds the shared state free fills it, starts workers and clears it again.
 */
#include "SkinDecodeAhead.h"

#include <condition_variable>
#include <memory>
#include <mutex>

#include "PngPicture.h"

#include "../model/ThreadsAhead.h"

namespace
{
    struct Entry
    {
        enum class State
        {
            queued,
            underWay,
            decoded,
            handedOver // to an asker, or left to one
        };

        const char* data;
        int size;
        State state = State::queued;
        juce::Image image;
    };

    // What the decoding thread and the askers share. The entries are shared pointers, so that an
    // asker waiting for one keeps it while the decoder that made it goes.
    struct Shared
    {
        std::mutex lock;
        std::condition_variable decoded;
        // Filled before the first worker starts and emptied after the last has ended, so run() can
        // keep its place in the vector while it lets go of the lock.
        std::vector<std::shared_ptr<Entry>> entries;
        bool taken = false; // a decoder lives
    };

    Shared& shared()
    {
        static Shared s;
        return s;
    }
} // namespace

SkinDecodeAhead::SkinDecodeAhead (std::vector<Picture> pictures, Decode d, int threads)
    : decode (d != nullptr ? std::move (d)
                           : [] (const char* data, int size)
                  { return PngPicture::decode (data, (size_t) juce::jmax (0, size)); })
{
    auto& s = shared();
    {
        const std::lock_guard<std::mutex> l (s.lock);
        if (s.taken)
            return;
        s.taken = owner = true;
        for (const auto& p : pictures)
            s.entries.push_back (std::make_shared<Entry> (Entry{ p.data, p.size, Entry::State::queued, {} }));
    }
    for (int i = 0; i < juce::jmax (1, threads); ++i)
        workers.push_back (ThreadsAhead::start ([this] { run(); }));
}

SkinDecodeAhead::~SkinDecodeAhead()
{
    // Workers look at this only between entries, so a decode under way is finished and its asker
    // still woken.
    stopping = true;
    for (auto& worker : workers)
        worker.wait();
    if (!owner)
        return;
    auto& s = shared();
    std::vector<std::shared_ptr<Entry>> gone;
    {
        const std::lock_guard<std::mutex> l (s.lock);
        gone.swap (s.entries);
        s.taken = false;
    }
    // The images nobody took go here, outside the lock.
}

void SkinDecodeAhead::run()
{
    auto& s = shared();
    std::unique_lock<std::mutex> l (s.lock);
    for (auto& entry : s.entries)
    {
        if (stopping)
            return;
        if (entry->state != Entry::State::queued)
            continue;
        // Set before unlocking, so no other worker picks the same entry and an asker knows to
        // wait.
        entry->state = Entry::State::underWay;
        const auto* data = entry->data;
        const int size = entry->size;
        l.unlock();
        auto image = decode (data, size);
        l.lock();
        entry->image = std::move (image);
        entry->state = Entry::State::decoded;
        s.decoded.notify_all();
    }
}

// Entries are matched by the address of the bytes, not their content, so the asker must pass the
// pointer that was queued.
juce::Image SkinDecodeAhead::take (const char* data)
{
    auto& s = shared();
    std::unique_lock<std::mutex> l (s.lock);
    for (const auto& found : s.entries)
    {
        if (found->data != data)
            continue;
        // A copy of the shared pointer, since the wait below frees the lock and the destructor may
        // then empty the vector.
        const auto entry = found;
        if (entry->state == Entry::State::queued)
        {
            entry->state = Entry::State::handedOver;
            return {};
        }
        s.decoded.wait (l, [&] { return entry->state != Entry::State::underWay; });
        if (entry->state != Entry::State::decoded)
            return {};
        entry->state = Entry::State::handedOver;
        return std::exchange (entry->image, {});
    }
    return {};
}
