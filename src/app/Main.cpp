/*
 * Gives the program its entry point, which runs OskelEditorApplication through JUCE.
 */
#include "OskelEditorApplication.h"

START_JUCE_APPLICATION (OskelEditorApplication)
