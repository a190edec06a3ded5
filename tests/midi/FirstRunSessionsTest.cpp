#include <gtest/gtest.h>

#include <cerrno>

#include "midi/MidiCntrState.h"
#include "midi/PortsFile.h"
#include "model/FileLocations.h"
#include "model/FileSystemCalls.h"
#include "model/SettingsFile.h"
#include "support/TempHome.h"

// The program and the plug-in on a home that has none of the small files yet: two sessions,
// each changing a setting, a favourite slot or a port of its own, keep both changes whichever
// ends last, and whether or not the second found the first one's files at its start.
namespace
{
    // The view of a session that started at the same moment as another: the small files the
    // other has just written are not there yet when it first looks for them, and are there
    // from its next look on.
    class FilesNotYetThere final : public FileSystemCalls
    {
    public:
        int stat (const char* path, struct stat* info) override
        {
            const auto name = juce::File (juce::String::fromUTF8 (path)).getFileName();
            const bool small = name == settingsFile().getFileName() || name == portsFile().getFileName() ||
                               name == favoritesFile().getFileName();
            if (small && !lookedAt.contains (name))
            {
                lookedAt.add (name);
                errno = ENOENT;
                return -1;
            }
            return FileSystemCalls::stat (path, info);
        }

    private:
        juce::StringArray lookedAt;
    };

    enum class Kind
    {
        setting,
        favourite,
        port
    };

    struct Session
    {
        std::unique_ptr<MidiCntrState> engine;

        explicit Session (bool findsNoFile)
            : engine (std::make_unique<MidiCntrState>())
        {
            FilesNotYetThere notYet;
            std::optional<ScopedFileSystemCalls> hidden;
            if (findsNoFile)
                hidden.emplace (notYet);
            engine->initialise();
            engine->loadFavorites(); // the favourites panel, as the selector screens make it
        }

        // A change of the session's own, saved where the program saves it while running (the
        // settings after a setup command, a favourite as it is set, the ports as the setup
        // panel closes).
        void change (Kind kind, int mine)
        {
            if (kind == Kind::setting)
            {
                SettingsFile::setEntry (engine->settings, 20 + mine, "set by " + juce::String (mine));
                engine->loadOrSaveSettings (1);
            }
            else if (kind == Kind::favourite)
            {
                engine->favourites[(size_t) (3 * mine)] = (char) (10 + mine);
                ASSERT_TRUE (engine->saveFavorites());
            }
            else
            {
                engine->portNames.set (mine, "Port of " + juce::String (mine));
                ASSERT_FALSE (engine->loadOrSavePorts (1).has_value());
            }
        }

        void quit()
        {
            EXPECT_TRUE (engine->saveFilesAtShutdown().isEmpty());
            engine = nullptr;
        }
    };

    // What a later start finds of session mine's change.
    bool keptChange (Kind kind, int mine)
    {
        Session later (false);
        auto& engine = *later.engine;
        if (kind == Kind::setting)
            return SettingsFile::entry (engine.settings, 20 + mine) == "set by " + juce::String (mine);
        if (kind == Kind::favourite)
            return engine.favourites.getSize() == 96 && engine.favourites[(size_t) (3 * mine)] == (char) (10 + mine);
        return engine.portNames[mine] == "Port of " + juce::String (mine);
    }
} // namespace

TEST (FirstRunSessions, EachKeepsTheChangeItMadeWhicheverEndsLast)
{
    struct Case
    {
        Kind kind;
        bool secondFindsNoFile; // started at the same moment as the first
        bool firstEndsFirst;
    };
    std::vector<Case> cases;
    for (const auto kind : { Kind::setting, Kind::favourite, Kind::port })
        for (const bool noFile : { false, true })
            for (const bool firstEndsFirst : { true, false })
                cases.push_back ({ kind, noFile, firstEndsFirst });

    const char* kindNames[] = { "setting", "favourite", "port" };
    for (const auto& c : cases)
    {
        const auto name = juce::String (kindNames[(int) c.kind]) + (c.secondFindsNoFile ? ", both found no file" : "") +
                          (c.firstEndsFirst ? ", first ends first" : ", second ends first");
        const TempHome home;
        Session first (false);
        first.change (c.kind, 0);
        Session second (c.secondFindsNoFile);
        second.change (c.kind, 1);

        if (c.firstEndsFirst)
        {
            first.quit();
            second.quit();
        }
        else
        {
            second.quit();
            first.quit();
        }
        EXPECT_TRUE (keptChange (c.kind, 0)) << name << ": the first session's change";
        EXPECT_TRUE (keptChange (c.kind, 1)) << name << ": the second session's change";
    }
}
