# Run by `cmake --install`: copies DaxBase.h and every header of the source tree that it reaches
# into <prefix>/include/DaxBase, keeping their folders. The MFC layer's headers are installed
# apart, so they are only searched here, not copied.
execute_process(
  COMMAND ${DAX_COMPILER} -x c++ -std=c++20 -DUNICODE -D_UNICODE -MM -MF - -I ${DAX_SOURCE_DIR} -I ${DAX_MFC_INCLUDE}
          ${DAX_SOURCE_DIR}/DaxBase.h
  OUTPUT_VARIABLE _deps RESULT_VARIABLE _result ERROR_VARIABLE _error)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "cannot list the headers that DaxBase.h includes:\n${_error}")
endif()
string(REPLACE "\\\n" " " _deps "${_deps}")
string(REGEX REPLACE "^[^:]*:" "" _deps "${_deps}")
separate_arguments(_deps UNIX_COMMAND "${_deps}")
# file(INSTALL) adds DESTDIR by itself.
set(_prefix "${CMAKE_INSTALL_PREFIX}/include/DaxBase")
foreach(_header ${_deps})
  get_filename_component(_header ${_header} ABSOLUTE BASE_DIR ${DAX_SOURCE_DIR})
  file(RELATIVE_PATH _relative ${DAX_SOURCE_DIR} ${_header})
  if(_relative MATCHES "^\\.\\." OR _header MATCHES "^${DAX_MFC_INCLUDE}/")
    continue()
  endif()
  get_filename_component(_folder ${_relative} DIRECTORY)
  file(INSTALL ${_header} DESTINATION ${_prefix}/${_folder})
endforeach()
