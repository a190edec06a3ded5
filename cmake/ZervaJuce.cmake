# Every JUCE module the program uses, compiled once into static libraries.
# Linking the module targets straight into several of our libraries would compile
# (and link) the same module sources more than once.
# zerva_juce holds the modules the core needs; zerva_juce_app adds the audio processor module,
# which only the application uses, so the builds of the core alone (ThreadSanitizer, fuzzing)
# do not compile it.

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
  JUCE_MODAL_LOOPS_PERMITTED=0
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

set(ZERVA_JUCE_CORE_MODULES ${ZERVA_JUCE_MODULES})
list(REMOVE_ITEM ZERVA_JUCE_CORE_MODULES juce::juce_audio_processors)
target_link_libraries(zerva_juce
  PRIVATE ${ZERVA_JUCE_CORE_MODULES}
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

# The module's own sources only: linking juce::juce_audio_processors would compile the modules
# it depends on a second time.
add_library(zerva_juce_app STATIC)
get_target_property(_juce_processor_sources juce::juce_audio_processors INTERFACE_SOURCES)
get_target_property(_juce_processor_definitions juce::juce_audio_processors INTERFACE_COMPILE_DEFINITIONS)
get_target_property(_juce_core_definitions juce::juce_core INTERFACE_COMPILE_DEFINITIONS)
target_sources(zerva_juce_app PRIVATE ${_juce_processor_sources})
target_compile_definitions(zerva_juce_app PRIVATE ${_juce_core_definitions} ${_juce_processor_definitions})
target_link_libraries(zerva_juce_app
  PRIVATE juce::juce_vst3_headers juce::juce_lilv_headers juce::juce_ara_headers
  PUBLIC zerva_juce)
set_target_properties(zerva_juce_app PROPERTIES POSITION_INDEPENDENT_CODE ON)

# Warnings for our own code, as errors. JUCE's sources keep their own settings, and its headers
# come in as system headers (zerva_juce's include directory), so they stay quiet.
add_library(zerva_warnings INTERFACE)
target_compile_options(zerva_warnings INTERFACE -Wall -Wextra -Wshadow -Werror)

# JUCE's GIF reader (in juce_graphics) reads two bytes in front of its buffer while it decodes
# the dragging-hand cursor that the caption bar and the footer show; the array bounds check
# would end every sanitized run that moves the mouse over them. The other checks stay on.
if(ZERVA_SANITIZE MATCHES "undefined")
  get_target_property(_juce_graphics_sources juce::juce_graphics INTERFACE_SOURCES)
  set_source_files_properties(${_juce_graphics_sources} PROPERTIES COMPILE_OPTIONS -fno-sanitize=bounds)
endif()
