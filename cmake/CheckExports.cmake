# cmake -DDLL=... -DOBJDUMP=... -DEXPECT="name;name" -P CheckExports.cmake
# Fails when the DLL's export table lacks one of the names, exactly as a host looks it up.
execute_process(COMMAND ${OBJDUMP} -p ${DLL} OUTPUT_VARIABLE table RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot read the export table of ${DLL}")
endif()
foreach(name ${EXPECT})
  string(REGEX MATCH "\\][ \t]+${name}\n" found "${table}")
  if(NOT found)
    message(FATAL_ERROR "${DLL} does not export ${name}")
  endif()
endforeach()
