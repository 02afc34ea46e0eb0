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
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PICORAN_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries that dpkg-shlibdeps finds: the plugin that shows Qt's
# windows, and what the editor's Japanese text and dialogs look for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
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
include(CPack)
