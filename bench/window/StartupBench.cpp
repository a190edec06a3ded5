// Cold start to first paint, and exit after SIGTERM, of the program beside a bare JUCE window
// application built with the same modules: a fresh process each time, the two interleaved,
// medians of each printed with their ratio; the first paints once more with the starts back to
// back; and when the program's editor, built behind its start-up picture, is first painted.
// Needs an X server; bench/window/run.sh gives it one.
//
//   bench_window_startup [runs] [program] [bare window]

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "BenchSupport.h"

namespace
{
    using Clock = std::chrono::steady_clock;

    // How long each program runs after its first paint before it is asked to end, so that
    // the exit is timed from a settled program, as after a user's session.
    constexpr int settleMs = 1500;
    // The same for starts timed back to back: long enough for a clean end, short enough that
    // the machine never idles between two starts. A virtual machine that idles wakes slowly,
    // and unevenly: after a settled run, a bare window timed against itself can differ by
    // half.
    constexpr int backToBackMs = 300;
    constexpr int firstPaintTimeoutMs = 60000;
    const char* const firstPaintMarker = "zerva-first-paint ";
    const char* const contentPaintedMarker = "zerva-content-painted ";

    long long nowNs()
    {
        return (long long) std::chrono::duration_cast<std::chrono::nanoseconds> (Clock::now().time_since_epoch())
            .count();
    }

    struct Timing
    {
        double firstPaint = 0, contentPainted = 0, exit = 0;
        double pageFaultsToFirstPaint = 0;
        bool ok = false;
        bool endedBeforePainting = false;
    };

    constexpr long long endedEarly = -2;

    // The program's standard output, read up to the markers it prints.
    class MarkerReader
    {
    public:
        explicit MarkerReader (int f)
            : fd (f)
        {
        }

        // The time the program reports after marker; -1 when it reports none in time,
        // endedEarly when it ends first.
        long long waitFor (const char* marker, int timeoutMs)
        {
            const auto deadline = Clock::now() + std::chrono::milliseconds (timeoutMs);
            for (;;)
            {
                const auto at = pending.find (marker);
                if (at != std::string::npos && pending.find ('\n', at) != std::string::npos)
                {
                    char* rest = nullptr;
                    const auto time = std::strtoll (pending.c_str() + at + std::strlen (marker), &rest, 10);
                    // What the marker reports after the time, if anything.
                    following = std::strtoll (rest, nullptr, 10);
                    return time;
                }
                if (Clock::now() >= deadline)
                    return -1;
                pollfd p{ fd, POLLIN, 0 };
                if (poll (&p, 1, 100) <= 0)
                    continue;
                char buffer[512];
                const auto n = read (fd, buffer, sizeof (buffer));
                if (n <= 0)
                    return endedEarly;
                pending.append (buffer, (size_t) n);
            }
        }

        // The number the last marker found reported after its time (0 if none).
        long long followingNumber() const { return following; }

    private:
        int fd;
        std::string pending;
        long long following = 0;
    };

    Timing runOnce (const std::string& program, const juce::File& home, int settleFor)
    {
        int out[2];
        if (pipe2 (out, O_CLOEXEC) != 0)
            return {};
        const auto started = nowNs();
        const pid_t pid = fork();
        if (pid == 0)
        {
            dup2 (out[1], STDOUT_FILENO);
            // What the programs say on the way (no MIDI service here, and so on) is not ours.
            if (const int quiet = open ("/dev/null", O_WRONLY); quiet >= 0)
                dup2 (quiet, STDERR_FILENO);
            setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
            unsetenv ("XDG_CONFIG_HOME");
            execl (program.c_str(), program.c_str(), (char*) nullptr);
            _exit (127);
        }
        close (out[1]);

        Timing t;
        MarkerReader output (out[0]);
        const auto painted = output.waitFor (firstPaintMarker, firstPaintTimeoutMs);
        if (painted < 0)
        {
            kill (pid, SIGKILL);
            waitpid (pid, nullptr, 0);
            close (out[0]);
            t.endedBeforePainting = painted == endedEarly;
            if (!t.endedBeforePainting)
                std::fprintf (stderr, "%s: no first paint reported\n", program.c_str());
            return t;
        }
        t.firstPaint = (double) (painted - started) * 1e-9;
        t.pageFaultsToFirstPaint = (double) output.followingNumber();
        // A window that opens on a picture of its own paints its real content later.
        const auto settled = Clock::now() + std::chrono::milliseconds (settleFor);
        if (const auto content = output.waitFor (contentPaintedMarker, settleFor); content > 0)
            t.contentPainted = (double) (content - started) * 1e-9;

        std::this_thread::sleep_until (settled);
        const auto asked = nowNs();
        kill (pid, SIGTERM);
        int status = 0;
        waitpid (pid, &status, 0);
        t.exit = (double) (nowNs() - asked) * 1e-9;
        close (out[0]);
        t.ok = WIFEXITED (status) && WEXITSTATUS (status) == 0;
        if (!t.ok)
            std::fprintf (stderr, "%s: ended with status %d\n", program.c_str(), status);
        return t;
    }

    // A program that allows one instance only ends at once while another of its name runs on
    // the machine (a test of another checkout, say): wait for that one to end and try again.
    Timing run (const std::string& program, const juce::File& home, int settleFor = settleMs)
    {
        for (int attempt = 0; attempt < 20; ++attempt)
        {
            const auto t = runOnce (program, home, settleFor);
            if (!t.endedBeforePainting)
                return t;
            std::this_thread::sleep_for (std::chrono::milliseconds (500));
        }
        std::fprintf (stderr, "%s: ended before painting, again and again\n", program.c_str());
        return {};
    }

