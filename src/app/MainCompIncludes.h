/*
 * Gathers the headers shared by the main editor's sources and adds parkScreen, which puts a kept
 * screen out of sight without deleting it, so that its contents survive until it is shown again.
 */
#pragma once

// Everything the main editor's files reach: its surface, its screens and the engine.
#include "MainComp.h"

#include "AboutPanel.h"
#include "AppBar.h"
#include "AppFoot.h"
#include "ArrangementFile.h"
#include "DraxonAudioProcessor.h"
#include "PlayerFocusKeeper.h"
#include "../midi/MidiCntrState.h"
#include "../widgets/WindowSession.h"
#include "../model/BankClasses.h"
#include "../model/PopupLookAndFeel.h"
#include "../midi_dialogs/MIDI_Setup.h"
#include "../midi_dialogs/RecTrn.h"
#include "../midi_dialogs/WriteSnd.h"
#include "../library/Lib_Manager_Comp.h"
#include "../panels/ChMixerComp.h"
#include "../panels/VinfoPclass.h"
#include "../panels/kontrols.h"
#include "../program_editor/FxEditClass.h"
#include "../program_editor/Prg_Copy.h"
#include "../program_editor/ProgramEdit.h"
#include "../program_editor/ProgramVuxEdit.h"
#include "../selectors/AlgSelClass.h"
#include "../selectors/FxcSelClass.h"
#include "../selectors/KmpSelClass.h"
#include "../selectors/PatInSelClass.h"
#include "../selectors/PatShSelClass.h"
#include "../selectors/PatVlSelClass.h"
#include "../selectors/PrgSelClass.h"
#include "../selectors/SngSelClass.h"
#include "../selectors/StpSelClass.h"
#include "../selectors/iPrgSelClass.h"
#include "../setup_editor/SetupEdit.h"
#include "../setup_editor/Stp_Copy.h"
#include "../widgets/KeyBrd.h"
#include "../widgets/SmallWidgets.h"
#include "../widgets/i_Control.h"

// Hides a kept screen off the window at 50 x 50, remembering where it was.
template <typename Kept> void parkScreen (Kept& screen, juce::Point<int> at)
{
    // The bounds must be read before the move, or the parking place would be recorded as home.
    // openSetupEditor relies on this value when it puts the setup selector back. The screen's own
    // shown flag and the host's open flag are not touched here; callers change them themselves.
    screen.homeRectangle = screen.getBounds();
    screen.setVisible (false);
    screen.setBounds (at.x, at.y, 50, 50);
}
