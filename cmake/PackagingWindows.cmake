# The Windows packages: an NSIS installer (Start-menu shortcut, icon, uninstaller, an entry in
# the system's list of installed programs) and a portable .zip holding the same files.
set(CPACK_PACKAGE_INSTALL_DIRECTORY kestro-config)
set(CPACK_GENERATOR NSIS ZIP)
# Per generator: kestro-config-<version>-win64-setup.exe and kestro-config-<version>-win64.zip.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackagingWindowsNames.cmake)
set(CPACK_PACKAGE_FILE_NAME kestro-config-${PROJECT_VERSION}-win64)

# A 64-bit installer for a 64-bit program: it installs under "Program Files", not the x86 one,
# and runs under 64-bit wine alone.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME "KESTRO-HD Configuration Tool")
set(CPACK_NSIS_DISPLAY_NAME "KESTRO-HD Configuration Tool ${PROJECT_VERSION}")
set(CPACK_PACKAGE_EXECUTABLES kestro-config "KESTRO-HD Configuration Tool")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME kestro-config.exe)
set(CPACK_NSIS_MUI_ICON ${KESTRO_WINDOWS_ICON})
set(CPACK_NSIS_MUI_UNIICON ${KESTRO_WINDOWS_ICON})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
