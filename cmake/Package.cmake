# The Debian package, built by CPack from the install (tools/package runs it):
# duas_<version>_<arch>.deb, its dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME duas)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Duas maintainers")
set(CPACK_PACKAGE_CONTACT "${DUAS_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Quranic supplications for Ingush, Chechen and Russian readers")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "A reader for supplications (duas) from the Quran: 58 supplications in nine
sections and a page of questions. Every page shows the Arabic text, a Cyrillic
transcription to recite from, an Ingush or Chechen translation and a Russian
translation, and plays its recitation. Pages can be saved, and the interface
switches between Ingush, Chechen and Russian.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DUAS_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The app opens SDL2_mixer only when it first plays (DUAS_MIXER_LIBRARY), so dpkg-shlibdeps
# cannot see it; Mix_GetMusicPosition came with SDL2_mixer 2.6.0.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0 (>= 2.6.0)")
if(DUAS_SYSTEM_FONTS)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", fonts-noto-core")
endif()
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
