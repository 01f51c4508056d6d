# How layers, programs and tests are declared.

# Every target is compiled in one of a few modes, and each mode precompiles its headers once.
function(queenfall_mode mode)
  cmake_parse_arguments(ARG "" "" "OPTIONS;HEADERS" ${ARGN})
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(mode_${mode} INTERFACE)
  target_compile_options(mode_${mode} INTERFACE ${ARG_OPTIONS})
  add_library(pch_${mode} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
  target_link_libraries(pch_${mode} PRIVATE mode_${mode})
  target_precompile_headers(pch_${mode} PRIVATE ${ARG_HEADERS})

  # ccache reads this checksum in place of hashing the 100 MB header again for every source.
  set(folder ${PROJECT_BINARY_DIR}/CMakeFiles/pch_${mode}.dir)
  set(header cmake_pch.hxx.gch)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(header cmake_pch.hxx.pch)
  endif()
  add_custom_command(OUTPUT ${folder}/${header}.sum DEPENDS ${folder}/${header}
                     COMMAND sha256sum ${header} > ${header}.sum WORKING_DIRECTORY ${folder})
  add_custom_target(pch_${mode}_sum DEPENDS ${folder}/${header}.sum)
  add_dependencies(pch_${mode}_sum pch_${mode})
endfunction()

function(queenfall_use_mode target mode)
  target_link_libraries(${target} PRIVATE mode_${mode})
  target_precompile_headers(${target} REUSE_FROM pch_${mode})
  add_dependencies(${target} pch_${mode}_sum)
endfunction()

# The sources under the given folders, without their programs' main.cpp.
function(queenfall_glob result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A layer is linked as objects, not as an archive, so that components and handlers which register
# themselves are kept although nothing refers to them. With QUEENFALL_SHARED_LAYERS each layer is a
# shared library instead, which keeps every object too, and is linked once rather than into every
# program. The test layers stay objects, because the test framework is a static library, and two
# copies of it in one process would each keep their own list of tests.
function(queenfall_layer name)
  cmake_parse_arguments(ARG "" "MODE;EXCLUDE" "FOLDERS;USES" ${ARGN})
  # The layers among what it uses, for `queenfall_link`.
  get_property(layers GLOBAL PROPERTY QUEENFALL_LAYERS)
  set(used_layers "")
  foreach(used ${ARG_USES})
    if(used IN_LIST layers)
      list(APPEND used_layers ${used})
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY QUEENFALL_LAYERS ${name})
  set_property(GLOBAL PROPERTY QUEENFALL_USES_${name} ${used_layers})
  queenfall_glob(sources ${ARG_FOLDERS})
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
  endif()
  set_property(GLOBAL APPEND PROPERTY QUEENFALL_BUILT_SOURCES ${sources})
  add_library(${name}_objects OBJECT ${sources})
  queenfall_use_mode(${name}_objects ${ARG_MODE})
  if(QUEENFALL_SHARED_LAYERS AND NOT ARG_MODE STREQUAL "test")
    add_library(${name} SHARED $<TARGET_OBJECTS:${name}_objects>)
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_link_libraries(${name} PUBLIC ${ARG_USES})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
    add_dependencies(${name} ${name}_objects)
    target_link_libraries(${name} INTERFACE ${ARG_USES})
  endif()
endfunction()

# Appends `layer` to the list `queenfall_ordered` after the layers that it uses, unless it is there.
function(queenfall_order_layer layer)
  if(layer IN_LIST queenfall_ordered)
    return()
  endif()
  get_property(uses GLOBAL PROPERTY QUEENFALL_USES_${layer})
  foreach(used ${uses})
    queenfall_order_layer(${used})
  endforeach()
  list(APPEND queenfall_ordered ${layer})
  set(queenfall_ordered ${queenfall_ordered} PARENT_SCOPE)
endfunction()

# Links a program to the given layers and libraries, and to every layer below them in order, each
# after the layers that it uses: core first, the client after the optimised layers under it. Of an
# inline function that several objects hold, the linker keeps the copy that it meets first, which
# then serves the whole program: so the optimised layers' copy of a string or JSON routine serves
# the client's unoptimised code too, where the client's own took its place in the optimised code.
# A program's own sources stay first, and static objects are made in the same order, a layer's
# after those of the layers that it uses.
function(queenfall_link target)
  get_property(layers GLOBAL PROPERTY QUEENFALL_LAYERS)
  set(queenfall_ordered "")
  set(others "")
  foreach(item ${ARGN})
    if(item IN_LIST layers)
      queenfall_order_layer(${item})
    else()
      list(APPEND others ${item})
    endif()
  endforeach()
  target_link_libraries(${target} PRIVATE ${queenfall_ordered} ${others})
endfunction()

function(queenfall_program name main)
  add_executable(${name} ${main})
  set_property(GLOBAL APPEND PROPERTY QUEENFALL_BUILT_SOURCES ${PROJECT_SOURCE_DIR}/${main})
  queenfall_use_mode(${name} plain)
  queenfall_link(${name} ${ARGN})
endfunction()

function(queenfall_test_program target label)
  cmake_parse_arguments(ARG "" "" "SOURCES;USES;NEEDS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  set_property(GLOBAL APPEND PROPERTY QUEENFALL_BUILT_SOURCES ${ARG_SOURCES})
  queenfall_use_mode(${target} test)
  queenfall_link(${target} test_support ${ARG_USES})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  if(ARG_NEEDS)
    add_dependencies(${target} ${ARG_NEEDS})
  endif()
  # A case is known by the name that its suite gives it, never by a dump of its parameter's bytes.
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES LABELS ${label} TIMEOUT 600)
endfunction()

# tests/<folder>/ becomes the program tests/<folder>_tests, with the ctest label <folder>.
function(queenfall_tests folder)
  queenfall_glob(sources tests/${folder})
  queenfall_test_program(${folder}_tests ${folder} SOURCES ${sources} ${ARGN})
endfunction()

# tests/journeys/<name>_journey.cpp becomes the program tests/<name>_journey, with the ctest label
# <name>. The harness's sources, listed here by their path from tests/journeys/, also in a folder
# under it, are shared by all of them. Any other source of the folder is refused: its tests would
# run in every journey program, and under no label of their own.
set(QUEENFALL_JOURNEY_HARNESS developer_controls.cpp journey.cpp partner.cpp)

function(queenfall_journeys)
  cmake_parse_arguments(ARG "" "" "USES;NEEDS" ${ARGN})
  queenfall_glob(sources tests/journeys)
  foreach(source ${sources})
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/tests/journeys
               OUTPUT_VARIABLE name)
    if(name IN_LIST QUEENFALL_JOURNEY_HARNESS)
      continue()
    endif()
    cmake_path(GET name FILENAME file)
    if(name MATCHES "_journey\\.cpp$")
      if(name MATCHES "/")
        message(FATAL_ERROR "tests/journeys/${name}: a journey lives in tests/journeys/ itself, as "
                            "tests/journeys/${file}; one in a folder under it is built by no "
                            "program.")
      endif()
      continue()
    endif()
    string(REGEX REPLACE "(_tests?|_journeys)?\\.cpp$" "_journey.cpp" renamed ${file})
    message(FATAL_ERROR "tests/journeys/${name}: a journey's name ends in _journey.cpp, as in "
                        "tests/journeys/${renamed}, which becomes a program and a label of its "
                        "own. A source that every journey shares goes, as ${name}, into "
                        "QUEENFALL_JOURNEY_HARNESS in cmake/Targets.cmake.")
  endforeach()
  queenfall_layer(journey_harness MODE test FOLDERS tests/journeys EXCLUDE "_journey.cpp$"
                  USES ${ARG_USES})
  file(GLOB journeys CONFIGURE_DEPENDS tests/journeys/*_journey.cpp)
  # A test's name is that of its screenshots' folder, build/screens/<Suite.Test>/, so two journeys'
  # tests of one name would both pass, and leave one set of screenshots. A test is most often added
  # to a journey that is there already, so an edit of one configures again.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${journeys})
  # The names are read as the compiler reads them: a declaration may wrap after any of its tokens,
  # as the formatter wraps a long one, and a parameterised test is named as a plain one.
  set(space "[ \t\r\n]*")
  set(declaration_pattern
      "(^|\n)TEST(_F|_P)?${space}\\(${space}[A-Za-z0-9_]+${space},${space}[A-Za-z0-9_]+${space}\\)")
  foreach(source ${journeys})
    file(READ ${source} text)
    string(REGEX MATCHALL "${declaration_pattern}" declared "${text}")
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE file)
    foreach(declaration ${declared})
      string(REGEX REPLACE
             "^\n?TEST(_F|_P)?${space}\\(${space}([A-Za-z0-9_]+)${space},${space}([A-Za-z0-9_]+).*"
             "\\2.\\3" test "${declaration}")
      # Its line: those before it, and its own.
      string(FIND "${text}" "${declaration}" at)
      string(SUBSTRING "${text}" 0 ${at} before)
      string(REGEX MATCHALL "\n" lines "${before}\n")
      list(LENGTH lines line)
      if(declaration MATCHES "^\n")
        math(EXPR line "${line} + 1")
      endif()
      # A parameterised test's folders are build/screens/<instantiation>/<Suite.Test>/<parameter>.
      set(folder "${test}")
      if(declaration MATCHES "TEST_P")
        set(folder "<instantiation>/${test}/<parameter>")
      endif()
      if(DEFINED journey_test_${test})
        if(journey_folder_${test} MATCHES "^<")
          set(folder "${journey_folder_${test}}")
        endif()
        message(FATAL_ERROR "${file}:${line}: ${test} is also a test of ${journey_test_${test}}, "
                            "and would leave its screenshots in the same build/screens/${folder}/: "
                            "give one of them a name of its own")
      endif()
      set(journey_test_${test} "${file}:${line}")
      set(journey_folder_${test} "${folder}")
    endforeach()
  endforeach()
  foreach(source ${journeys})
    cmake_path(GET source STEM target)
    string(REGEX REPLACE "_journey$" "" label ${target})
    queenfall_test_program(${target} ${label} SOURCES ${source} USES journey_harness
                           NEEDS ${ARG_NEEDS})
  endforeach()
endfunction()

# Names, at the end of the configure, a source that no program builds: one in a folder that no layer
# takes, a main.cpp that is no program's, or a folder of tests/ that no test program builds. A
# folder can be new since the last configure, so these globs re-run at every build, as the layers'
# do.
function(queenfall_refuse_unbuilt_sources)
  get_property(built GLOBAL PROPERTY QUEENFALL_BUILT_SOURCES)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
       ${PROJECT_SOURCE_DIR}/src/*.cpp)
  set(problems "")
  foreach(source ${sources})
    if(${PROJECT_SOURCE_DIR}/${source} IN_LIST built)
      continue()
    endif()
    if(source MATCHES "/main\\.cpp$")
      string(APPEND problems "\n  ${source}: a file named main.cpp is taken for a program's entry "
                             "and left out of its layer; give it a name of what it holds.")
    else()
      cmake_path(GET source PARENT_PATH folder)
      string(APPEND problems "\n  ${source}: no layer builds ${folder}/. Add the folder to a "
                             "layer's FOLDERS in CMakeLists.txt: a folder of the client goes into "
                             "the FOLDERS of queenfall_layer(client ...).")
    endif()
  endforeach()

  # tests/fuzz is built by scripts/fuzz, in its own preset.
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests
       ${PROJECT_SOURCE_DIR}/tests/*.cpp)
  set(unbuilt_folders "")
  foreach(test ${tests})
    string(REGEX MATCH "^[^/]+" folder ${test})
    if(${PROJECT_SOURCE_DIR}/tests/${test} IN_LIST built OR folder STREQUAL "fuzz"
       OR folder IN_LIST unbuilt_folders)
      continue()
    elseif(test STREQUAL folder)
      string(APPEND problems "\n  tests/${test}: a test goes into a folder of tests/, as the "
                             "layer that it tests has one; nothing builds a source in tests/ "
                             "itself.")
    else()
      list(APPEND unbuilt_folders ${folder})
      string(APPEND problems "\n  tests/${folder}/: no test program builds this folder, so its "
                             "tests never run. Add queenfall_tests(${folder} USES ...) beside the "
                             "others in the Tests part of CMakeLists.txt, which makes "
                             "build/tests/${folder}_tests and the label ${folder}.")
    endif()
  endforeach()
  if(problems)
    message(FATAL_ERROR "Sources that nothing builds:${problems}")
  endif()
endfunction()
