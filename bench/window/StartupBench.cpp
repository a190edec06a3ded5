// What a user waits for at start and at exit, for the program beside a bare JUCE window
// application built with the same modules: a fresh process each time, the two interleaved,
// medians of each printed with their ratio. At start: the first paint; when the program's
// editor, built behind its start-up picture, is first painted; and when a click, sent through
// the X server as soon as the first paint shows (on the program's start-up panel; on the bare
// window, which answers it by painting another colour), is shown handled. At exit: SIGTERM, and
// a close request from the window system. The same once more with an 8,191-program user bank,
// and the first paints with the starts back to back. Last, the exit after one program of the
// 8,191 changed, which writes the whole bank again: beside it the floor of that write, the same
// bytes written the way the program writes every file (a temporary file beside the bank, sync,
// rename), timed in turns with the runs. A click or an exit not answered within 10 s is
// counted apart, with whether the window answered at once when the pointer then moved. Each
// figure with a goal is printed beside it, ok or MISSED: the first paint within 1.25x the bare
// window's, the editor painted within 2x the bare window's first paint, a click handled and an
// exit with nothing changed within 2x; the exit after one changed program within the bare exit
// plus 1.5x the write floor.
// Needs an X server; bench/window/run.sh gives it one.
//
//   bench_window_startup [runs] [program] [bare window]

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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
    // A program that has not ended this long after it was asked to is counted apart: it is what
    // a user meets as a window that will not close.
    constexpr int exitTimeoutMs = 10000;
    // The program the exit series changes (in a bank of 8,191, so that the whole bank is written).
    const char* const changedProgram = "1";
    const char* const firstPaintMarker = "zerva-first-paint ";
    const char* const windowIdMarker = "zerva-window-id ";
    const char* const contentPaintedMarker = "zerva-content-painted ";
    const char* const clickHandledMarker = "zerva-click-handled ";
    const char* const programChangedMarker = "zerva-program-changed ";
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

    // Where a click went, as the X server saw it once it was sent: the window under the pointer,
    // and where the window it was meant for stood. Told when a click is never shown handled.
    std::string whereClickWent (unsigned long window)
    {
        Window root = 0, under = 0, child = 0;
        int pointerX = 0, pointerY = 0, inX = 0, inY = 0, windowX = 0, windowY = 0;
        unsigned int buttons = 0;
        XQueryPointer (display, DefaultRootWindow (display), &root, &under, &pointerX, &pointerY, &inX, &inY, &buttons);
        XWindowAttributes attributes{};
        const bool exists = XGetWindowAttributes (display, (Window) window, &attributes) != 0;
        if (exists)
            XTranslateCoordinates (display, (Window) window, DefaultRootWindow (display), 0, 0, &windowX, &windowY,
                                   &child);
        char text[200];
        std::snprintf (text, sizeof (text), "pointer at %d,%d over window 0x%lx; window 0x%lx %s at %d,%d", pointerX,
                       pointerY, (unsigned long) under, window,
                       !exists                              ? "gone"
                       : attributes.map_state == IsViewable ? "viewable"
                                                            : "not viewable",
                       windowX, windowY);
        return text;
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

    // A click or a close request that the X server delivered but the window never answered may
    // lie read from the connection but unhandled in the window's own queue of X events: the
    // message loop looks there only when more arrives from the server. A pointer moved by a
    // pixel and back sends more; whether the window then answers at once tells that apart from
    // a window that never got the event or ignored it.
    void movePointerByAPixel()
    {
        XTestFakeRelativeMotionEvent (display, 1, 0, CurrentTime);
        XTestFakeRelativeMotionEvent (display, -1, 0, CurrentTime);
        XFlush (display);
    }
    constexpr int answerAfterMoveMs = 2000;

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

    // What a run does between its start and its end.
    struct RunPlan
    {
        int settleFor = settleMs;
        EndBy endBy = EndBy::terminationSignal;
        // The program changes one program of its bank before it is asked to end; the bank's
        // file must hold other bytes afterwards.
        bool changeOneProgram = false;
        juce::File bankFile;
    };

    struct Timing
    {
        double firstPaint = 0, contentPainted = 0, clickHandled = 0, exit = 0;
        double pageFaultsToFirstPaint = 0;
        bool ok = false;
        bool endedBeforePainting = false;
        // A click not shown within clickTimeoutMs, and whether it was then shown as soon as the
        // pointer moved.
        bool clickLost = false, heldUntilPointerMoved = false;
        // Not ended within exitTimeoutMs of the request (exit then holds no time), and whether it
        // then ended as soon as the pointer moved (or was killed).
        bool exitLost = false, exitHeldUntilPointerMoved = false;
        // The program reported its one changed program before it was asked to end, and the
        // bank's file held other bytes after the exit.
        bool programChanged = false, bankWritten = false;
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

    // Waits for a child to end, at most timeoutMs; false when it is still running.
    bool waitForEnd (pid_t pid, int& status, int timeoutMs)
    {
        // A descriptor of the process wakes a poll the moment it ends, without a polling period
        // that would add to the exit time.
        if (const int fd = (int) syscall (SYS_pidfd_open, pid, 0); fd >= 0)
        {
            pollfd p{ fd, POLLIN, 0 };
            const auto deadline = Clock::now() + std::chrono::milliseconds (timeoutMs);
            int ready = 0;
            while ((ready = poll (&p, 1, timeoutMs)) < 0 && errno == EINTR)
                timeoutMs = (int) juce::jmax<long long> (
                    0, std::chrono::duration_cast<std::chrono::milliseconds> (deadline - Clock::now()).count());
            close (fd);
            if (ready == 0)
                return false;
        }
        return waitpid (pid, &status, 0) == pid;
    }

    Timing runOnce (const std::string& program, const juce::File& home, const RunPlan& plan)
    {
        int out[2];
        if (pipe2 (out, O_CLOEXEC) != 0)
            return {};
        juce::MemoryBlock bankBefore;
        if (plan.changeOneProgram)
            plan.bankFile.loadFileAsData (bankBefore);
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
            if (plan.changeOneProgram)
                setenv ("ZERVA_BENCH_CHANGE_PROGRAM", changedProgram, 1);
            else
                unsetenv ("ZERVA_BENCH_CHANGE_PROGRAM");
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
        const auto settled = Clock::now() + std::chrono::milliseconds (plan.settleFor);
        const auto window = (unsigned long) output.waitFor (windowIdMarker, firstPaintTimeoutMs);
        waitUntilViewable (window);
        sendClick();
        const auto clickPlace = whereClickWent (window);
        // A click never shown is counted apart: it is what a user meets as a window that ignores them.
        if (const auto handled = output.waitFor (clickHandledMarker, clickTimeoutMs); handled > 0)
            t.clickHandled = (double) (handled - started) * 1e-9;
        else
        {
            t.clickLost = true;
            movePointerByAPixel();
            t.heldUntilPointerMoved = output.waitFor (clickHandledMarker, answerAfterMoveMs) > 0;
            std::fprintf (stderr, "%s: click not shown handled within %d s (%s); %s\n", program.c_str(),
                          clickTimeoutMs / 1000, clickPlace.c_str(),
                          t.heldUntilPointerMoved ? "shown at once when the pointer moved"
                                                  : "not even when the pointer moved");
        }
        if (plan.changeOneProgram)
            t.programChanged = output.waitFor (programChangedMarker, clickTimeoutMs) > 0;
        // A window that opens on a picture of its own paints its real content later (before it
        // can show the click handled, in the program).
        if (const auto content = output.waitFor (contentPaintedMarker, 0); content > 0)
            t.contentPainted = (double) (content - started) * 1e-9;

        std::this_thread::sleep_until (settled);
        const auto asked = nowNs();
        if (plan.endBy == EndBy::closeRequest)
            sendCloseRequest (window);
        else
            kill (pid, SIGTERM);
        int status = 0;
        if (!waitForEnd (pid, status, exitTimeoutMs))
        {
            movePointerByAPixel();
            t.exitLost = true;
            t.exitHeldUntilPointerMoved = waitForEnd (pid, status, answerAfterMoveMs);
            std::fprintf (stderr, "%s: still running %d s after %s; %s\n", program.c_str(), exitTimeoutMs / 1000,
                          plan.endBy == EndBy::closeRequest ? "its window was closed" : "SIGTERM",
                          t.exitHeldUntilPointerMoved ? "ended at once when the pointer moved" : "killed");
            if (!t.exitHeldUntilPointerMoved)
            {
                kill (pid, SIGKILL);
                waitpid (pid, nullptr, 0);
            }
            close (out[0]);
            t.ok = true;
            return t;
        }
        t.exit = (double) (nowNs() - asked) * 1e-9;
        close (out[0]);
        if (plan.changeOneProgram)
        {
            juce::MemoryBlock bankAfter;
            plan.bankFile.loadFileAsData (bankAfter);
            t.bankWritten = bankAfter != bankBefore;
        }
        t.ok = WIFEXITED (status) && WEXITSTATUS (status) == 0;
        if (!t.ok)
            std::fprintf (stderr, "%s: ended with status %d\n", program.c_str(), status);
        return t;
    }

    // A program that allows one instance only ends at once while another of its name runs on
    // the machine (a test of another checkout, say): wait for that one to end and try again.
    Timing run (const std::string& program, const juce::File& home, const RunPlan& plan = {})
    {
        for (int attempt = 0; attempt < 20; ++attempt)
        {
            const auto t = runOnce (program, home, plan);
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
        // Each lost, and of those, answered at once when the pointer moved.
        int clicksLost = 0, exitsLost = 0, closesLost = 0;
        int clicksHeld = 0, exitsHeld = 0, closesHeld = 0;
    };

    // The exits after one changed program, beside the bare window's and the floor of the write.
    struct ChangedExits
    {
        std::vector<double> exits, bareExits, writeFloors;
        int runs = 0, exitsLost = 0, exitsHeld = 0, notChanged = 0, notWritten = 0;
        juce::int64 bankBytes = 0;
    };

    // The floor of a changed bank's exit: the bank's bytes written over it the way the program
    // writes every file (the same calls, in the same order: a temporary file beside it, written
    // in pieces of 1 MB, its mode kept, synced, renamed over the bank, the folder synced). The
    // bytes are those the program's last exit wrote, read beforehand, so that the file stays as
    // it was. Seconds, or a negative number when the write failed.
    double timeWriteFloor (const juce::File& bank)
    {
        juce::MemoryBlock bytes;
        if (!bank.loadFileAsData (bytes))
            return -1;
        const auto started = Clock::now();

        const auto target = bank.isSymbolicLink() ? bank.getLinkedTarget() : bank;
        struct stat existing = {};
        if (::stat (target.getFullPathName().toRawUTF8(), &existing) != 0 || !S_ISREG (existing.st_mode) ||
            !target.getParentDirectory().createDirectory())
            return -1;
        const auto suffix = juce::String::toHexString (juce::Random::getSystemRandom().nextInt()).paddedLeft ('0', 8);
        const auto temp =
            target.getSiblingFile (target.getFileNameWithoutExtension() + "_temp" + suffix + target.getFileExtension());
        const int fd = ::open (temp.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0)
            return -1;
        ::flock (fd, LOCK_EX | LOCK_NB);
        const auto* data = static_cast<const char*> (bytes.getData());
        bool whole = true;
        for (size_t done = 0; done < bytes.getSize() && whole;)
        {
            const auto n = ::write (fd, data + done, std::min<size_t> (bytes.getSize() - done, 1 << 20));
            if (n < 0 && errno == EINTR)
                continue;
            whole = n > 0;
            done += n > 0 ? (size_t) n : 0;
        }
        struct stat written = {};
        whole = whole && ::fchmod (fd, existing.st_mode & 07777) == 0 && ::fsync (fd) == 0 &&
                ::fstat (fd, &written) == 0 && (size_t) written.st_size == bytes.getSize();
        whole = ::close (fd) == 0 && whole;
        if (!whole || ::rename (temp.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) != 0)
        {
            temp.deleteFile();
            return -1;
        }
        if (const int folder =
                ::open (target.getParentDirectory().getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            folder >= 0)
        {
            ::fsync (folder);
            ::close (folder);
        }
        return std::chrono::duration<double> (Clock::now() - started).count();
    }

    // The program bank's user file of a run in home.
    juce::File programBankFileIn (const juce::File& home)
    {
        const juce::String ownHome = std::getenv ("HOME") != nullptr ? std::getenv ("HOME") : "";
        setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
        const auto file = UserBankFiles::fileFor ((int) ObjTypeCode::program);
        setenv ("HOME", ownHome.toRawUTF8(), 1);
        return file;
    }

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

    // Named after this process, so that two benchmarks started together never share a home.
    const auto homes = juce::File::getSpecialLocation (juce::File::tempDirectory)
                           .getChildFile ("zerva-bench-" + juce::String ((int) getpid()));
    const std::string programPath = argc > 2 ? argv[2] : ZERVA_BENCH_PROGRAM;
    Series program{ programPath, homes.getChildFile ("program") };
    Series bare{ argc > 3 ? argv[3] : ZERVA_BENCH_BARE_WINDOW, homes.getChildFile ("bare") };
    Series fullBank{ programPath, homes.getChildFile ("full-bank") };
    // A home of its own, so that the changed program's writes never reach the full bank's starts.
    Series changedBank{ programPath, homes.getChildFile ("changed-bank") };
    homes.deleteRecursively();

    // Each program keeps one home throughout. A first, untimed run leaves the program's files
    // there, so that the timed runs start as a user's every start does: from the user's files.
    for (auto* s : { &program, &bare, &fullBank, &changedBank })
    {
        s->home.createDirectory();
        if (s == &fullBank || s == &changedBank)
            writeFullProgramBank (s->home);
        if (!run (s->program, s->home).ok)
            return 1;
    }

    // Interleaved with the bare window, and in turns first, so that a drift of the machine
    // meets both alike. False when a run failed.
    const auto runInterleaved = [&] (Series& measured, Series& floor, const RunPlan& plan,
                                     const std::function<void (Series&, const Timing&)>& keep)
    {
        for (int i = 0; i < runs; ++i)
        {
            auto* first = i % 2 == 0 ? &measured : &floor;
            auto* second = first == &measured ? &floor : &measured;
            for (auto* s : { first, second })
            {
                const auto t = run (s->program, s->home, plan);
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
        {
            ++s.clicksLost;
            s.clicksHeld += t.heldUntilPointerMoved ? 1 : 0;
        }
        s.pageFaults.push_back (t.pageFaultsToFirstPaint);
        if (t.exitLost)
        {
            ++s.exitsLost;
            s.exitsHeld += t.exitHeldUntilPointerMoved ? 1 : 0;
        }
        else
            s.exits.push_back (t.exit);
    };
    const auto keepClose = [] (Series& s, const Timing& t)
    {
        if (t.exitLost)
        {
            ++s.closesLost;
            s.closesHeld += t.exitHeldUntilPointerMoved ? 1 : 0;
        }
        else
            s.closes.push_back (t.exit);
    };

    // The exits after one changed program: the program, the bare window and the floor of the
    // write in turns, each first in its turn, so that the three meet the machine's drift alike.
    const auto bankFile = programBankFileIn (changedBank.home);
    const auto runChangedExits = [&] (EndBy endBy, ChangedExits& result)
    {
        const RunPlan changing{ settleMs, endBy, true, bankFile };
        const RunPlan plain{ settleMs, endBy, false, {} };
        for (int i = 0; i < runs; ++i)
        {
            for (int step = 0; step < 3; ++step)
            {
                switch ((i + step) % 3)
                {
                    case 0:
                    {
                        const auto t = run (changedBank.program, changedBank.home, changing);
                        if (!t.ok)
                            return false;
                        ++result.runs;
                        if (!t.programChanged)
                            ++result.notChanged;
                        else if (t.exitLost)
                        {
                            ++result.exitsLost;
                            result.exitsHeld += t.exitHeldUntilPointerMoved ? 1 : 0;
                        }
                        else if (!t.bankWritten)
                            ++result.notWritten;
                        else
                            result.exits.push_back (t.exit);
                        break;
                    }
                    case 1:
                    {
                        const auto t = run (bare.program, bare.home, plain);
                        if (!t.ok)
                            return false;
                        if (!t.exitLost)
                            result.bareExits.push_back (t.exit);
                        break;
                    }
                    default:
                    {
                        const auto seconds = timeWriteFloor (bankFile);
                        if (seconds < 0)
                        {
                            std::fprintf (stderr, "%s: the write floor could not be written\n",
                                          bankFile.getFullPathName().toRawUTF8());
                            return false;
                        }
                        result.writeFloors.push_back (seconds);
                        result.bankBytes = bankFile.getSize();
                        break;
                    }
                }
            }
        }
        return true;
    };

    // The bare window is timed afresh beside each series of the program.
    Series bareBesideFullBank{ bare.program, bare.home };
    ChangedExits changedBySignal, changedByClose;
    const RunPlan settledSignal{ settleMs, EndBy::terminationSignal, false, {} };
    const RunPlan settledClose{ settleMs, EndBy::closeRequest, false, {} };
    const bool allRan =
        runInterleaved (program, bare, settledSignal, keepStartAndExit) &&
        runInterleaved (program, bare, settledClose, keepClose)
        // The same starts again, each at once after the last.
        && runInterleaved (program, bare, { backToBackMs, EndBy::terminationSignal, false, {} },
                           [] (Series& s, const Timing& t) { s.backToBackPaints.push_back (t.firstPaint); }) &&
        runInterleaved (fullBank, bareBesideFullBank, settledSignal, keepStartAndExit) &&
        runInterleaved (fullBank, bareBesideFullBank, settledClose, keepClose) &&
        runChangedExits (EndBy::terminationSignal, changedBySignal) &&
        runChangedExits (EndBy::closeRequest, changedByClose);
    if (!allRan)
        return 1;
    homes.deleteRecursively();

    std::printf ("Window start-up and exit, medians of %d fresh processes each, interleaved\n", runs);
    // The goals, each a ratio of the program's median to the bare window's: the first paint
    // within 1.25x, the editor painted (beside the bare window's first paint) and a click handled
    // within 2x, an exit with nothing changed within 2x.
    constexpr double firstPaintGoal = 1.25, editorPaintedGoal = 2.0, clickGoal = 2.0, exitGoal = 2.0;
    const auto verdict = [] (bool met) { return met ? "ok" : "MISSED"; };
    // goal 0: a figure without a goal of its own.
    const auto printBeside = [&] (const char* what, const std::vector<double>& p, const std::vector<double>& b,
                                  double goal = 0, const char* floorName = "bare JUCE window")
    {
        if (p.empty() || b.empty())
        {
            std::printf ("%-40s no run to time%s\n", what, goal > 0 ? "   goal MISSED" : "");
            return;
        }
        const auto ratio = median (p) / median (b);
        std::printf ("%-40s %9.3f ms   %-28s %9.3f ms   ratio %.3g", what, median (p) * 1e3, floorName,
                     median (b) * 1e3, ratio);
        if (goal > 0)
            std::printf ("   goal %.3gx %s", goal, verdict (ratio <= goal));
        std::printf ("\n");
        std::printf ("%-40s %-18s %-28s %s\n", "  middle half of the runs", middleHalf (p).c_str(), "",
                     middleHalf (b).c_str());
        std::printf ("%-40s %9.3g\n", "  ratio over every pairing of two runs", ratioOverPairings (p, b));
    };
    // How many were lost of how many tried, and how many of those the window answered at once
    // when the pointer moved (held in its queue of X events until more arrived).
    const auto printLost = [] (const char* what, int lost, int held, int of, int bareLost, int bareHeld, int bareOf)
    {
        const auto count = [] (int l, int h, int o)
        {
            char text[64];
            std::snprintf (text, sizeof (text), "%d of %d (%d held)", l, o, h);
            return std::string (text);
        };
        std::printf ("%-40s %18s   %-28s %18s\n", what, count (lost, held, of).c_str(), "bare JUCE window",
                     count (bareLost, bareHeld, bareOf).c_str());
    };
    const auto printSeries = [&] (const char* title, const Series& p, const Series& b)
    {
        std::printf ("\n%s\n", title);
        printBeside ("cold start to first paint", p.firstPaints, b.firstPaints, firstPaintGoal);
        // What the start-up picture hides: when the program's editor itself is first painted,
        // set beside the bare window's first paint, the moment its whole content shows.
        printBeside ("cold start to the editor painted", p.contentPaints, b.firstPaints, editorPaintedGoal,
                     "bare window's first paint");
        printBeside ("cold start to a click shown handled", p.clicksHandled, b.clicksHandled, clickGoal);
        printLost ("  clicks not shown within 10 s", p.clicksLost, p.clicksHeld, (int) p.firstPaints.size(),
                   b.clicksLost, b.clicksHeld, (int) b.firstPaints.size());
        // Why a start costs what it does: each page the process touches before its first paint
        // is a fault, and where freed memory goes back to a virtual machine's host, a costly one.
        std::printf ("%-40s %9.0f      %-28s %9.0f      ratio %.3g\n", "page faults to first paint",
                     median (p.pageFaults), "bare JUCE window", median (b.pageFaults),
                     median (p.pageFaults) / juce::jmax (1.0, median (b.pageFaults)));
        printBeside ("exit after SIGTERM", p.exits, b.exits, exitGoal);
        printLost ("  not ended within 10 s of SIGTERM", p.exitsLost, p.exitsHeld, (int) p.firstPaints.size(),
                   b.exitsLost, b.exitsHeld, (int) b.firstPaints.size());
        printBeside ("exit after the window is closed", p.closes, b.closes, exitGoal);
        const auto closesTried = [] (const Series& s) { return (int) s.closes.size() + s.closesLost; };
        printLost ("  not ended within 10 s of the close", p.closesLost, p.closesHeld, closesTried (p), b.closesLost,
                   b.closesHeld, closesTried (b));
    };
    // The goal of a changed bank's exit: the bare window's exit and the write of the same bytes
    // with a margin of a half.
    constexpr double writeFloorMargin = 1.5;
    const auto printChangedExits = [&] (const char* what, const ChangedExits& c)
    {
        printBeside (what, c.exits, c.bareExits);
        std::printf ("%-40s %9.3f ms   (%.1f MB: a temporary file beside the bank, sync, rename; middle half %s)\n",
                     "  write floor", c.writeFloors.empty() ? 0.0 : median (c.writeFloors) * 1e3,
                     (double) c.bankBytes / 1e6, c.writeFloors.empty() ? "-" : middleHalf (c.writeFloors).c_str());
        if (c.exits.empty() || c.bareExits.empty() || c.writeFloors.empty())
            std::printf ("%-40s goal MISSED: no exit to set beside its goal\n", "  exit beside its goal");
        else
        {
            const auto bound = median (c.bareExits) + writeFloorMargin * median (c.writeFloors);
            std::printf ("%-40s %9.3f ms   goal: bare exit + %.3g x write floor = %.3f ms %s\n",
                         "  exit beside its goal", median (c.exits) * 1e3, writeFloorMargin, bound * 1e3,
                         verdict (median (c.exits) <= bound));
            const auto overFloor = (median (c.exits) - median (c.bareExits)) / median (c.writeFloors);
            std::printf ("%-40s %9.3g      goal %.3g %s\n", "  (exit - bare exit) / write floor", overFloor,
                         writeFloorMargin, verdict (overFloor <= writeFloorMargin));
        }
        std::printf ("%-40s %9d of %d\n", "  bank file rewritten by the exit", (int) c.exits.size(), c.runs);
        if (c.notChanged + c.exitsLost + c.notWritten > 0)
            std::printf (
                "%-40s %d not changed in time, %d not ended within 10 s (%d held), %d ended without writing it\n",
                "  of the others", c.notChanged, c.exitsLost, c.exitsHeld, c.notWritten);
    };
    printSeries ("The factory banks", program, bare);
    printBeside ("first paint, started back to back", program.backToBackPaints, bare.backToBackPaints);
    printSeries ("A user program bank of 8,191 programs", fullBank, bareBesideFullBank);
    std::printf ("\nOne program changed in the user program bank of 8,191 programs, which is written whole at exit\n");
    printChangedExits ("exit after SIGTERM", changedBySignal);
    printChangedExits ("exit after the window is closed", changedByClose);
    XCloseDisplay (display);
    return 0;
}
