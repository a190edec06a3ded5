#include "Edit_Arp.h"

#include "../../midi/EngineServices.h"

namespace
{
    // The edit buffer's update code for a stored arpeggiator record (replyData).
    constexpr size_t arpRecordCode = 36;

    // The channel whose edit buffer the page follows; -1 for a zone.
    int followedChannelOf (ArpTarget target)
    {
        if (!target.isChannelProgram() || !juce::isPositiveAndBelow (target.index, ProgramBuffers::channelCount))
            return -1;
        return target.index;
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
    followedChannel = followedChannelOf (target);
    if (followedChannel >= 0)
    {
        recordsSeen = device.programBuffers().announcements (followedChannel)[arpRecordCode];
        device.programBuffers().addListener (followedChannel, this);
    }
    panel.requestArpState();
}

Edit_Arp::~Edit_Arp()
{
    if (followedChannel >= 0)
        device.programBuffers().removeListener (followedChannel, this);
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
    else if (followedChannel >= 0 && device.programBuffers().channelOf (source) == followedChannel)
    {
        takeStoredRecord();
    }
}

void Edit_Arp::takeStoredRecord()
{
    if (followedChannel < 0)
        return;
    const auto announced = device.programBuffers().announcements (followedChannel)[arpRecordCode];
    if (announced == recordsSeen)
        return;
    recordsSeen = announced;
    panel.setArpData (device.programBuffers().storedRecord (followedChannel));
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
