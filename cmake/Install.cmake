# What `cmake --install` lays out: the program in bin/, its content in share/duas/ with a
# manifest of it, and what a desktop needs to list the app: the desktop entry, the icons,
# the AppStream metainfo, the manual page, and the copyright in share/doc/duas/.

# The app's identity for desktops and software centres; the icon, the desktop entry and the
# metainfo are named after it. The project has no web home of its own yet: both name the
# reserved example domain until it has one.
set(DUAS_APP_ID "example.duas.Duas" CACHE STRING "Reverse-DNS identity of the app for desktops")
set(DUAS_WEB_URL "https://duas.example" CACHE STRING "The project's web home (docs/ beneath it)")
# Until the authors choose a licence for their own work, all rights to it are reserved; the
# content's sources bring CC-BY-SA 4.0 (the Arabic text) and OFL 1.1 (the fonts).
set(DUAS_LICENSE "LicenseRef-proprietary AND CC-BY-SA-4.0 AND OFL-1.1")
set(DUAS_MAINTAINER "Duas maintainers <maintainers@users.noreply.c-seed-de3aa63e.example>")
set(DUAS_RELEASE_DATE "2026-12-24")
set(DUAS_RELEASE_DATE_RFC2822 "Thu, 24 Dec 2026 12:00:00 +0000")
option(DUAS_SYSTEM_FONTS "Install the fonts as links to Debian's fonts-noto-core instead of copies" OFF)

set(DUAS_PACKAGING_DIR "${PROJECT_BINARY_DIR}/packaging")
set(DUAS_SHARE_DIR "${CMAKE_INSTALL_DATADIR}/duas")
set(DUAS_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/duas")
get_directory_property(DUAS_FONT_FILES DIRECTORY "${PROJECT_SOURCE_DIR}/content" DEFINITION DUAS_FONT_FILES)

foreach(file duas.desktop duas.metainfo.xml duas.1 changelog)
  configure_file("${PROJECT_SOURCE_DIR}/packaging/${file}.in" "${DUAS_PACKAGING_DIR}/${file}" @ONLY)
endforeach()

# Debian keeps manual pages and changelogs compressed, without a time stamp (-n), so that
# two builds give the same bytes.
set(DUAS_COMPRESSED)
foreach(file duas.1 changelog)
  add_custom_command(OUTPUT "${DUAS_PACKAGING_DIR}/${file}.gz"
    COMMAND gzip -9nc "${DUAS_PACKAGING_DIR}/${file}" > "${DUAS_PACKAGING_DIR}/${file}.gz"
    DEPENDS "${DUAS_PACKAGING_DIR}/${file}" VERBATIM)
  list(APPEND DUAS_COMPRESSED "${DUAS_PACKAGING_DIR}/${file}.gz")
endforeach()
# Built by default, so that `cmake --build` then `cmake --install` is enough; tools/package
# builds only this target.
set(font_names)
foreach(font IN LISTS DUAS_FONT_FILES)
  get_filename_component(name "${font}" NAME)
  list(APPEND font_names "${name}")
endforeach()
add_custom_target(duas_installable ALL
  COMMAND ${CMAKE_COMMAND} -DCONTENT=${PROJECT_SOURCE_DIR}/content "-DFONTS=${font_names}"
          -DOUTPUT=${DUAS_PACKAGING_DIR}/manifest.txt
          -P "${PROJECT_SOURCE_DIR}/cmake/WriteManifest.cmake"
  DEPENDS ${DUAS_COMPRESSED}
  COMMENT "Listing the content for its manifest" VERBATIM)
add_dependencies(duas_installable duas duas_content)

install(TARGETS duas RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

# The content as the repository holds it, and the fonts the build takes from Debian's
# fonts-noto-core: copies, or for the Debian package links to that package's files.
install(DIRECTORY "${PROJECT_SOURCE_DIR}/content/" DESTINATION "${DUAS_SHARE_DIR}"
  PATTERN CMakeLists.txt EXCLUDE PATTERN SOURCES.md EXCLUDE)
if(DUAS_SYSTEM_FONTS)
  file(MAKE_DIRECTORY "${DUAS_PACKAGING_DIR}/fonts")
  foreach(font IN LISTS DUAS_FONT_FILES)
    get_filename_component(name "${font}" NAME)
    # Relative, as Debian wants a link within /usr: share/duas/fonts/ to share/fonts/.
    file(RELATIVE_PATH target "${CMAKE_INSTALL_FULL_DATADIR}/duas/fonts" "${font}")
    file(CREATE_LINK "${target}" "${DUAS_PACKAGING_DIR}/fonts/${name}" SYMBOLIC)
  endforeach()
  install(DIRECTORY "${DUAS_PACKAGING_DIR}/fonts" DESTINATION "${DUAS_SHARE_DIR}")
else()
  install(FILES ${DUAS_FONT_FILES} DESTINATION "${DUAS_SHARE_DIR}/fonts")
endif()
install(FILES "${DUAS_PACKAGING_DIR}/manifest.txt" DESTINATION "${DUAS_SHARE_DIR}")

install(FILES "${DUAS_PACKAGING_DIR}/duas.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications"
  RENAME "${DUAS_APP_ID}.desktop")
install(FILES "${DUAS_PACKAGING_DIR}/duas.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo"
  RENAME "${DUAS_APP_ID}.metainfo.xml")
foreach(size 48 64 128 256 512)
  install(FILES "${PROJECT_SOURCE_DIR}/packaging/icons/hicolor/${size}x${size}/duas.png"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps" RENAME "${DUAS_APP_ID}.png")
endforeach()
install(FILES "${PROJECT_SOURCE_DIR}/packaging/icons/duas.svg"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" RENAME "${DUAS_APP_ID}.svg")
install(FILES "${DUAS_PACKAGING_DIR}/duas.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${PROJECT_SOURCE_DIR}/packaging/copyright" "${DUAS_PACKAGING_DIR}/changelog.gz"
  "${PROJECT_SOURCE_DIR}/content/SOURCES.md" DESTINATION "${DUAS_DOC_DIR}")
