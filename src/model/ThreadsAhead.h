#pragma once

#include <future>

// Runs a piece of the start's work on a thread of its own and gives its result; the future, like
// std::async's, waits for the thread when it goes, so whoever keeps it waits for the work before
// anything the work uses goes.
struct ThreadsAhead final
{
    template <typename Work> static auto start (Work work) -> std::future<decltype (work())>
    {
        return std::async (std::launch::async, std::move (work));
    }
};
