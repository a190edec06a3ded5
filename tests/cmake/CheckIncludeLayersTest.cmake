# Runs the include layer check over small source trees built here, one per case, and fails
# unless each tree passes or fails as its case says. Run as a script:
#   cmake -DCHECK=<CheckIncludeLayers.cmake> -DWORK_DIR=<scratch folder> -P CheckIncludeLayersTest.cmake
cmake_minimum_required(VERSION 3.22)

set(failures "")

# A case: its name, what the check must say ("ok", or a pattern its error must match), then the
# tree as "file>included file" pairs (an included file written "@path" is included in angle
# brackets); a pair without an include makes the file alone.
function(layer_case name expected)
  set(root "${WORK_DIR}/${name}")
  file(REMOVE_RECURSE "${root}")
  foreach(pair IN LISTS ARGN)
    string(REPLACE ">" ";" parts "${pair}")
    list(GET parts 0 file)
    file(APPEND "${root}/${file}" "")
    list(LENGTH parts count)
    if(count GREATER 1)
      list(GET parts 1 included)
      if(included MATCHES "^@(.*)")
        file(APPEND "${root}/${file}" "#include <${CMAKE_MATCH_1}>\n")
      else()
        file(APPEND "${root}/${file}" "#include \"${included}\"\n")
      endif()
    endif()
  endforeach()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${root} -DSTAMP=${root}.stamp -P ${CHECK}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  if(expected STREQUAL "ok")
    if(NOT result EQUAL 0)
      list(APPEND failures "${name}: the check failed on a clean tree:\n${output}")
    endif()
  elseif(result EQUAL 0)
    list(APPEND failures "${name}: the check passed, expected an error matching '${expected}'")
  elseif(NOT output MATCHES "${expected}")
    list(APPEND failures "${name}: the error does not match '${expected}':\n${output}")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Downward includes, and a one-way include between two folders of one layer.
layer_case(clean_tree "ok"
  "format/Bytes.h"
  "model/Bank.h>../format/Bytes.h"
  "midi/Engine.h>../model/Bank.h"
  "midi/Engine.cpp>Engine.h"
  "widgets/Knob.h>../midi/Engine.h"
  "screen_parts/Panel.h>../widgets/Knob.h"
  "selectors/Selector.h>../screen_parts/Panel.h"
  "setup_editor/Editor.h>../selectors/Selector.h"
  "app/Main.cpp>../setup_editor/Editor.h")

# An include up a layer.
layer_case(upward_include "model/Bank.cpp: includes widgets/Knob.h, a higher layer \\(widgets\\)"
  "widgets/Knob.h"
  "model/Bank.cpp>../widgets/Knob.h")

# A project header named in angle brackets counts as one in quotes; a library's does not.
layer_case(angle_bracket_loop "layer 1 include each other: midi -> model -> midi"
  "midi/EventQueues.h>../model/Bank.h"
  "model/Bank.h>@vector"
  "model/Queue.cpp>@midi/EventQueues.h")

# Two folders of the core that include each other; either file alone would pass.
layer_case(two_folder_loop
  "layer 1 include each other: midi -> model -> midi\n *midi/Engine.h includes model/Bank.h\n *model/Bank.cpp includes midi/Mailbox.h"
  "model/Bank.h"
  "model/Bank.cpp>../midi/Mailbox.h"
  "midi/Mailbox.h"
  "midi/Engine.h>../model/Bank.h")

# Three screen folders round a loop, told from its first folder by name, each step with its file,
# and an include from the source root (as the tests write them) counts as well.
layer_case(three_folder_loop
  "layer 4 include each other: program_editor -> selectors -> setup_editor -> program_editor\n *program_editor/Copy.cpp includes selectors/Codes.h\n *selectors/Setups.h includes setup_editor/Zones.h\n *setup_editor/Edit.h includes program_editor/Arp.h"
  "selectors/Codes.h"
  "selectors/Setups.h>setup_editor/Zones.h"
  "setup_editor/Zones.h"
  "setup_editor/Edit.h>../program_editor/Arp.h"
  "program_editor/Arp.h"
  "program_editor/Copy.cpp>../selectors/Codes.h")

# A loop between two folders of different layers is an upward include, told as one.
layer_case(loop_across_layers "midi/Engine.h: includes widgets/Knob.h, a higher layer"
  "widgets/Knob.h>../midi/Engine.h"
  "midi/Engine.h>../widgets/Knob.h")

# A screen or a control that includes the engine's insides rather than the faces it is given;
# the application may.
layer_case(screen_includes_engine
  "selectors/Selector.cpp: includes model/QorClass.h, which screens reach only through EngineServices\n *widgets/Grid.h: includes midi/MidiCntrState.h"
  "model/QorClass.h"
  "midi/MidiCntrState.h>../model/QorClass.h"
  "selectors/Selector.cpp>../model/QorClass.h"
  "widgets/Grid.h>../midi/MidiCntrState.h")
layer_case(application_includes_engine "ok"
  "model/QorClass.h"
  "midi/MidiCntrState.h>../model/QorClass.h"
  "app/Session.cpp>../midi/MidiCntrState.h")

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "The include layer check passed every case")
