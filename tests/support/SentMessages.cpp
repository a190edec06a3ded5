/*
 * Empties the instrument's log, runs send, then pumps until the marker note-off 8F7F00 is the last
 * entry or five seconds pass, and returns the rest.
 */
#include "SentMessages.h"

#include "TempHome.h"

juce::String sentDuring (SimulatedZerva& zerva, MidiCntrState& engine, const std::function<void()>& send)
{
    zerva.clearReceived();
    send();
    engine.sendNoteOff (16, 127);
    pumpUntil ([&] { return !zerva.received().empty() && hexOf (zerva.received().back()) == "8F7F00"; }, 5000);
    juce::StringArray sent;
    for (const auto& m : zerva.received())
        sent.add (hexOf (m));
    sent.removeString ("8F7F00");
    return sent.joinIntoString (" ");
}
