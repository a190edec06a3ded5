#pragma once

#include <gtest/gtest.h>

#include "app/AboutPanel.h"
#include "app/AppBar.h"
#include "app/AppFoot.h"
#include "app/DraxonAudioProcessor.h"
#include "app/MainComp.h"
#include "midi/MidiCntrState.h"
#include "midi/MidiEngineFixture.h"
#include "support/PumpMessages.h"
#include "skin/ZervaLookAndFeel.h"
#include "support/LoopbackMidi.h"
#include "support/SimulatedZerva.h"
#include "support/TempHome.h"
#include "widgets/MouseDriver.h"

// A processor on the loopback devices, with the simulated instrument behind "Zerva USB MIDI",
// and its main editor built headless. The start-up about panel is made or skipped at will.
class MainCompFixture : public ::testing::Test
{
protected:
    void SetUp() override { juce::LookAndFeel::setDefaultLookAndFeel (&look); }

    void TearDown() override
    {
        editor = nullptr;
        processor = nullptr;
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    }

    MidiCntrState& engine() { return processor->getEngine(); }
    WindowSession& windowSession() { return processor->getWindowSession(); }

    // The processor alone, its ports on the simulated instrument when asked.
    DraxonAudioProcessor& makeProcessor (bool connected = true)
    {
        processor = std::make_unique<DraxonAudioProcessor>();
        if (connected)
        {
            auto& e = engine();
            auto& ports = *e.getPortHolder();
            e.selectOutputPort (ports.currentDeviceNames (false).indexOf ("Zerva USB MIDI") + 1);
            e.selectInputPort (ports.currentDeviceNames (true).indexOf ("Zerva USB MIDI") + 1);
        }
        return *processor;
    }

    // The editor; without the about panel it is as a second editor of the processor would be.
    MainComp& makeEditor (bool withAboutPanel = false, bool connected = true,
                          MainComp::Role role = MainComp::Role::application)
    {
        if (processor == nullptr)
            makeProcessor (connected);
        windowSession().aboutShown = !withAboutPanel;
        editor = std::make_unique<MainComp> (*processor, role);
        editor->setBounds (0, 0, 1024, 768);
        return *editor;
    }

    // Runs the queued messages: change messages, the drain, posted deletions.
    static void settle (int ms = 20) { pumpMessagesFor (ms); }

    // Runs the message loop until the drain has emptied both queues.
    void drain()
    {
        pumpUntil ([this] { return engine().midiEventQueue.size() == 0 && engine().rowEventQueue.size() == 0; }, 2000);
        settle();
    }

    void pressTab (int role)
    {
        MouseDriver::press (editor->getAppBar().tab (role), 5, 5);
        settle();
    }

    juce::String sentAfter (const std::function<void()>& send) { return sentWhile (zerva, engine(), send); }

    juce::Image paintEditor()
    {
        juce::Image image (juce::Image::ARGB, editor->getWidth(), editor->getHeight(), true);
        juce::Graphics g (image);
        editor->paintEntireComponent (g, false);
        return image;
    }

    ZervaLookAndFeel look;
    TempHome home;
    LoopbackMidiBackend devices;
    MidiDeviceBackend::ScopedOverride useDevices{ devices };
    SimulatedZerva zerva{ devices };
    std::unique_ptr<DraxonAudioProcessor> processor;
    std::unique_ptr<MainComp> editor;
};
