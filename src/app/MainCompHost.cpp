/*
 * Fills the host with one factory per screen code and takes finished screens out of it again. A
 * factory builds its screen from the engine, the session's history and the fields of ScreenArgs it
 * needs, puts it among the editor's children and returns it as a Screen pointer, so the host owns
 * it while the component tree only refers to it. retireScreen runs the other way: out of the host,
 * out of the children, then into retiredScreens until a later message deletes it.
 */
#include "MainCompIncludes.h"

namespace
{
    // A screen made hidden (or shown at once) among the editor's children.
    template <typename T>
    std::unique_ptr<Screen> child (juce::Component& parent, std::unique_ptr<T> screen, bool visible)
    {
        // The parent keeps a plain pointer and does not own its child, so the returned unique_ptr
        // alone decides how long the screen lives.
        visible ? parent.addAndMakeVisible (*screen) : parent.addChildComponent (*screen);
        return screen;
    }
} // namespace

// Every factory keeps the engine pointer and most keep a reference to the session's history, so
// both must outlive the host's table.
void MainComp::buildScreenTable()
{
    auto* engine = &audioProcessor.getEngine();
    auto& history = getSession().screens;
    // Every screen the host makes reports to the editor.
    host.setListener (this);

    // Made hidden or shown among the editor's children.
    auto told = [this] (auto screen, bool visible) { return child (*this, std::move (screen), visible); };
    // A browser lists one store of the model and waits at its own place while closed.
    auto browser = [this, engine, &history, told] (int code, ObjStore& store, int typeCode, bool withButtons,
                                                   juce::Point<int> parking)
    {
        // history and store are references already, so capturing them by reference ties the
        // factory to the session's and the model's objects, not to locals of this call. The rest,
        // told included, is copied because those locals are gone when the factory runs.
        host.add (code,
                  [=, &history, &store] (const ScreenArgs&) -> std::unique_ptr<Screen>
                  {
                      std::unique_ptr<ObjectBrowser> made;
                      // A browser code without a case of its own falls to the default and gets the
                      // velocity pattern browser, so a new browser needs its case here as well as
                      // its line below.
                      switch (code)
                      {
                          case ScreenCode::songs: made = std::make_unique<SngSelClass> (engine, history); break;
                          case ScreenCode::algorithms: made = std::make_unique<AlgSelClass> (engine, history); break;
                          case ScreenCode::keyMaps: made = std::make_unique<KmpSelClass> (engine, history); break;
                          case ScreenCode::intonationTables:
                              made = std::make_unique<PatInSelClass> (engine, history);
                              break;
                          case ScreenCode::shiftPatterns:
                              made = std::make_unique<PatShSelClass> (engine, history);
                              break;
                          default: made = std::make_unique<PatVlSelClass> (engine, history); break;
                      }
                      // Set before the browser becomes a visible child, so whatever it does on
                      // being shown finds its store, type and parking place.
                      made->hosting = { &store, typeCode, withButtons, parking };
                      return told (std::move (made), true);
                  });
    };
    auto& model = engine->qor;

    // The order is the order the screens hear the engine's news and are deleted in.
    host.add (ScreenCode::mixer, [=, &history] (const ScreenArgs&)
              { return told (std::make_unique<ChMixerComp> (engine, &history), false); });
    host.add (ScreenCode::controllers,
              [=, &history] (const ScreenArgs&) { return told (std::make_unique<kontrols> (engine, &history), true); });
    host.add (ScreenCode::setupSelector,
              [this, engine] (const ScreenArgs&)
              {
                  auto selector = std::make_unique<StpSelClass> (engine);
                  return child (*this, std::move (selector), false);
              });
    // The last argument is the waiting place: both coordinates lie thousands of pixels left of and
    // above the window. Songs and key maps share one. The flag before it is false for the
    // algorithms alone.
    browser (ScreenCode::songs, model.songs.store, SelectorTypeCode::songs, true, { -3300, -3000 });
    browser (ScreenCode::algorithms, model.algorithms.store, SelectorTypeCode::algorithms, false, { -3100, -3000 });
    host.add (ScreenCode::fxChains, [=, &history] (const ScreenArgs&)
              { return told (std::make_unique<FxcSelClass> (engine, history), true); });
    browser (ScreenCode::keyMaps, model.keyMaps.store, SelectorTypeCode::keyMaps, true, { -3300, -3000 });
    browser (ScreenCode::intonationTables, model.intonationTables.store, SelectorTypeCode::intonationTables, true,
             { -3400, -3000 });
    browser (ScreenCode::shiftPatterns, model.shiftPatterns.store, SelectorTypeCode::shiftPatterns, true,
             { -3900, -3000 });
    browser (ScreenCode::velocityPatterns, model.velocityPatterns.store, SelectorTypeCode::velocityPatterns, true,
             { -3500, -3000 });
    host.add (ScreenCode::midiSetup,
              [this] (const ScreenArgs&)
              {
                  auto panel = std::make_unique<MIDI_Setup>();
                  // The panel keeps a pointer to the editor as its source of ports, so the editor
                  // has to outlive it.
                  panel->portSource = this;
                  return child (*this, std::move (panel), false);
              });
    host.add (ScreenCode::about,
              [=] (const ScreenArgs& a) { return told (std::make_unique<AboutPanel> (engine, a.number), false); });
    // The mode is the command of the MIDI setup panel that led here, as midiSetupCommand passes it
    // on.
    host.add (ScreenCode::receiveWindow,
              [=] (const ScreenArgs& a) { return told (std::make_unique<RecTrn> (*engine, a.mode), false); });
    // The fields mean type, channel and number here. The kind that routeEditorEvent sends along as
    // mode is not read by this factory.
    host.add (ScreenCode::writeDialog, [=] (const ScreenArgs& a)
              { return told (std::make_unique<WriteSnd> (*engine, a.type, a.channel, a.number), false); });
    host.add (ScreenCode::vptViewer,
              [=] (const ScreenArgs&) { return told (std::make_unique<VinfoPclass> (engine), false); });
    host.add (ScreenCode::programSelector,
              [this, engine, &history] (const ScreenArgs&)
              {
                  auto selector = std::make_unique<iPrgSelClass> (engine, &history);
                  return child (*this, std::move (selector), false);
              });
    host.add (ScreenCode::setupEditor,
              [=, &history] (const ScreenArgs&) { return told (std::make_unique<SetupEdit> (engine, history), true); });
    host.add (ScreenCode::programEditor, [=, &history] (const ScreenArgs&)
              { return told (std::make_unique<ProgramEdit> (engine, history), false); });
    host.add (ScreenCode::organProgramEditor, [=, &history] (const ScreenArgs&)
              { return told (std::make_unique<ProgramVuxEdit> (engine, history), false); });
    host.add (ScreenCode::valueEntry,
              [=] (const ScreenArgs&) { return told (std::make_unique<i_Control> (engine), false); });
    host.add (ScreenCode::programWindow,
              [this, engine, &history] (const ScreenArgs&) -> std::unique_ptr<Screen>
              {
                  auto window = std::make_unique<PrgSelClass> (engine, &history);
                  // Behind every other child: the selector and the mixer band come to its front.
                  addChildComponent (*window, -1);
                  window->attachListPanel (std::make_unique<ProgPanel> (engine, history));
                  return window;
              });
    // The number is the zone, which routeEditorEvent takes from the channel field of the setup
    // editor's word.
    host.add (ScreenCode::zoneCopy,
              [=] (const ScreenArgs& a) { return told (std::make_unique<Stp_Copy> (engine, a.number), true); });
    host.add (ScreenCode::layerCopy, [=] (const ScreenArgs& a)
              { return told (std::make_unique<Prg_Copy> (engine, a.channel, a.number), true); });
    host.add (ScreenCode::fxEditPopup,
              [=] (const ScreenArgs&) { return told (std::make_unique<FxEditClass> (engine), true); });
    // The one screen that does not join the editor's children: makeLibraryWindow opens it at
    // screen coordinates.
    host.add (ScreenCode::library, [this] (const ScreenArgs&) { return makeLibraryWindow(); });
}

// Removes a screen for good, but deletes it only on a later message. The call can come from inside
// the screen's own button press or report, and deleting it there would let that code return into a
// freed object.
void MainComp::retireScreen (int screenCode)
{
    // Ownership passes to this method. Null means the host holds no such screen, and nothing is
    // left to do.
    auto retired = host.take (screenCode);
    if (retired == nullptr)
        return;
    // A Screen pointer gives no access to the component side, hence the cast. For the library
    // window, which is no child, the removal finds nothing and changes nothing.
    if (auto* component = dynamic_cast<juce::Component*> (retired.get()))
    {
        component->setVisible (false);
        removeChildComponent (component);
    }
    retiredScreens.push_back (std::move (retired));
    // Each retirement posts a call, and the first to run deletes all that has gathered; later ones
    // find the vector empty. The SafePointer covers an editor closed before the message arrives,
    // whose vector went with it.
    juce::MessageManager::callAsync (
        [safe = juce::Component::SafePointer<MainComp> (this)]
        {
            if (safe != nullptr)
                safe->retiredScreens.clear();
        });
}
