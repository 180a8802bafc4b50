# The Debian package: chromela_<version>_<arch>.deb, its library dependencies
# found by dpkg-shlibdeps. Included from the top-level CMakeLists.txt, before
# include(CPack). Debian puts the summary above the description.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME chromela)
set(CPACK_PACKAGE_VENDOR "Chromela")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY chromela)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Chromela <chromela@chromela.de>")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Chromela mischt eine Grundfarbe aus RGB-Reglern, einer Palette, einer
hexadezimalen Eingabe oder dem Farbdialog, dunkelt sie ab oder hellt sie
auf und zeigt sie auf einer Musterseite, mit Variationen und im RGB-Würfel.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries dpkg-shlibdeps finds do not bring Qt's platform plugins, without
# which the program cannot open a window; Qt's German dialog texts are optional,
# and without Qt's Wayland plugin a Wayland desktop runs the window through
# XWayland.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
