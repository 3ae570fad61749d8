# The Debian package: kestro-config_<version>_amd64.deb. Included by Packaging.cmake.
include(GNUInstallDirs)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies are read off the binaries by dpkg-shlibdeps, never listed by hand, so they
# follow whatever the programs link against.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window speaks Chinese and Japanese, which the desktop's usual fonts do not cover.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-noto-cjk)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# Debian asks every package for its copyright file and, in its own format, its changelog; the
# packaging checks that the package answers by design are overridden with their reasons.
set(changelog_source ${PROJECT_SOURCE_DIR}/res/linux/changelog)
file(STRINGS ${changelog_source} changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^kestro-config \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "res/linux/changelog does not begin with version ${PROJECT_VERSION}")
endif()
find_program(GZIP_EXECUTABLE gzip REQUIRED)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog)
add_custom_command(OUTPUT ${changelog}.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${changelog_source} ${changelog}
  COMMAND ${GZIP_EXECUTABLE} -9 -n -f ${changelog}
  DEPENDS ${changelog_source}
  VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${changelog}.gz ${PROJECT_SOURCE_DIR}/res/linux/copyright
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/res/linux/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME kestro-config)
