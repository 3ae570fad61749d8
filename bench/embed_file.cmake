# Writes the bytes of INPUT as a C++ array named NAME into OUTPUT, so that a program carries a file
# compiled in, as the tool carries its artwork.
#   cmake -DINPUT=file -DOUTPUT=header.h -DNAME=name -P embed_file.cmake
file(READ ${INPUT} bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
file(WRITE ${OUTPUT} "#pragma once\ninline constexpr unsigned char ${NAME}[] = {${bytes}};\n")
