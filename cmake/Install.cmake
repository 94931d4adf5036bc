# cmake --install: the program as PREFIX/bin/tovald and the base directory
# that the build put together in bin/ as PREFIX/share/quenvar/, read-only for
# everyone (each person's files then live in their XDG folders). The program
# finds PREFIX/share/quenvar/ from PREFIX/bin/ by itself.
include(GNUInstallDirs)

install(PROGRAMS $<TARGET_FILE:Tovald> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME tovald)

# Whatever the build put in bin/ besides the program: both menu runtimes, the
# shipped folders. What running from the build tree left there stays out.
install(DIRECTORY ${QUENVAR_BASE_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quenvar
  USE_SOURCE_PERMISSIONS
  DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE
  REGEX "^${QUENVAR_BASE_DIR}/Tovald$" EXCLUDE
  REGEX "^${QUENVAR_BASE_DIR}/quenvar\\.dat$" EXCLUDE
  REGEX "^${QUENVAR_BASE_DIR}/projects/.+" EXCLUDE
  REGEX "^${QUENVAR_BASE_DIR}/Files/CFG$" EXCLUDE
  REGEX "/burn vlx\\.cpj$" EXCLUDE
  REGEX "\\.qvtmp[^/]*$" EXCLUDE)
install(CODE "file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/quenvar/projects\")")
# Marks the folder as shared, so even an administrator's run keeps its
# settings in their own home instead of the packaged folder.
file(WRITE ${CMAKE_BINARY_DIR}/system-install
  "This base directory belongs to a system-wide install of Quenvar. Each person's settings,\n"
  "category sets, designs, icon packs and projects live in $XDG_CONFIG_HOME/quenvar and\n"
  "$XDG_DATA_HOME/quenvar (~/.config/quenvar, ~/.local/share/quenvar).\n")
install(FILES ${CMAKE_BINARY_DIR}/system-install DESTINATION ${CMAKE_INSTALL_DATADIR}/quenvar/Files)

# The desktop: menu entry, file types, icons, software centre entry, manual.
set(linux_dir ${CMAKE_SOURCE_DIR}/packaging/linux)
install(FILES ${linux_dir}/org.quenvar.Quenvar.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${linux_dir}/org.quenvar.Quenvar.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
  RENAME org.quenvar.Quenvar.xml)
install(FILES ${linux_dir}/org.quenvar.Quenvar.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${linux_dir}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
find_program(GZIP_PROGRAM gzip)
if(GZIP_PROGRAM)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/tovald.1.gz
    COMMAND ${GZIP_PROGRAM} -9n -c ${linux_dir}/tovald.1 > ${CMAKE_BINARY_DIR}/tovald.1.gz
    DEPENDS ${linux_dir}/tovald.1)
  add_custom_target(quenvar_manpage ALL DEPENDS ${CMAKE_BINARY_DIR}/tovald.1.gz)
  install(FILES ${CMAKE_BINARY_DIR}/tovald.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  install(FILES ${linux_dir}/tovald.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# cpack -G DEB: quenvar_<version>_<arch>.deb. The libraries come from the
# programs' own links (shlibdeps); what they start or load by name is listed.
set(CPACK_PACKAGE_NAME quenvar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Krynt")
set(CPACK_PACKAGE_CONTACT "Quenvar developers <quenvar@quenvar.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "authoring tool for autostart menus on data CDs")
# One paragraph: dpkg wraps it; a CMake list would put ";" into it.
set(CPACK_PACKAGE_DESCRIPTION "Quenvar collects the files, folders, web links and jump points a data CD \
is to offer in one table, sorts them into categories, describes each item, designs the look of the menu \
and builds a complete CD folder with the menu program, an autorun file and everything the menu reads. \
It checks projects against the disk, exports the item list and makes ISO images. The program is called \
tovald; it works in a window or from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quenvar.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# xorriso makes the ISO images; the window needs Qt's platform plugins, which
# no program links directly.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xorriso, qt6-qpa-plugins")
# Word and Excel export go through LibreOffice when it is there.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libreoffice-writer-nogui, libreoffice-calc-nogui")
set(CPACK_GENERATOR DEB)
include(CPack)
