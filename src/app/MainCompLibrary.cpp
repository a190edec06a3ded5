#include "MainCompIncludes.h"

std::unique_ptr<Screen> MainComp::makeLibraryWindow()
{
    auto window = std::make_unique<Lib_Manager_Win>();
    auto content = std::make_unique<Lib_Manager_Comp> (audioProcessor, audioProcessor.getEngine());
    // Over the editor: in the application that is the main window's inside, without the
    // border around it, so the library's pages get the size they are drawn for.
    auto* top = getTopLevelComponent();
    window->open (std::move (content),
                  mainWindow != nullptr || top == nullptr ? getScreenBounds() : top->getScreenBounds());
    return window;
}

void MainComp::routeLibraryWindow (ControlEvent::Word word)
{
    // The window goes only after the button or tool that asked has returned: reports come on
    // a later message.
    if (ControlEvent::value (word) == Lib_Manager_Comp::closeRequest && screen<Lib_Manager_Win>() != nullptr)
        closeScreen (ScreenCode::library);
}
