# cmake -DDEST=folder -DFILES="a;b" -P LinkFiles.cmake
# Puts each file into DEST as a hard link (a copy where links are impossible): every suite's
# folder needs the DLLs beside it, and tens of copies of a DLL with debug information fill a disk.
foreach(file ${FILES})
  get_filename_component(name ${file} NAME)
  set(target ${DEST}/${name})
  if(EXISTS ${target})
    file(REMOVE ${target})
  endif()
  file(CREATE_LINK ${file} ${target} COPY_ON_ERROR)
endforeach()
