# cmake -DCONTENT=<content source folder> -DFONTS=<font file names> -DOUTPUT=<file> -P WriteManifest.cmake
# Lists the files an installed content folder holds, one relative path a line, sorted:
# installed beside the content, it lets the app tell a partly installed or damaged content
# folder by the file that is missing. The build's own file and the documentation are not
# installed with the content.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${CONTENT}" "${CONTENT}/*")
list(REMOVE_ITEM files CMakeLists.txt SOURCES.md)
foreach(font IN LISTS FONTS)
  list(APPEND files "fonts/${font}")
endforeach()
list(SORT files)
list(JOIN files "\n" text)
file(WRITE "${OUTPUT}.new" "${text}\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
