# The MinGW run-time DLLs that our DLLs and executables need, so that a folder runs as it is on Windows.
# C++ objects and exceptions cross the boundaries of our DLLs, so the run-time is shared, not static.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE _stdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
  set(_gcc_name libgcc_s_dw2-1.dll)
else()
  set(_gcc_name libgcc_s_seh-1.dll)
endif()
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${_gcc_name}
                OUTPUT_VARIABLE _gcc OUTPUT_STRIP_TRAILING_WHITESPACE)
find_file(_winpthread libwinpthread-1.dll PATHS /usr/${DAX_TRIPLE}/lib NO_DEFAULT_PATH REQUIRED)
set(DAX_RUNTIME_DLLS ${_stdcxx} ${_gcc} ${_winpthread} CACHE INTERNAL "MinGW run-time DLLs")

# Copies the run-time DLLs, and our own DLLs, next to TARGET's output in FOLDER after each build.
function(dax_copy_runtime target folder)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${DAX_RUNTIME_DLLS} ${folder}
    VERBATIM)
endfunction()
