# Installation layout and the Debian package (`make package`, CPack's DEB generator).
#
# Programs go to /usr/bin; the module and the checker library it loads by name to the package's
# private library folder /usr/lib/<multiarch>/quaro, which quaro-host finds through its run path ($ORIGIN, so
# an unpacked tree works as well as the installed one) and ModuleLibrary::defaultPath(). The
# module's catalogues are compiled into it; Qt's own come from qt6-translations-l10n. Data lives in
# /usr/share/quaro, the example installation settings in /etc/xdg/Quaro/quaro.ini (Qt's system
# settings of "Quaro/quaro", read by base/InstallationSettings).
include(GNUInstallDirs)

# A folder of the multiarch library folder, not of /usr/lib itself: no ldconfig run is due.
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(QUARO_PRIVATE_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/quaro)
else()
  set(QUARO_PRIVATE_LIBDIR lib/quaro)
endif()
set_target_properties(quaro-host PROPERTIES INSTALL_RPATH "$ORIGIN/../${QUARO_PRIVATE_LIBDIR}")
target_compile_definitions(quaro-host PRIVATE QUARO_PRIVATE_LIBDIR="${QUARO_PRIVATE_LIBDIR}")

install(TARGETS quaro-host quaro-productdb quaro-sql quaro-monitoring-service quaro-postalcode-service
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Loaded at run time, never linked: no development symlinks, and not executable on their own.
install(TARGETS propriedaderural DllInscE32 LIBRARY DESTINATION ${QUARO_PRIVATE_LIBDIR}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES ${PROJECT_SOURCE_DIR}/tools/services/postalcode/data/ceps.tsv DESTINATION ${CMAKE_INSTALL_DATADIR}/quaro)
# The IBGE municipality table the product database tools carry compiled in, for a site's database
# administrator to load into the module's table (QUARO_FIN.MUNICIPIO_IBGE), with its MIT licence.
install(FILES ${PROJECT_SOURCE_DIR}/productdb/data/ibge-municipalities.csv
              ${PROJECT_SOURCE_DIR}/productdb/data/ibge-states.csv
              ${PROJECT_SOURCE_DIR}/productdb/data/ibge-municipalities-LICENSE.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/quaro)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/quaro.ini DESTINATION /etc/xdg/Quaro)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/quaro-host.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/quaro-host.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Debian wants the copyright and a compressed changelog (no time stamp inside) in the doc folder.
set(QUARO_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quaro)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.gz
                   COMMAND gzip -9 -n -c ${PROJECT_BINARY_DIR}/packaging/changelog > ${PROJECT_BINARY_DIR}/packaging/changelog.gz
                   DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog VERBATIM)
add_custom_target(quaro_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${QUARO_DOC_DIR})
# Manual pages, their synopsis taken from the program's own --help (cmake/ManPage.cmake), compressed
# as Debian wants them.
file(GLOB QUARO_MAN_TEMPLATES ${PROJECT_SOURCE_DIR}/packaging/man/*.1.in)
set(QUARO_MAN_GZ)
foreach(template ${QUARO_MAN_TEMPLATES})
  get_filename_component(page ${template} NAME_WLE)
  get_filename_component(program ${page} NAME_WLE)
  set(out ${PROJECT_BINARY_DIR}/packaging/man/${page})
  add_custom_command(OUTPUT ${out}.gz
                     COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> -DTEMPLATE=${template}
                             -DOUTPUT=${out} -P ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
                     COMMAND gzip -9 -n -f ${out}
                     DEPENDS ${template} ${program} ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake VERBATIM)
  list(APPEND QUARO_MAN_GZ ${out}.gz)
endforeach()
add_custom_target(quaro_man_pages ALL DEPENDS ${QUARO_MAN_GZ})
install(FILES ${QUARO_MAN_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/packaging/conffiles CONTENT "/etc/xdg/Quaro/quaro.ini\n")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Who answers for the package: the site or distributor that builds it sets its own address.
set(QUARO_PACKAGE_MAINTAINER "Quaro developers <quaro@example.com>" CACHE STRING
    "Maintainer field of the Debian package (name <address>)")
set(CPACK_PACKAGE_CONTACT "${QUARO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rural property registry of the Quaro slaughterhouse system")
set(CPACK_PACKAGE_DESCRIPTION
    "The rural property module of the Quaro cattle slaughterhouse management\n"
    "system: the registry of the cattle producers' rural properties, their\n"
    "documents, distances and monitoring, in Portuguese, Spanish and English.\n"
    "With quaro-host, which opens the module on a product database (a demo one\n"
    "when it is missing), the product database tools quaro-productdb and\n"
    "quaro-sql, and local stand-ins of the monitoring and postal code services.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's catalogues (standard button texts), which shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/packaging/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
