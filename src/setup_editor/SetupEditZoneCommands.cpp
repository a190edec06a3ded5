// The setup editor's zone commands: duplicate and delete with their confirmation boxes, and the
// re-read of the zones that follows a delete or the building of the mix page.
#include "SetupEdit.h"

#include "../format/ZoneLayout.h"
#include "../midi/EngineServices.h"
#include "../midi/RequestTemplates.h"
#include "../model/BankClasses.h"
#include "../widgets/Message_Box.h"
#include "../model/ObjMultiClass.h"

namespace
{
    constexpr int duplicateCommand = 9;
    constexpr int deleteCommand = 10;
    constexpr int deleteWaitMs = 1200;
    constexpr int duplicateWaitMs = 2000;
    constexpr int receivingWaitMs = 500;
    constexpr int fewestZones = 4;

    void copyZone (ObjMultiClass& setup, int from, int to)
    {
        auto bytes = setup.zones[from]->getZoneData();
        writeField (static_cast<uint8_t*> (bytes.getData()), (int64_t) bytes.getSize(), 0, ZoneLayout::zoneNumber, to);
        setup.zones[to]->setZoneData (bytes);
    }
} // namespace

void SetupEdit::askToDuplicate()
{
    // There is no seventeenth zone to copy into.
    const auto count = SetupZoneCount::of (*device->setupBuffer().setup());
    if (count.hasByte && count.raw >= ObjMultiClass::zoneCount)
        return;
    openBox ("Duplicate Zone " + juce::String (currentZone + 1) + "  ?", duplicateBox);
}

void SetupEdit::askToDelete()
{
    const auto count = SetupZoneCount::of (*device->setupBuffer().setup());
    if (count.hasByte && count.raw == fewestZones)
        return;
    openBox ("Delete Zone " + juce::String (currentZone + 1) + " ?", deleteBox);
}

void SetupEdit::openBox (const juce::String& text, int messageId)
{
    closeBox();
    messageBox = std::make_unique<Message_Box> (text, messageId, getWidth(), getHeight());
    addAndMakeVisible (*messageBox);
    messageBox->addMsgListener (this);
    messageBox->setAlwaysOnTop (false);
    messageBox->setAlwaysOnTop (true);
}

// The box calls us from its own button or timer: it goes once that call has returned.
void SetupEdit::closeBox()
{
    if (messageBox == nullptr)
        return;
    messageBox->removeMsgListener (this);
    messageBox->stopTimer();
    removeChildComponent (messageBox.get());
    std::shared_ptr<Message_Box> retired (messageBox.release());
    juce::MessageManager::callAsync ([retired] {});
}

void SetupEdit::messageBoxOk (Message_Box* box, int messageId)
{
    if (box != messageBox.get() || (messageId != deleteBox && messageId != duplicateBox))
        return;
    // Without an output the instrument hears nothing, so nothing may change here either.
    if (!outputOpen())
        return closeBox();

    const bool deleting = messageId == deleteBox;
    box->setText (deleting ? "Deleting..." : "Duplicating...");
    box->okButton->setVisible (false);
    box->cancelButton->setVisible (false);
    device->sendRemoteCommand (deleting ? deleteCommand : duplicateCommand, currentZone);
    box->startTimer (deleting ? deleteWaitMs : duplicateWaitMs);
}

void SetupEdit::messageBoxCancel (Message_Box* box, int)
{
    if (box == messageBox.get())
        closeBox();
}

void SetupEdit::messageBoxTimeout (Message_Box* box, int messageId)
{
    if (box != messageBox.get())
        return;
    switch (messageId)
    {
        case receivingBox: return closeBox();
        case duplicateBox: return afterDuplicate();
        case deleteBox: return afterDelete();
        default: return;
    }
}

void SetupEdit::afterDuplicate()
{
    const auto count = SetupZoneCount::of (*device->setupBuffer().setup());
    const int c = count.hasByte ? count.raw : 0;
    if (count.hasByte && c < ObjMultiClass::zoneCount)
        device->setupBuffer().edit (
            [&] (ObjMultiClass& setup)
            {
                SetupZoneCount::write (setup, c + 1);
                copyZone (setup, currentZone, c);
            });
    const int shownCount = juce::jmin (c + 1, (int) ObjMultiClass::zoneCount);
    showZoneButtons (shownCount, currentZone);
    sendRequest (makeSetupHeaderRequest());
    if (c < ObjMultiClass::zoneCount)
        sendRequest (makeSetupZoneRequest (c));

    messageBox->setText ("Receiving...");
    messageBox->okButton->setVisible (false);
    messageBox->cancelButton->setVisible (false);
    // A new id for the same box: its next time-out closes it.
    messageBox->setMessageId (receivingBox);
    messageBox->startTimer (receivingWaitMs);
}

void SetupEdit::afterDelete()
{
    closeBox();
    const auto& setup = *device->setupBuffer().setup();
    const auto count = SetupZoneCount::of (setup);
    if (!count.hasByte)
    {
        showZoneButtons (-1, currentZone);
        sendRequest (makeSetupHeaderRequest());
        return;
    }

    if (count.raw > fewestZones)
        device->setupBuffer().edit (
            [&] (ObjMultiClass& edited)
            {
                SetupZoneCount::write (edited, count.raw - 1);
                for (int i = currentZone; i < count.usable() - 1; ++i)
                    copyZone (edited, i + 1, i);
            });
    const int remaining = SetupZoneCount::of (setup).usable();
    showZoneButtons (remaining, currentZone);
    sendRequest (makeSetupHeaderRequest());
    // Deleting the last zone leaves nothing after the current one to read again.
    startReread (currentZone, remaining - currentZone);
}

//==============================================================================
void SetupEdit::startReread (int firstZone, int segments)
{
    // A closed editor reads nothing: a delete's time-out may come after the editor was closed.
    if (segments <= 0 || closed)
        return;
    endReread();
    rereadFirstZone = firstZone;
    progressBar = std::make_unique<progBarSM> (segments, getWidth(), getHeight());
    addAndMakeVisible (*progressBar);
    // The bar covers the whole window while the zones come in: nothing else may be clicked.
    progressBar->setAlwaysOnTop (false);
    progressBar->setAlwaysOnTop (true);
    progressBar->addChangeListener (this);
    receiving = true;
    sendRequest (makeSetupZoneRequest (firstZone));
}

void SetupEdit::rereadStep()
{
    const int p = progressBar->filled + 1;
    const int zone = rereadFirstZone + p;
    if (zone < SetupZoneCount::of (*device->setupBuffer().setup()).usable() && p < progressBar->segments)
        sendRequest (makeSetupZoneRequest (zone));
    progressBar->filled = p;
    if (p < progressBar->segments)
        progressBar->repaint();
    else
        endReread();
}

void SetupEdit::endReread()
{
    receiving = false;
    if (progressBar == nullptr)
        return;
    progressBar->removeChangeListener (this);
    removeChildComponent (progressBar.get());
    // The bar's own press may have brought us here: it goes once that call has returned.
    std::shared_ptr<progBarSM> retired (progressBar.release());
    juce::MessageManager::callAsync ([retired] {});
}
