#include "MainCompIncludes.h"

ScreenStage MainComp::stage() const
{
    return { { 16, 64, getWidth() - 32, getHeight() - 64 }, getLocalBounds(), selectorBottom() };
}

void MainComp::openScreen (int screenCode, const ScreenArgs& args) { switchScreen (screenCode, true, args); }

void MainComp::closeScreen (int screenCode) { switchScreen (screenCode, false, {}); }

void MainComp::switchScreen (int screenCode, bool show, const ScreenArgs& args)
{
    if (switchThroughOpener (screenCode, show, args))
        return;

    if (show)
    {
        beforeOpening (screenCode, args);
        auto& screen = host.make (screenCode, args);
        host.setOpen (screenCode, true);
        screen.openScreen (args, stage());
        afterOpening (screenCode, args);
        return;
    }
    auto* screen = host.find (screenCode);
    host.setOpen (screenCode, false);
    if (screen != nullptr)
        screen->closeScreen();
    afterClosing (screenCode);
}

// What opening a screen does to the others, before it opens.
void MainComp::beforeOpening (int screenCode, const ScreenArgs& args)
{
    juce::ignoreUnused (args);
    switch (screenCode)
    {
        default: break;
    }
}

// ... and once it is open.
void MainComp::afterOpening (int screenCode, const ScreenArgs& args)
{
    juce::ignoreUnused (args);
    switch (screenCode)
    {
        default: break;
    }
}

// What closing a screen does to the others, once it is closed.
void MainComp::afterClosing (int screenCode)
{
    switch (screenCode)
    {
        default: break;
    }
}

bool MainComp::switchThroughOpener (int screenCode, bool show, const ScreenArgs& a)
{
    auto done = [] { return true; };
    switch (screenCode)
    {
        case ScreenCode::programSelector: return openProgramSelector (show, a.channel, a.number), done();
        case ScreenCode::programWindow: return openPrgSelWindow (show, a.channel, a.number), done();
        case ScreenCode::mixer: return openMixer (show), done();
        case ScreenCode::controllers: return openControllersPanel (show), done();
        case ScreenCode::setupSelector: return openSetupSelector (show, a.channel, a.number), done();
        // mode 1: hidden on the way to another screen, the playing mode left alone.
        case ScreenCode::setupEditor: return openSetupEditor (show, a.number, a.mode == 0), done();
        case ScreenCode::programEditor: return openProgramEditor (show, a.channel), done();
        case ScreenCode::songs: return openSongSelector (show, a.channel, a.number), done();
        case ScreenCode::algorithms: return openAlgorithmSelector (show, a.channel, a.number), done();
        case ScreenCode::keyMaps: return openKeymapSelector (show, a.channel, a.number), done();
        case ScreenCode::intonationTables: return openIntonationSelector (show, a.channel, a.number), done();
        case ScreenCode::shiftPatterns: return openShiftPatternSelector (show, a.channel, a.number), done();
        case ScreenCode::velocityPatterns: return openVelocityPatternSelector (show, a.channel, a.number), done();
        // mode 1: opened from a program editor, which steps aside meanwhile.
        case ScreenCode::fxChains:
            a.mode == 1 ? openFxSelectorFromEditor (show, a.type, a.channel, a.number)
                        : openFxChainSelector (show, a.type, a.channel, a.number);
            return true;
        case ScreenCode::fxEditPopup: return openFxEditPopup (show, a.type, a.channel, a.number), done();
        case ScreenCode::midiSetup: return openMidiSetup (show), done();
        case ScreenCode::receiveWindow: return openReceiveWindow (show, a.mode), done();
        case ScreenCode::writeDialog: return openWriteDialog (show, a.type, a.channel, a.number, a.mode), done();
        case ScreenCode::vptViewer: return openVptViewer (show, a.channel), done();
        case ScreenCode::valueEntry:
            if (show)
                openValueEntry (a.control);
            return true;
        case ScreenCode::zoneCopy: return openZoneCopy (show, a.number), done();
        case ScreenCode::layerCopy: return openLayerCopy (show, a.channel, a.number, a.mode), done();
        default: return false;
    }
}
