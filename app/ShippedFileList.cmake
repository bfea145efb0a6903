# Writes OUT, the list of the files shipped beside the program, from the files
# as the build made them in FOLDER (FILES: their full paths): per file a line
# with its size in bytes, its SHA-256 and its path below FOLDER, and last the
# closing line "end", the count of those lines and the SHA-256 of all the
# bytes before it. The program checks its files against it when it starts; a
# list cut short, or changed after the build, no longer matches its closing
# line.
cmake_minimum_required(VERSION 3.20)

set(lines "# size sha256 path: the files shipped beside the program; the closing line counts them and seals the lines above it\n")
list(REMOVE_DUPLICATES FILES)
list(SORT FILES)
list(LENGTH FILES count)
foreach(file IN LISTS FILES)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "Shipped file not made: ${file}")
  endif()
  file(RELATIVE_PATH name ${FOLDER} ${file})
  file(SIZE ${file} size)
  file(SHA256 ${file} hash)
  string(APPEND lines "${size} ${hash} ${name}\n")
endforeach()
string(SHA256 seal "${lines}")
string(APPEND lines "end ${count} ${seal}\n")
# Left alone when unchanged, so nothing that depends on it runs again.
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL lines)
  file(WRITE ${OUT} "${lines}")
endif()
