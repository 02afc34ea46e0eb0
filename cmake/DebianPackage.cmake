# The Debian package that scripts/package builds with CPack: both programs and
# the desktop data, installed under /usr, its library dependencies found by
# dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME picoran)
set(CPACK_PACKAGE_VENDOR "The Picoran editor developers")
set(CPACK_PACKAGE_CONTACT "The Picoran editor developers <picoran@example.org>"
    CACHE STRING "The package's Maintainer field")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "stage editor for the block-breaking game Picoran")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop editor for the stages of a Picoran theme: blocks placed with the\n"
    "mouse from a floating palette, whole-stage operations, bitmap conversion,\n"
    "work files and stage files, and the export of the theme file the game reads.\n"
    "picoran-tool does the same file work from the command line.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Stripped as Debian strips its packages, the debug information kept apart in
# the build folder's debug/ (CPack's own -dbgsym package lists its files under
# wrong names in its md5sums).
set(CPACK_PICORAN_DEBUG_DIR ${CMAKE_BINARY_DIR}/debug)
set(CPACK_PICORAN_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_PICORAN_READELF ${CMAKE_READELF})
set(CPACK_PICORAN_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianStrip.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PICORAN_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries that dpkg-shlibdeps finds: the plugin that shows Qt's
# windows, and the 8 x 8 font of the text tool; what the editor's Japanese text
# and dialogs look for are recommended.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-misaki")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, qt6-translations-l10n")

# The package's own documents, as Debian expects them in every package.
set(package_docs ${CMAKE_BINARY_DIR}/package)
configure_file(data/package/changelog.in ${package_docs}/changelog @ONLY)
add_custom_command(OUTPUT ${package_docs}/changelog.gz
  COMMAND gzip -9nc ${package_docs}/changelog > ${package_docs}/changelog.gz
  DEPENDS ${package_docs}/changelog
  COMMENT "Compressing the package's changelog")
add_custom_target(package-changelog ALL DEPENDS ${package_docs}/changelog.gz)
install(FILES data/package/copyright ${package_docs}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The user manual registered with doc-base, which lists it in the system's
# documentation browsers. The entries name the manual where the installation
# puts it, so they are written when it is installed.
if(PICORAN_BUILD_EDITOR)
  foreach(entry picoran-manual picoran-manual-en)
    install(CODE "set(docs \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DOCDIR}\")
      configure_file(\"${PROJECT_SOURCE_DIR}/data/package/${entry}.doc-base.in\"
                     \"${package_docs}/${entry}\" @ONLY)")
    install(FILES ${package_docs}/${entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc-base
            RENAME picoran.${entry})
  endforeach()
endif()
include(CPack)
