# Fails when a source file includes a header of a higher layer. Run as a script:
#   cmake -DSOURCE_DIR=<src> -DSTAMP=<file> -P CheckIncludeLayers.cmake
#
# The layers, lowest first. A folder may include its own layer and every layer below it.
#   0  format                         the byte formats: pure C++, no JUCE
#   1  model midi controlmap skin events   the core the processor embeds
#   2  widgets                        the image-drawn controls
#   3  the screens                    dialogs, selectors, editors, panels, library
#   4  app                            application, main window, processor
set(layer_format 0)
set(layer_model 1)
set(layer_midi 1)
set(layer_controlmap 1)
set(layer_skin 1)
set(layer_events 1)
set(layer_widgets 2)
set(layer_midi_dialogs 3)
set(layer_selectors 3)
set(layer_program_editor 3)
set(layer_setup_editor 3)
set(layer_panels 3)
set(layer_library 3)
set(layer_app 4)

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(violations "")
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" own_folder "${source}")
  if(NOT DEFINED layer_${own_folder})
    continue()
  endif()
  set(own_layer ${layer_${own_folder}})
  get_filename_component(source_dir "${SOURCE_DIR}/${source}" DIRECTORY)
  file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    if(line MATCHES "<juce_" AND own_layer EQUAL 0)
      list(APPEND violations "${source}: the byte formats include no JUCE (${line})")
      continue()
    endif()
    if(NOT line MATCHES "\"([^\"]+)\"")
      continue()
    endif()
    set(target "${CMAKE_MATCH_1}")
    # A quoted include is relative to the including file, else to the source root.
    get_filename_component(resolved "${source_dir}/${target}" ABSOLUTE)
    if(NOT EXISTS "${resolved}")
      get_filename_component(resolved "${SOURCE_DIR}/${target}" ABSOLUTE)
    endif()
    file(RELATIVE_PATH relative "${SOURCE_DIR}" "${resolved}")
    string(REGEX MATCH "^[^/]+" target_folder "${relative}")
    if(DEFINED layer_${target_folder} AND layer_${target_folder} GREATER own_layer)
      list(APPEND violations "${source}: includes ${relative}, a higher layer (${target_folder})")
    endif()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Includes must point down the layers:\n  ${text}")
endif()
file(WRITE "${STAMP}" "ok\n")
