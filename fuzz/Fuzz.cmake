# Included by the "fuzz" preset at the end of the project's project() call
# (CMAKE_PROJECT_Duas_INCLUDE). fuzz/CMakeLists.txt is read once the top-level CMakeLists.txt
# has added every folder, so its targets link the libraries by name like any test. The
# path is written into the deferred call now: its variables would be read only when it runs.
cmake_language(EVAL CODE
  "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL include [[${CMAKE_CURRENT_LIST_DIR}/CMakeLists.txt]])")
