# Compiles the pictures of resources/images into tessel_ui: every PNG file becomes a byte
# array declared in the generated header "generated/EmbeddedImages.h", so the program reads
# no image file at run time. Run after tessel_ui is defined.

file(GLOB image_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/images/*.png)
list(SORT image_files)
set(images_out ${CMAKE_BINARY_DIR}/generated-images)
add_custom_command(
  OUTPUT ${images_out}/generated/EmbeddedImages.h ${images_out}/EmbeddedImages.cpp
  COMMAND ${CMAKE_COMMAND} -DIMAGE_DIR=${CMAKE_SOURCE_DIR}/resources/images -DOUT_DIR=${images_out}
          -P ${CMAKE_SOURCE_DIR}/cmake/EmbedImages.cmake
  DEPENDS ${image_files} ${CMAKE_SOURCE_DIR}/cmake/EmbedImages.cmake
  COMMENT "Embedding the pictures")
target_sources(tessel_ui PRIVATE ${images_out}/generated/EmbeddedImages.h ${images_out}/EmbeddedImages.cpp)
target_include_directories(tessel_ui PRIVATE ${images_out})