    // The value a share of the runs stay at or under (0.5: the median).
    double quantile (std::vector<double> values, double share)
    {
        const auto at = (size_t) ((double) (values.size() - 1) * share + 0.5);
        std::nth_element (values.begin(), values.begin() + (ptrdiff_t) at, values.end());
        return values[at];
    }

    double median (std::vector<double> values) { return quantile (std::move (values), 0.5); }

    // Where the middle half of the runs lie: a machine that stalls now and then widens it, and
    // a median near its edge is worth little.
    std::string middleHalf (const std::vector<double>& values)
    {
        char text[64];
        std::snprintf (text, sizeof (text), "%.1f-%.1f ms", quantile (values, 0.25) * 1e3,
                       quantile (values, 0.75) * 1e3);
        return text;
    }

    // The ratio of one series to another as the median over every pairing of a run of the one
    // with a run of the other. Where runs fall into a fast and a slow group (a virtual machine
    // that idled, say), the ratio of the two medians jumps with whichever group holds the
    // middle run, and a bare window timed against itself can come out at 0.6; here a slow run
    // pairs with fast and slow runs of the other alike, and only a real difference moves the
    // result.
    double ratioOverPairings (const std::vector<double>& of, const std::vector<double>& to)
    {
        std::vector<double> ratios;
        ratios.reserve (of.size() * to.size());
        for (const auto a : of)
            for (const auto b : to)
                if (b > 0)
                    ratios.push_back (a / b);
        return ratios.empty() ? 0.0 : median (std::move (ratios));
    }

    struct Series
    {
        Series (std::string p, juce::File h)
            : program (std::move (p))
            , home (std::move (h))
        {
        }

        std::string program;
        juce::File home;
        std::vector<double> firstPaints, contentPaints, exits, pageFaults, backToBackPaints;
    };
} // namespace

int main (int argc, char** argv)
{
    const int runs = argc > 1 ? juce::jmax (1, std::atoi (argv[1])) : 9;
    if (std::getenv ("DISPLAY") == nullptr)
    {
        std::fprintf (stderr, "no DISPLAY: run through bench/window/run.sh or tests/support/with_xvfb.sh\n");
        return 1;
    }

    const auto temp = juce::File::getSpecialLocation (juce::File::tempDirectory);
    Series program{ argc > 2 ? argv[2] : ZERVA_BENCH_PROGRAM,
                    temp.getNonexistentChildFile ("zerva-bench-program", "") };
    Series bare{ argc > 3 ? argv[3] : ZERVA_BENCH_BARE_WINDOW, temp.getNonexistentChildFile ("zerva-bench-bare", "") };

    // Each program keeps one home throughout. A first, untimed run leaves the program's files
    // there, so that the timed runs start as a user's every start does: from the user's files.
    for (auto* s : { &program, &bare })
    {
        s->home.createDirectory();
        if (!run (s->program, s->home).ok)
            return 1;
    }

    // Interleaved, and in turns first, so that a drift of the machine meets both alike. False
    // when a run failed.
    const auto runInterleaved = [&] (int settleFor, const std::function<void (Series&, const Timing&)>& keep)
    {
        for (int i = 0; i < runs; ++i)
        {
            auto* first = i % 2 == 0 ? &program : &bare;
            auto* second = first == &program ? &bare : &program;
            for (auto* s : { first, second })
            {
                const auto t = run (s->program, s->home, settleFor);
                if (!t.ok)
                    return false;
                keep (*s, t);
            }
        }
        return true;
    };
    const bool allRan = runInterleaved (settleMs,
                                        [] (Series& s, const Timing& t)
                                        {
                                            s.firstPaints.push_back (t.firstPaint);
                                            s.contentPaints.push_back (t.contentPainted);
                                            s.exits.push_back (t.exit);
                                            s.pageFaults.push_back (t.pageFaultsToFirstPaint);
                                        })
                        // The same starts again, each at once after the last.
                        && runInterleaved (backToBackMs, [] (Series& s, const Timing& t)
                                           { s.backToBackPaints.push_back (t.firstPaint); });
    if (!allRan)
        return 1;
    program.home.deleteRecursively();
    bare.home.deleteRecursively();

    std::printf ("Window start-up and exit, medians of %d fresh processes each, interleaved\n", runs);
    const auto printFirstPaints = [&] (const char* what, const std::vector<double>& p, const std::vector<double>& b)
    {
        printRatio (what, median (p), "bare JUCE window", median (b));
        std::printf ("%-40s %-18s %-28s %s\n", "  middle half of the runs", middleHalf (p).c_str(), "",
                     middleHalf (b).c_str());
        std::printf ("%-40s %9.3g\n", "  ratio over every pairing of two runs", ratioOverPairings (p, b));
    };
    printFirstPaints ("cold start to first paint", program.firstPaints, bare.firstPaints);
    printFirstPaints ("  the same, started back to back", program.backToBackPaints, bare.backToBackPaints);
    // What the start-up picture hides: when the program's editor itself is first painted. The
    // bare window has no second content, so there is no floor to set it beside.
    if (median (program.contentPaints) > 0)
        std::printf ("%-40s %9.3f ms   (the program's editor, painted behind its start-up picture)\n",
                     "cold start to the editor painted", median (program.contentPaints) * 1e3);
    // Why a start costs what it does: each page the process touches before its first paint is
    // a fault, and where freed memory goes back to a virtual machine's host, a costly one.
    std::printf ("%-40s %9.0f      %-28s %9.0f      ratio %.3g\n", "page faults to first paint",
                 median (program.pageFaults), "bare JUCE window", median (bare.pageFaults),
                 median (program.pageFaults) / juce::jmax (1.0, median (bare.pageFaults)));
    printRatio ("exit after SIGTERM", median (program.exits), "bare JUCE window", median (bare.exits));
    return 0;
}
