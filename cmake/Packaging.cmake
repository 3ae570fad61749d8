# What every kestro-config package says about itself, whatever its format. The settings of each
# format live in a file of their own beside this one.
set(CPACK_PACKAGE_NAME kestro-config)
set(CPACK_PACKAGE_VENDOR "the kestro-config developers")
set(CPACK_PACKAGE_CONTACT "the kestro-config developers <maintainers@kestro-config.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "settings editor for the KESTRO-HD action camera")
# Written as it is shown: lines under 80 characters, paragraphs apart.
set(CPACK_PACKAGE_DESCRIPTION [=[
The KESTRO-HD action camera keeps its user settings in one file,
DIRUVAVER.bin. This tool opens that file, shows its settings on five pages
(General, 1080P video, 720P video, Photo and Advanced) and writes a new file
to copy back to the camera.

Every byte the tool has no control for is carried over unchanged. Before it
reads or writes a file it checks that the camera is plugged in over USB, and
it writes the new file beside the old one before putting it in place, so a
full or failing disk never costs the old file.]=])
# Every package ships a stripped program, built in Release.
set(CPACK_STRIP_FILES ON)

if(UNIX AND NOT APPLE)
  include(PackagingDeb)
endif()
if(WIN32)
  include(PackagingWindows)
endif()

include(CPack)
