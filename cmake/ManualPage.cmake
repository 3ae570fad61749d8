# kestro_manual_page(<name>)
#
# Renders the manual page res/linux/<name>.1.scd for section 1 at build time and installs it, so
# that `man <name>` works wherever the program is installed. The source is written in scdoc, a
# small markup that reads like the page it becomes; @PROJECT_VERSION@ in it becomes the version.
# The page is compressed as Debian's policy asks, without a time stamp, so that builds repeat.
include_guard(GLOBAL)
include(GNUInstallDirs)

function(kestro_manual_page name)
  find_program(SCDOC_EXECUTABLE scdoc REQUIRED)
  find_program(GZIP_EXECUTABLE gzip REQUIRED)
  set(source ${PROJECT_SOURCE_DIR}/res/linux/${name}.1.scd)
  set(versioned ${CMAKE_CURRENT_BINARY_DIR}/${name}.1.scd)
  set(page ${CMAKE_CURRENT_BINARY_DIR}/${name}.1)
  configure_file(${source} ${versioned} @ONLY)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND sh -c "\"$0\" <\"$1\" >\"$2\"" ${SCDOC_EXECUTABLE} ${versioned} ${page}
    COMMAND ${GZIP_EXECUTABLE} -9 -n -f ${page}
    DEPENDS ${versioned}
    COMMENT "Rendering the manual page ${name}(1)"
    VERBATIM)
  add_custom_target(${name}_manual_page ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
