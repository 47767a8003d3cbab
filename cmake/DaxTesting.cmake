# GoogleTest cross-builds from the Debian package's sources.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

set(DAX_TEST_ROOT ${CMAKE_BINARY_DIR}/tests)
set_property(GLOBAL PROPERTY DAX_TEST_MANIFEST "")

# dax_add_test(NAME LABEL folder SOURCES ... [LIBS ...])
# Each suite gets a folder of its own with the DLLs beside it: the library keeps its files
# (config, Log, lang, Autosave) beside the executable, so suites cannot disturb each other.
function(dax_add_test name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LIBS" ${ARGN})
  set(dir ${DAX_TEST_ROOT}/${name})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE dax_test_support DaxBase DaxMfc GTest::gtest GTest::gmock dax_options ${T_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${dir})
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DDEST=${dir}
            "-DFILES=$<TARGET_FILE:DaxBase>;$<TARGET_FILE:DaxMfc>;${DAX_RUNTIME_DLLS}"
            -P ${CMAKE_SOURCE_DIR}/cmake/LinkFiles.cmake
    VERBATIM)
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${dir})
  # Suites share one display: a window of one suite must never become the foreground window, or
  # the owner of a message box, of another. So they take turns.
  set_tests_properties(${name} PROPERTIES LABELS ${T_LABEL} TIMEOUT 600 RESOURCE_LOCK desktop)
  set_property(GLOBAL APPEND PROPERTY DAX_TEST_MANIFEST "${T_LABEL} ${name} ${name} *")
endfunction()

# dax_add_test_run(NAME SUITE LABEL folder FILTER gtest-filter ENV VAR=value ...)
# One more start of an existing suite, with its own environment: for what a process takes from
# the environment it was started with (Wine's system code page follows the Unix locale).
function(dax_add_test_run name suite)
  cmake_parse_arguments(R "" "LABEL;FILTER" "ENV" ${ARGN})
  add_test(NAME ${name} COMMAND ${suite} --gtest_filter=${R_FILTER} WORKING_DIRECTORY ${DAX_TEST_ROOT}/${suite})
  set_tests_properties(${name} PROPERTIES LABELS ${R_LABEL} TIMEOUT 600 RESOURCE_LOCK desktop
                                           ENVIRONMENT "${R_ENV}")
  list(JOIN R_ENV " " env)
  set_property(GLOBAL APPEND PROPERTY DAX_TEST_MANIFEST "${R_LABEL} ${name} ${suite} ${R_FILTER} ${env}")
endfunction()

# The list of suites, for running them where there is no CTest (the emulated 32-bit machine):
# one line each of "label name suite gtest-filter [VAR=value ...]".
function(dax_write_test_manifest)
  get_property(entries GLOBAL PROPERTY DAX_TEST_MANIFEST)
  list(JOIN entries "\n" text)
  file(WRITE ${DAX_TEST_ROOT}/manifest.txt "${text}\n")
endfunction()
