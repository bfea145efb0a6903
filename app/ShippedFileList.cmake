# Writes OUT, the list of the files shipped beside the program, from the files
# as the build made them in FOLDER (FILES: their full paths): per file a line
# with its size in bytes, its SHA-256 and its path below FOLDER. The program
# checks its files against it when it starts.
cmake_minimum_required(VERSION 3.20)

set(lines "# size sha256 path: the files shipped beside the program\n")
list(SORT FILES)
foreach(file IN LISTS FILES)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "Shipped file not made: ${file}")
  endif()
  file(RELATIVE_PATH name ${FOLDER} ${file})
  file(SIZE ${file} size)
  file(SHA256 ${file} hash)
  string(APPEND lines "${size} ${hash} ${name}\n")
endforeach()
# Left alone when unchanged, so nothing that depends on it runs again.
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL lines)
  file(WRITE ${OUT} "${lines}")
endif()
