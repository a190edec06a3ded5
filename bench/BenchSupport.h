#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <juce_core/juce_core.h>

// Points HOME at an empty folder of its own for the benchmark's lifetime, so that the program
// folder (and with it the banks' user files) belongs to the benchmark alone.
struct BenchHome
{
    BenchHome()
    {
        folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("zerva-bench", "");
        folder.createDirectory();
        use();
    }
    ~BenchHome() { folder.deleteRecursively(); }

    // Makes this folder HOME again (a benchmark may keep several).
    void use() const
    {
        setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
        unsetenv ("XDG_CONFIG_HOME");
    }

    juce::File folder;
};

// The median wall time of fn over a number of runs, in seconds.
template <typename Fn> double medianSeconds (Fn&& fn, int runs = 15)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        fn();
        times.push_back (std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element (times.begin(), times.begin() + runs / 2, times.end());
    return times[(size_t) runs / 2];
}

// The medians of a piece of work and of its floor, run in turns (floor first, then the work,
// and again), so that whatever the machine does meanwhile reaches both alike and neither
// inherits a warm or cold state that only the other left behind.
struct PairedMedians
{
    double seconds = 0, floorSeconds = 0;
};

template <typename Fn, typename Floor> PairedMedians pairedMedians (Fn&& fn, Floor&& floorFn, int runs = 15)
{
    std::vector<double> times, floorTimes;
    const auto timeOf = [] (auto& f)
    {
        const auto start = std::chrono::steady_clock::now();
        f();
        return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    };
    for (int i = 0; i < runs; ++i)
    {
        floorTimes.push_back (timeOf (floorFn));
        times.push_back (timeOf (fn));
    }
    const auto median = [runs] (std::vector<double>& v)
    {
        std::nth_element (v.begin(), v.begin() + runs / 2, v.end());
        return v[(size_t) runs / 2];
    };
    return { median (times), median (floorTimes) };
}

// Prints a measured time beside its floor, and their ratio.
inline void printRatio (const char* what, double seconds, const char* floorName, double floorSeconds)
{
    std::printf ("%-40s %9.3f ms   %-28s %9.3f ms   ratio %.3g\n", what, seconds * 1e3, floorName, floorSeconds * 1e3,
                 seconds / floorSeconds);
}

inline void printRatio (const char* what, PairedMedians m, const char* floorName)
{
    printRatio (what, m.seconds, floorName, m.floorSeconds);
}
