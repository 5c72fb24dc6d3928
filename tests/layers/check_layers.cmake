# Fails when a source file reaches a layer its own may not use: src/core includes no widget or Gui header, no
# window of src/ui and no implementation of an outside piece (only the interfaces in core/platform); src/platform
# includes no window of src/ui; src/ui includes no implementation of an outside piece (main.cpp wires those in).
# Run as: cmake -DSOURCE_ROOT=<folder holding src/> -P check_layers.cmake
if(NOT SOURCE_ROOT)
  message(FATAL_ERROR "SOURCE_ROOT is not set")
endif()

set(found "")
function(check_folder folder pattern what)
  file(GLOB_RECURSE files ${SOURCE_ROOT}/src/${folder}/*.h ${SOURCE_ROOT}/src/${folder}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*${pattern}")
    foreach(line ${lines})
      file(RELATIVE_PATH shown ${SOURCE_ROOT} ${file})
      string(STRIP "${line}" line)
      list(APPEND found "${shown}: ${line} (${what})")
    endforeach()
  endforeach()
  set(found "${found}" PARENT_SCOPE)
endfunction()

check_folder(core "<QtWidgets[/>]" "widgets in the core")
check_folder(core "<QtGui[/>]" "Gui in the core")
check_folder(core "\"ui/" "a window in the core")
check_folder(core "\"platform/" "an outside piece's implementation in the core")
check_folder(platform "\"ui/" "a window in an outside piece")
check_folder(ui "\"platform/" "an outside piece's implementation in a window")

if(found)
  list(JOIN found "\n" text)
  message(FATAL_ERROR "Includes across the layers:\n${text}")
endif()
