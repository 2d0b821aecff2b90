# Script (cmake -P) that writes OUT_DIR/generated/EmbeddedImages.h and OUT_DIR/EmbeddedImages.cpp
# with one byte array per PNG file of IMAGE_DIR: "icon_exit.png" becomes embedded::png_icon_exit
# and embedded::png_icon_exit_size.

file(GLOB pngs ${IMAGE_DIR}/*.png)
list(SORT pngs)
set(header "// Generated from resources/images by cmake/EmbedImages.cmake: do not edit.\n#pragma once\n\n#include <cstddef>\n\nnamespace embedded\n{\n")
set(source "// Generated from resources/images by cmake/EmbedImages.cmake: do not edit.\n#include \"generated/EmbeddedImages.h\"\n\nnamespace embedded\n{\n")
foreach(png ${pngs})
  get_filename_component(stem ${png} NAME_WE)
  string(MAKE_C_IDENTIFIER "png_${stem}" symbol)
  file(READ ${png} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
  string(APPEND header "extern const unsigned char ${symbol}[];\nextern const std::size_t ${symbol}_size;\n")
  string(APPEND source "const unsigned char ${symbol}[] = {\n    ${bytes}\n};\nconst std::size_t ${symbol}_size = sizeof ${symbol};\n\n")
endforeach()
string(APPEND header "}  // namespace embedded\n")
string(APPEND source "}  // namespace embedded\n")
file(WRITE ${OUT_DIR}/generated/EmbeddedImages.h "${header}")
file(WRITE ${OUT_DIR}/EmbeddedImages.cpp "${source}")
