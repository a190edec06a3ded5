# Every JUCE module the program uses, compiled once into one static library.
# Linking the module targets straight into several of our libraries would compile
# (and link) the same module sources more than once.

# The modules, and the settings that every copy of JUCE in the project shares (the desktop
# program's here, the plug-ins' and the plug-in host test's elsewhere).
set(ZERVA_JUCE_MODULES
  juce::juce_core
  juce::juce_events
  juce::juce_data_structures
  juce::juce_graphics
  juce::juce_gui_basics
  juce::juce_gui_extra
  juce::juce_audio_basics
  juce::juce_audio_devices
  juce::juce_audio_processors)
set(ZERVA_JUCE_COMMON_DEFINITIONS
  JUCE_WEB_BROWSER=0
  JUCE_USE_CURL=0
  JUCE_MODAL_LOOPS_PERMITTED=1
  JUCE_DISPLAY_SPLASH_SCREEN=0)

# What a target that compiles the modules itself (not through juce_add_*) must define.
set(ZERVA_JUCE_MODULE_DEFINITIONS
  JUCE_MODULE_AVAILABLE_juce_core=1
  JUCE_MODULE_AVAILABLE_juce_events=1
  JUCE_MODULE_AVAILABLE_juce_data_structures=1
  JUCE_MODULE_AVAILABLE_juce_graphics=1
  JUCE_MODULE_AVAILABLE_juce_gui_basics=1
  JUCE_MODULE_AVAILABLE_juce_gui_extra=1
  JUCE_MODULE_AVAILABLE_juce_audio_basics=1
  JUCE_MODULE_AVAILABLE_juce_audio_devices=1
  JUCE_MODULE_AVAILABLE_juce_audio_processors=1)

add_library(zerva_juce STATIC)

target_link_libraries(zerva_juce
  PRIVATE ${ZERVA_JUCE_MODULES}
  PUBLIC juce::juce_recommended_config_flags png jpeg z)

set(ZERVA_JUCE_DEFINITIONS
  JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
  JUCE_STANDALONE_APPLICATION=1
  ${ZERVA_JUCE_COMMON_DEFINITIONS}
  JUCE_PLUGINHOST_VST3=0
  JUCE_PLUGINHOST_LV2=0
  JUCE_PLUGINHOST_AU=0
  JUCE_PLUGINHOST_LADSPA=0
  JUCE_USE_FLAC=0
  JUCE_USE_OGGVORBIS=0
  JUCE_APPLICATION_NAME_STRING="Zerva Controller"
  JUCE_APPLICATION_VERSION_STRING="1.0.0"
  ${ZERVA_JUCE_MODULE_DEFINITIONS}
  $<IF:$<CONFIG:Debug>,DEBUG=1 _DEBUG=1,NDEBUG=1 _NDEBUG=1>)

target_compile_definitions(zerva_juce PUBLIC ${ZERVA_JUCE_DEFINITIONS})
get_target_property(_juce_module_includes juce::juce_core INTERFACE_INCLUDE_DIRECTORIES)
target_include_directories(zerva_juce SYSTEM PUBLIC ${_juce_module_includes})
set_target_properties(zerva_juce PROPERTIES POSITION_INDEPENDENT_CODE ON)

# Warnings for our own code (JUCE's sources keep their own settings).
add_library(zerva_warnings INTERFACE)
target_compile_options(zerva_warnings INTERFACE -Wall -Wextra -Wno-unused-parameter)
