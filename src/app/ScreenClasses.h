/*
 * Maps a screen's class to its integer code at compile time, so that code naming a type gets the
 * key of the ScreenHost table without an instance to ask. The general template is declared without
 * a body: a class that has no row here stops the build instead of giving a wrong code at run time.
 * A row must agree with the class's getScreenCode(), which ScreenHost::make asserts against the
 * code it was asked for.
 */
#pragma once

#include "../events/ScreenCode.h"

// Names are enough here, since each class serves just as a template argument. Code that casts to a
// screen, as ScreenHost::find<T> does, still needs the full definition.
class Lib_Manager_Win;
class ChMixerComp;
class AboutPanel;
class MIDI_Setup;
class RecTrn;
class WriteSnd;
class iPrgSelClass;
class PrgSelClass;
class StpSelClass;
class kontrols;
class SetupEdit;
class ProgramEdit;
class FxcSelClass;
class FxEditClass;
class KmpSelClass;
class SngSelClass;
class AlgSelClass;
class PatInSelClass;
class PatShSelClass;
class PatVlSelClass;
class VinfoPclass;
class Stp_Copy;
class Prg_Copy;
class ProgramVuxEdit;
class i_Control;

// The screen code the main editor's host keeps each screen class under: the one table from a
// screen's class to its code, so that `MainComp::screen<T>()` needs no getter per screen.
template <typename ScreenClass> struct ScreenCodeOf;

// clang-format off
template <> struct ScreenCodeOf<Lib_Manager_Win> { static constexpr int code = ScreenCode::library; };
template <> struct ScreenCodeOf<ChMixerComp> { static constexpr int code = ScreenCode::mixer; };
template <> struct ScreenCodeOf<AboutPanel> { static constexpr int code = ScreenCode::about; };
template <> struct ScreenCodeOf<MIDI_Setup> { static constexpr int code = ScreenCode::midiSetup; };
template <> struct ScreenCodeOf<RecTrn> { static constexpr int code = ScreenCode::receiveWindow; };
template <> struct ScreenCodeOf<WriteSnd> { static constexpr int code = ScreenCode::writeDialog; };
template <> struct ScreenCodeOf<iPrgSelClass> { static constexpr int code = ScreenCode::programSelector; };
// One letter parts this class from the one above, yet the codes differ: programWindow here,
// programSelector there. A swap would still compile; a cast to the wrong class then gives null in
// ScreenHost::find<T> and throws std::bad_cast in make<T>.
template <> struct ScreenCodeOf<PrgSelClass> { static constexpr int code = ScreenCode::programWindow; };
template <> struct ScreenCodeOf<StpSelClass> { static constexpr int code = ScreenCode::setupSelector; };
template <> struct ScreenCodeOf<kontrols> { static constexpr int code = ScreenCode::controllers; };
template <> struct ScreenCodeOf<SetupEdit> { static constexpr int code = ScreenCode::setupEditor; };
template <> struct ScreenCodeOf<ProgramEdit> { static constexpr int code = ScreenCode::programEditor; };
template <> struct ScreenCodeOf<FxcSelClass> { static constexpr int code = ScreenCode::fxChains; };
template <> struct ScreenCodeOf<FxEditClass> { static constexpr int code = ScreenCode::fxEditPopup; };
template <> struct ScreenCodeOf<KmpSelClass> { static constexpr int code = ScreenCode::keyMaps; };
template <> struct ScreenCodeOf<SngSelClass> { static constexpr int code = ScreenCode::songs; };
template <> struct ScreenCodeOf<AlgSelClass> { static constexpr int code = ScreenCode::algorithms; };
template <> struct ScreenCodeOf<PatInSelClass> { static constexpr int code = ScreenCode::intonationTables; };
template <> struct ScreenCodeOf<PatShSelClass> { static constexpr int code = ScreenCode::shiftPatterns; };
template <> struct ScreenCodeOf<PatVlSelClass> { static constexpr int code = ScreenCode::velocityPatterns; };
template <> struct ScreenCodeOf<VinfoPclass> { static constexpr int code = ScreenCode::vptViewer; };
template <> struct ScreenCodeOf<Stp_Copy> { static constexpr int code = ScreenCode::zoneCopy; };
template <> struct ScreenCodeOf<Prg_Copy> { static constexpr int code = ScreenCode::layerCopy; };
// Specialisations match the exact class: even a class derived from ProgramEdit would need a row of
// its own.
template <> struct ScreenCodeOf<ProgramVuxEdit> { static constexpr int code = ScreenCode::organProgramEditor; };
template <> struct ScreenCodeOf<i_Control> { static constexpr int code = ScreenCode::valueEntry; };
// clang-format on
