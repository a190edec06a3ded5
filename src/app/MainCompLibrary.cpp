#include "MainCompIncludes.h"

std::unique_ptr<Screen> MainComp::makeLibraryWindow()
{
    auto window = std::make_unique<Lib_Manager_Win>();
    auto content = std::make_unique<Lib_Manager_Comp> (audioProcessor, audioProcessor.getEngine());
    content->addChangeListener (this);
    // Over the editor: in the application that is the main window's inside, without the
    // border around it, so the library's pages get the size they are drawn for.
    auto* top = getTopLevelComponent();
    window->open (std::move (content),
                  mainWindow != nullptr || top == nullptr ? getScreenBounds() : top->getScreenBounds());
    return window;
}

Lib_Manager_Win* MainComp::getLibraryWindow() noexcept { return host.find<Lib_Manager_Win> (ScreenCode::library); }

void MainComp::routeLibraryWindow()
{
    // The window goes only after the button or tool that asked has returned: this runs on the
    // change message, later on the message thread.
    if (auto* window = getLibraryWindow(); window != nullptr && window->getContent() != nullptr &&
                                           window->getContent()->eventCode == Lib_Manager_Comp::closeRequest)
        closeScreen (ScreenCode::library);
}
