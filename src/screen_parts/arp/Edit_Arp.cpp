#include "Edit_Arp.h"

#include "../../midi/EngineServices.h"

namespace
{
    // The edit buffer's update code for a stored arpeggiator record (replyData).
    constexpr size_t arpRecordCode = 36;

    ObjProgramEditClass* targetBuffer (EngineServices& device, ArpTarget target)
    {
        if (!target.isChannelProgram() || !juce::isPositiveAndBelow (target.index, 16))
            return nullptr;
        return device.model().editBuffers[target.index];
    }
} // namespace

Edit_Arp::Edit_Arp (EngineServices& d, ArpTarget target)
    : device (d)
    , panel (d, target)
{
    addAndMakeVisible (panel);
    panel.presetBox.addChangeListener (this);

    // Only the target channel's records count: another channel's record, or a layer reply
    // that follows it, says nothing about this page.
    if (auto* buffer = targetBuffer (device, target))
    {
        followedBuffer = buffer;
        recordsSeen = buffer->announcements()[arpRecordCode];
        buffer->addChangeListener (this);
    }
    panel.requestArpState();
}

Edit_Arp::~Edit_Arp()
{
    if (auto* buffer = dynamic_cast<ObjProgramEditClass*> (followedBuffer.getComponent()))
        buffer->removeChangeListener (this);
    panel.presetBox.removeChangeListener (this);
    closeChooser();
}

void Edit_Arp::fillArea (int width, int height)
{
    setBounds (0, 0, width, height);
    panel.setBounds (0, 0, width, height);
    if (chooser != nullptr)
        chooser->setBounds (getLocalBounds());
}

void Edit_Arp::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &panel.presetBox)
    {
        panel.presetBox.events.clear();
        openChooser();
    }
    else if (chooser != nullptr && source == &chooser->grid)
    {
        readChooserEvents();
    }
    else if (chooser != nullptr && source == chooser.get())
    {
        retireChooser();
    }
    else if (source == dynamic_cast<ObjProgramEditClass*> (followedBuffer.getComponent()))
    {
        takeStoredRecord();
    }
}

void Edit_Arp::takeStoredRecord()
{
    auto* buffer = dynamic_cast<ObjProgramEditClass*> (followedBuffer.getComponent());
    if (buffer == nullptr)
        return;
    const auto announced = buffer->announcements()[arpRecordCode];
    if (announced == recordsSeen)
        return;
    recordsSeen = announced;
    juce::MemoryBlock record;
    {
        const juce::ScopedLock sl (buffer->lock);
        record = buffer->replyData;
    }
    panel.setArpData (record);
}

void Edit_Arp::openChooser()
{
    closeChooser();
    chooser = std::make_unique<APC_Container> (device, listRowHeight);
    addAndMakeVisible (*chooser);
    chooser->toFront (false);
    chooser->setBounds (getLocalBounds());
    chooser->grid.addChangeListener (this);
    chooser->addChangeListener (this);
}

void Edit_Arp::closeChooser()
{
    if (chooser == nullptr)
        return;
    chooser->grid.removeChangeListener (this);
    chooser->removeChangeListener (this);
    chooser.reset();
}

// The chooser ends from inside its own change message, while the broadcaster is still walking
// its listeners: it leaves the page at once and is deleted after the message has been handled.
void Edit_Arp::retireChooser()
{
    if (chooser == nullptr)
        return;
    chooser->grid.removeChangeListener (this);
    chooser->removeChangeListener (this);
    removeChildComponent (chooser.get());
    std::shared_ptr<APC_Container> retired (chooser.release());
    juce::MessageManager::callAsync ([retired] {});
}

void Edit_Arp::readChooserEvents()
{
    auto& grid = chooser->grid;
    const auto words = grid.events;
    grid.events.clear();
    for (auto word : words)
    {
        const int kind = ControlEvent::kind (word);
        if (kind == ArpPGrid::rowPressed)
        {
            const int preset = ControlEvent::value (word);
            panel.control (ArpControl::preset).setParamValueNotify (preset, false, true);
            panel.presetBox.setParamValueNotify (preset, false, false);
            panel.requestArpState();
        }
        else if (kind == ArpPGrid::chooserEnded)
        {
            retireChooser();
            break;
        }
    }
    sendChangeMessage();
}
