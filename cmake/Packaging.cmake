# Installation as a desktop program and a Debian package (cpack -G DEB).
include(GNUInstallDirs)

install(TARGETS tsumikage RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The install folder of the running program: help documents, the command file
# of the input assist, the spell-check scripts.
if(EXISTS ${PROJECT_SOURCE_DIR}/share)
  install(DIRECTORY share/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tsumikage
    USE_SOURCE_PERMISSIONS)
endif()
install(FILES packaging/tsumikage.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/tsumikage-vud.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES packaging/tsumikage.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tsumikage)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tsumikage developers <tsumikage@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for Japanese LaTeX (pLaTeX) documents")
set(CPACK_PACKAGE_DESCRIPTION
  "Edits Shift-JIS pLaTeX documents with TeX colouring, line numbers and a command \
completion list, compiles them to PDF with one key, and offers a calculation mode for \
tab-separated tables, an expression evaluator, HTML export and multi-column printing.")
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The toolbar's own icons are SVG drawings: Qt reads them through the SVG
# plugins, which no linked library pulls in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "nkf, fonts-ipafont-gothic, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "texlive-lang-japanese, texlive-latex-base, texlive-binaries, fonts-ipafont-mincho, \
xdg-utils, ispell, xterm, adwaita-icon-theme")
include(CPack)
