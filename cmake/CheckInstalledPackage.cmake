# Installs the build at BUILD_DIR into a fresh prefix under WORK_DIR, then configures and builds
# the host in HOST_SOURCE against that prefix alone with TOOLCHAIN, and runs it with WINE; then
# builds the example editor in EXAMPLE_SOURCE the same way. Fails on the first step that fails.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DHOST_SOURCE=... -DEXAMPLE_SOURCE=... -DTOOLCHAIN=...
#         -DWINE=... -P this
foreach(_var BUILD_DIR WORK_DIR HOST_SOURCE EXAMPLE_SOURCE TOOLCHAIN WINE)
  if(NOT ${_var})
    message(FATAL_ERROR "${_var} is not set")
  endif()
endforeach()

function(step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed (${result}):\n${out}")
  endif()
  message(STATUS "${what}: done")
  set(step_output "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
step("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
# The cross toolchain searches only below its own root, so the package's folder is named as a
# host's author names it. The host sees nothing of the build tree.
step("configure the host" ${CMAKE_COMMAND} -S ${HOST_SOURCE} -B ${WORK_DIR}/host -G Ninja
     -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DCMAKE_BUILD_TYPE=Release -DDaxBase_DIR=${prefix}/lib/cmake/DaxBase)
step("build the host" ${CMAKE_COMMAND} --build ${WORK_DIR}/host)
execute_process(COMMAND ${WINE} ${WORK_DIR}/host/host.exe WORKING_DIRECTORY ${WORK_DIR}/host
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the host failed (${result}): ${out}\n${err}")
endif()
message(STATUS "the host printed: ${out}")

step("configure the example" ${CMAKE_COMMAND} -S ${EXAMPLE_SOURCE} -B ${WORK_DIR}/example -G Ninja
     -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DCMAKE_BUILD_TYPE=Release -DDaxBase_DIR=${prefix}/lib/cmake/DaxBase)
step("build the example" ${CMAKE_COMMAND} --build ${WORK_DIR}/example)
