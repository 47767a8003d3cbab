# What `cmake --install` gives a host's author, under the prefix:
#   include/DaxBase/       DaxBase.h and every library header it reaches, in their folders
#   include/DaxBase/mfc/   the MFC layer's headers
#   bin/                   DaxBase.dll, DaxMfc.dll and the MinGW run-time DLLs they need
#   lib/                   the import libraries and the host's WinMain (libDaxMfcEntry.a)
#   lib/cmake/DaxBase/     the package: find_package(DaxBase CONFIG REQUIRED), then link
#                          DaxBase::DaxBase (it brings DaxBase::DaxMfc and what a host compiles with)
include(CMakePackageConfigHelpers)

set(DAX_PACKAGE_DIR lib/cmake/DaxBase)

# Our headers are C++20 and wide-character throughout; a host compiles them the same way.
target_compile_features(DaxBase INTERFACE cxx_std_20)
target_compile_features(DaxMfc INTERFACE cxx_std_20)

# The host's WinMain is a static library whose private link to the project's options is
# recorded by name, so the options target goes into the export too. Only its link part applies
# to a host, and it has none.
install(TARGETS DaxBase DaxMfc DaxMfcEntry dax_options EXPORT DaxBaseTargets
  RUNTIME DESTINATION bin
  LIBRARY DESTINATION bin
  ARCHIVE DESTINATION lib)
install(FILES ${DAX_RUNTIME_DLLS} DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/platform/mfc/include/ DESTINATION include/DaxBase/mfc
        FILES_MATCHING PATTERN "*.h")

# The public headers are exactly those that DaxBase.h reaches, found by the compiler when
# installing, so a header added to the library later is installed without a list to keep.
get_target_property(_dax_mfc_include DaxMfc SOURCE_DIR)
install(CODE "
  set(DAX_COMPILER [[${CMAKE_CXX_COMPILER}]])
  set(DAX_SOURCE_DIR [[${CMAKE_SOURCE_DIR}]])
  set(DAX_MFC_INCLUDE [[${_dax_mfc_include}/include]])
  include([[${CMAKE_CURRENT_LIST_DIR}/InstallPublicHeaders.cmake]])
")

install(EXPORT DaxBaseTargets NAMESPACE DaxBase:: DESTINATION ${DAX_PACKAGE_DIR})
set(DAX_RUNTIME_DLL_NAMES "")
foreach(_dll ${DAX_RUNTIME_DLLS})
  get_filename_component(_name ${_dll} NAME)
  list(APPEND DAX_RUNTIME_DLL_NAMES ${_name})
endforeach()
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/DaxBaseConfig.cmake.in
  ${CMAKE_BINARY_DIR}/package/DaxBaseConfig.cmake INSTALL_DESTINATION ${DAX_PACKAGE_DIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/package/DaxBaseConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_BINARY_DIR}/package/DaxBaseConfig.cmake ${CMAKE_BINARY_DIR}/package/DaxBaseConfigVersion.cmake
        DESTINATION ${DAX_PACKAGE_DIR})

# The proof: install into a fresh prefix, then configure, build and run a small host against it,
# and build the example editor against it too.
if(DAX_TESTS)
  add_test(NAME installed_package
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DWORK_DIR=${CMAKE_BINARY_DIR}/package-check
                   -DHOST_SOURCE=${CMAKE_CURRENT_LIST_DIR}/package-host
                   -DEXAMPLE_SOURCE=${CMAKE_SOURCE_DIR}/example -DTOOLCHAIN=${CMAKE_TOOLCHAIN_FILE}
                   -DWINE=${DAX_WINE} -P ${CMAKE_CURRENT_LIST_DIR}/CheckInstalledPackage.cmake)
  set_tests_properties(installed_package PROPERTIES LABELS package TIMEOUT 600)
endif()
