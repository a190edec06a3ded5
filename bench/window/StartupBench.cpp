// What a user waits for at start and at exit, for the program beside a bare JUCE window
// application built with the same modules: a fresh process each time, the two interleaved,
// medians of each printed with their ratio. At start: the first paint; when the program's
// editor, built behind its start-up picture, is first painted; and when a click, sent through
// the X server as soon as the first paint shows (on the program's start-up panel; on the bare
// window, which answers it by painting another colour), is shown handled. At exit: SIGTERM, and
// a close request from the window system. The same once more with an 8,191-program user bank,
// and the first paints with the starts back to back.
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

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include "BenchSupport.h"
#include "format/BankImage.h"
#include "format/ObjTypeCode.h"
#include "model/ObjStore.h"
#include "model/QorClass.h"
#include "model/UserBankFiles.h"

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
    constexpr int fullBankPrograms = 8191;
    constexpr int clickTimeoutMs = 10000;
    const char* const firstPaintMarker = "zerva-first-paint ";
    const char* const windowIdMarker = "zerva-window-id ";
    const char* const contentPaintedMarker = "zerva-content-painted ";
    const char* const clickHandledMarker = "zerva-click-handled ";
    // Both windows lie at 100, 0 with a 1024 x 768 inside: the click goes to its middle, on the
    // program's start-up panel.
    constexpr int clickX = 100 + 516, clickY = 388;

    // The benchmark's own connection to the X server, through which clicks and close requests
    // reach the windows as any other client's would.
    Display* display = nullptr;

    void sendClick()
    {
        XTestFakeMotionEvent (display, -1, clickX, clickY, CurrentTime);
        XTestFakeButtonEvent (display, 1, True, CurrentTime);
        XTestFakeButtonEvent (display, 1, False, CurrentTime);
        XFlush (display);
    }

    // The window's picture reaches the screen only once the window is mapped; a click before
    // that goes to whatever lies below it.
    void waitUntilViewable (unsigned long window)
    {
        const auto deadline = Clock::now() + std::chrono::seconds (10);
        XWindowAttributes attributes{};
        while (Clock::now() < deadline)
        {
            if (XGetWindowAttributes (display, (Window) window, &attributes) != 0 && attributes.map_state == IsViewable)
                return;
            std::this_thread::sleep_for (std::chrono::microseconds (200));
        }
    }

    // What a window manager sends when the user closes a window.
    void sendCloseRequest (unsigned long window)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = (Window) window;
        event.xclient.message_type = XInternAtom (display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = (long) XInternAtom (display, "WM_DELETE_WINDOW", False);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent (display, (Window) window, False, NoEventMask, &event);
        XFlush (display);
    }

    enum class EndBy
    {
        terminationSignal,
        closeRequest
    };

    long long nowNs()
    {
        return (long long) std::chrono::duration_cast<std::chrono::nanoseconds> (Clock::now().time_since_epoch())
            .count();
    }

    struct Timing
    {
        double firstPaint = 0, contentPainted = 0, clickHandled = 0, exit = 0;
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

    Timing runOnce (const std::string& program, const juce::File& home, int settleFor, EndBy endBy)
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
            // ZERVA_BENCH_CHILD_STDERR keeps it, to see why a run failed.
            if (std::getenv ("ZERVA_BENCH_CHILD_STDERR") == nullptr)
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
        // The user clicks as soon as the window shows anything: once it is painted and mapped.
        const auto settled = Clock::now() + std::chrono::milliseconds (settleFor);
        const auto window = (unsigned long) output.waitFor (windowIdMarker, firstPaintTimeoutMs);
        waitUntilViewable (window);
        sendClick();
        // A click never shown is counted apart: it is what a user meets as a window that ignores them.
        if (const auto handled = output.waitFor (clickHandledMarker, clickTimeoutMs); handled > 0)
            t.clickHandled = (double) (handled - started) * 1e-9;
        // A window that opens on a picture of its own paints its real content later (before it
        // can show the click handled, in the program).
        if (const auto content = output.waitFor (contentPaintedMarker, 0); content > 0)
            t.contentPainted = (double) (content - started) * 1e-9;

        std::this_thread::sleep_until (settled);
        const auto asked = nowNs();
        if (endBy == EndBy::closeRequest)
            sendCloseRequest (window);
        else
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
    Timing run (const std::string& program, const juce::File& home, int settleFor = settleMs,
                EndBy endBy = EndBy::terminationSignal)
    {
        for (int attempt = 0; attempt < 20; ++attempt)
        {
            const auto t = runOnce (program, home, settleFor, endBy);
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
        std::vector<double> firstPaints, contentPaints, clicksHandled, exits, closes, pageFaults, backToBackPaints;
        int clicksLost = 0;
    };

    // A user program bank with every id of the bank filled (8,191 programs, the factory's
    // programs over and over), in the file the program reads at start from home.
    void writeFullProgramBank (const juce::File& home)
    {
        // The program finds its folder under HOME: the file is written where the program's run
        // in that home will look for it.
        const juce::String ownHome = std::getenv ("HOME") != nullptr ? std::getenv ("HOME") : "";
        setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
        QorClass qor;
        qor.createModelObjects();
        qor.loadBank ((int) ObjTypeCode::program);
        const auto& store = qor.programBank->store;
        std::vector<juce::MemoryBlock> records;
        for (int id = 1; id < store.getIdCount(); ++id)
            if (auto record = store.recordBytes (id); record.getSize() > 0)
                records.push_back (std::move (record));

        const auto& format = *findBankFormat ((int) ObjTypeCode::program);
        juce::MemoryOutputStream image;
        const auto put = [&image] (const std::string& text) { image.write (text.data(), text.size()); };
        put (BankImage::headTag (format));
        for (int id = 1; id <= fullBankPrograms; ++id)
        {
            const auto& record = records[(size_t) (id - 1) % records.size()];
            put (BankImage::beginTag (format, id));
            put (BankImage::innerBeginTag (format));
            image.write (record.getData(), record.getSize());
            put (BankImage::innerEndTag (format));
            put (BankImage::endTag (format, id));
        }
        put (BankImage::tailTag (format));
        auto file = UserBankFiles::fileFor ((int) ObjTypeCode::program);
        file.getParentDirectory().createDirectory();
        file.replaceWithData (image.getData(), image.getDataSize());
        setenv ("HOME", ownHome.toRawUTF8(), 1);
    }
} // namespace

int main (int argc, char** argv)
{
    const int runs = argc > 1 ? juce::jmax (1, std::atoi (argv[1])) : 9;
    if (std::getenv ("DISPLAY") == nullptr || (display = XOpenDisplay (nullptr)) == nullptr)
    {
        std::fprintf (stderr, "no X display: run through bench/window/run.sh or tests/support/with_xvfb.sh\n");
        return 1;
    }

    // A window that went away meanwhile is no reason to end the benchmark (Xlib's default).
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });

    const auto temp = juce::File::getSpecialLocation (juce::File::tempDirectory);
    const std::string programPath = argc > 2 ? argv[2] : ZERVA_BENCH_PROGRAM;
    Series program{ programPath, temp.getNonexistentChildFile ("zerva-bench-program", "") };
    Series bare{ argc > 3 ? argv[3] : ZERVA_BENCH_BARE_WINDOW, temp.getNonexistentChildFile ("zerva-bench-bare", "") };
    Series fullBank{ programPath, temp.getNonexistentChildFile ("zerva-bench-full-bank", "") };

    // Each program keeps one home throughout. A first, untimed run leaves the program's files
    // there, so that the timed runs start as a user's every start does: from the user's files.
    for (auto* s : { &program, &bare, &fullBank })
    {
        s->home.createDirectory();
        if (s == &fullBank)
            writeFullProgramBank (s->home);
        if (!run (s->program, s->home).ok)
            return 1;
    }

    // Interleaved with the bare window, and in turns first, so that a drift of the machine
    // meets both alike. False when a run failed.
    const auto runInterleaved = [&] (Series& measured, Series& floor, int settleFor, EndBy endBy,
                                     const std::function<void (Series&, const Timing&)>& keep)
    {
        for (int i = 0; i < runs; ++i)
        {
            auto* first = i % 2 == 0 ? &measured : &floor;
            auto* second = first == &measured ? &floor : &measured;
            for (auto* s : { first, second })
            {
                const auto t = run (s->program, s->home, settleFor, endBy);
                if (!t.ok)
                    return false;
                keep (*s, t);
            }
        }
        return true;
    };
    const auto keepStartAndExit = [] (Series& s, const Timing& t)
    {
        s.firstPaints.push_back (t.firstPaint);
        s.contentPaints.push_back (t.contentPainted);
        if (t.clickHandled > 0)
            s.clicksHandled.push_back (t.clickHandled);
        else
            ++s.clicksLost;
        s.pageFaults.push_back (t.pageFaultsToFirstPaint);
        s.exits.push_back (t.exit);
    };
    const auto keepClose = [] (Series& s, const Timing& t) { s.closes.push_back (t.exit); };
    // The bare window is timed afresh beside each series of the program.
    Series bareBesideFullBank{ bare.program, bare.home };
    const bool allRan =
        runInterleaved (program, bare, settleMs, EndBy::terminationSignal, keepStartAndExit) &&
        runInterleaved (program, bare, settleMs, EndBy::closeRequest, keepClose)
        // The same starts again, each at once after the last.
        && runInterleaved (program, bare, backToBackMs, EndBy::terminationSignal,
                           [] (Series& s, const Timing& t) { s.backToBackPaints.push_back (t.firstPaint); }) &&
        runInterleaved (fullBank, bareBesideFullBank, settleMs, EndBy::terminationSignal, keepStartAndExit) &&
        runInterleaved (fullBank, bareBesideFullBank, settleMs, EndBy::closeRequest, keepClose);
    if (!allRan)
        return 1;
    for (auto* s : { &program, &bare, &fullBank })
        s->home.deleteRecursively();

    std::printf ("Window start-up and exit, medians of %d fresh processes each, interleaved\n", runs);
    const auto printBeside = [] (const char* what, const std::vector<double>& p, const std::vector<double>& b,
                                 const char* floorName = "bare JUCE window")
    {
        printRatio (what, median (p), floorName, median (b));
        std::printf ("%-40s %-18s %-28s %s\n", "  middle half of the runs", middleHalf (p).c_str(), "",
                     middleHalf (b).c_str());
        std::printf ("%-40s %9.3g\n", "  ratio over every pairing of two runs", ratioOverPairings (p, b));
    };
    const auto printSeries = [&] (const char* title, const Series& p, const Series& b)
    {
        std::printf ("\n%s\n", title);
        printBeside ("cold start to first paint", p.firstPaints, b.firstPaints);
        // What the start-up picture hides: when the program's editor itself is first painted,
        // set beside the bare window's first paint, the moment its whole content shows.
        printBeside ("cold start to the editor painted", p.contentPaints, b.firstPaints, "bare window's first paint");
        if (!p.clicksHandled.empty() && !b.clicksHandled.empty())
            printBeside ("cold start to a click shown handled", p.clicksHandled, b.clicksHandled);
        std::printf ("%-40s %9d of %-5d  %-28s %9d of %d\n", "  clicks not shown within 10 s", p.clicksLost,
                     (int) p.firstPaints.size(), "bare JUCE window", b.clicksLost, (int) b.firstPaints.size());
        // Why a start costs what it does: each page the process touches before its first paint
        // is a fault, and where freed memory goes back to a virtual machine's host, a costly one.
        std::printf ("%-40s %9.0f      %-28s %9.0f      ratio %.3g\n", "page faults to first paint",
                     median (p.pageFaults), "bare JUCE window", median (b.pageFaults),
                     median (p.pageFaults) / juce::jmax (1.0, median (b.pageFaults)));
        printBeside ("exit after SIGTERM", p.exits, b.exits);
        printBeside ("exit after the window is closed", p.closes, b.closes);
    };
    printSeries ("The factory banks", program, bare);
    printBeside ("first paint, started back to back", program.backToBackPaints, bare.backToBackPaints);
    printSeries ("A user program bank of 8,191 programs", fullBank, bareBesideFullBank);
    XCloseDisplay (display);
    return 0;
}
