# The processor as VST3 and LV2 plug-ins, built with the plug-in client of Debian's JUCE.
#
# The plug-ins need JUCE compiled with the plug-in client's settings (JucePlugin_* and
# JUCE_STANDALONE_APPLICATION=0), so the shared code target ZervaPlugin compiles the modules
# once more, once for both formats. Our own core and screens are not compiled again: the
# settings that differ change no JUCE header, and the core links ZervaPlugin's JUCE instead of
# the desktop one inside any target that sets ZERVA_PLUGIN_CLIENT (src/CMakeLists.txt).
#
# Nothing is copied into the user's plug-in folders; the bundles stay in the build tree:
#   <build>/src/ZervaPlugin_artefacts/<config>/VST3/Zerva Controller.vst3
#   <build>/src/ZervaPlugin_artefacts/<config>/LV2/Zerva Controller.lv2

# The LV2 bundle's description is written by a helper that loads the plug-in and so creates
# the processor, which reads and writes its folder under HOME. JUCE uses this target when it
# exists: JUCE's own helper program, plus a start-up hook that gives it a home in the build tree.
set(ZERVA_PLUGIN_HOME ${CMAKE_BINARY_DIR}/plugin-home)
get_target_property(_juce_client_path juce::juce_audio_plugin_client INTERFACE_JUCE_MODULE_PATH)
add_executable(juce_lv2_helper
  ${_juce_client_path}/juce_audio_plugin_client/LV2/juce_LV2TurtleDumpProgram.cpp
  ${CMAKE_SOURCE_DIR}/cmake/PluginHelperHome.cpp)
add_executable(juce::juce_lv2_helper ALIAS juce_lv2_helper)
target_compile_features(juce_lv2_helper PRIVATE cxx_std_17)
target_compile_definitions(juce_lv2_helper PRIVATE ZERVA_PLUGIN_HOME="${ZERVA_PLUGIN_HOME}")
target_link_libraries(juce_lv2_helper PRIVATE ${CMAKE_DL_LIBS} pthread)

juce_add_plugin(ZervaPlugin
  PRODUCT_NAME "Zerva Controller"
  PLUGIN_NAME "Zerva Controller"
  VERSION 1.0.0
  COMPANY_NAME "Draxon"
  PLUGIN_MANUFACTURER_CODE Drxn
  PLUGIN_CODE Zrva
  DESCRIPTION "Editor and librarian for the Zerva"
  FORMATS VST3 LV2
  LV2URI "http://draxon.invalid/plugins/zerva-controller"
  IS_SYNTH FALSE
  NEEDS_MIDI_INPUT TRUE
  NEEDS_MIDI_OUTPUT TRUE
  IS_MIDI_EFFECT FALSE
  EDITOR_WANTS_KEYBOARD_FOCUS TRUE
  VST3_CATEGORIES Fx Tools
  COPY_PLUGIN_AFTER_BUILD FALSE)

target_link_libraries(ZervaPlugin
  PRIVATE ${ZERVA_JUCE_MODULES}
  PUBLIC juce::juce_recommended_config_flags png jpeg z)
target_compile_definitions(ZervaPlugin
  PUBLIC ${ZERVA_JUCE_COMMON_DEFINITIONS} JUCE_VST3_CAN_REPLACE_VST2=0 JUCE_USE_FLAC=0 JUCE_USE_OGGVORBIS=0)

foreach(format IN ITEMS VST3 LV2)
  set_target_properties(ZervaPlugin_${format} PROPERTIES ZERVA_PLUGIN_CLIENT ON)
  target_link_libraries(ZervaPlugin_${format} PRIVATE zerva_ui)
endforeach()
add_dependencies(ZervaPlugin_LV2 juce_lv2_helper)

# The client's own settings header gives the LV2 URI a default before it reads the one configured
# above, so the URI must come in as a definition.
get_target_property(_zerva_lv2_uri ZervaPlugin JUCE_LV2URI)
target_compile_definitions(ZervaPlugin_LV2 PRIVATE JucePlugin_LV2URI="${_zerva_lv2_uri}")

