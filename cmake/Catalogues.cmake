# The window's translations: po/<language>.po for each language in po/LINGUAS, compiled to
# gettext's .mo files at build time (msgfmt --check refuses a broken catalogue).
find_program(MSGFMT_EXECUTABLE msgfmt REQUIRED)
set(KESTRO_PO_DIR ${PROJECT_SOURCE_DIR}/po)
file(STRINGS ${KESTRO_PO_DIR}/LINGUAS KESTRO_CATALOGS REGEX "^[^#]")
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${KESTRO_PO_DIR}/LINGUAS)

# Compiles every catalogue into folder/<language>/LC_MESSAGES/kestro-config.mo, as gettext
# lays them out, and sets out_var to the files made.
function(kestro_compile_catalogs folder out_var)
  set(made)
  foreach(language IN LISTS KESTRO_CATALOGS)
    set(mo ${folder}/${language}/LC_MESSAGES/kestro-config.mo)
    add_custom_command(OUTPUT ${mo}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/${language}/LC_MESSAGES
      COMMAND ${MSGFMT_EXECUTABLE} --check -o ${mo} ${KESTRO_PO_DIR}/${language}.po
      DEPENDS ${KESTRO_PO_DIR}/${language}.po)
    list(APPEND made ${mo})
  endforeach()
  set(${out_var} ${made} PARENT_SCOPE)
endfunction()
