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
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PICORAN_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
