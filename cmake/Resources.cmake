# Builds the run-time resources into ${TESSEL_RESOURCE_DIR}:
#   tessel.data           zip of resources/data (validation, alias and product lists, star elements)
#   tessel_en.htb         help book zipped from resources/help
#   webupdate/tessel.webupdate.local.xml  the local update script
#   locale/<dir>/<n>.mo   translation catalogues compiled from resources/locale/<dir>/<n>.po

set(res_outputs)

file(GLOB data_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/data/*)
list(SORT data_files)
add_custom_command(
  OUTPUT ${TESSEL_RESOURCE_DIR}/tessel.data
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TESSEL_RESOURCE_DIR}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${TESSEL_RESOURCE_DIR}/tessel.data --format=zip -- ${data_files}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/resources/data
  DEPENDS ${data_files}
  COMMENT "Packing the data archive tessel.data")
list(APPEND res_outputs ${TESSEL_RESOURCE_DIR}/tessel.data)

file(GLOB help_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/help/*)
list(SORT help_files)
add_custom_command(
  OUTPUT ${TESSEL_RESOURCE_DIR}/tessel_en.htb
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TESSEL_RESOURCE_DIR}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${TESSEL_RESOURCE_DIR}/tessel_en.htb --format=zip -- ${help_files}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/resources/help
  DEPENDS ${help_files}
  COMMENT "Packing the help book")
list(APPEND res_outputs ${TESSEL_RESOURCE_DIR}/tessel_en.htb)

# The local update script: what this installation holds and where the
# remote list of releases is.
set(webupdate_script ${CMAKE_SOURCE_DIR}/resources/webupdate/tessel.webupdate.local.xml)
add_custom_command(
  OUTPUT ${TESSEL_RESOURCE_DIR}/webupdate/tessel.webupdate.local.xml
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TESSEL_RESOURCE_DIR}/webupdate
  COMMAND ${CMAKE_COMMAND} -E copy ${webupdate_script} ${TESSEL_RESOURCE_DIR}/webupdate/tessel.webupdate.local.xml
  DEPENDS ${webupdate_script})
list(APPEND res_outputs ${TESSEL_RESOURCE_DIR}/webupdate/tessel.webupdate.local.xml)

find_program(MSGFMT msgfmt REQUIRED)
file(GLOB_RECURSE po_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/locale/*.po)
foreach(po ${po_files})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/resources/locale ${po})
  string(REGEX REPLACE "\\.po$" ".mo" rel_mo ${rel})
  get_filename_component(mo_dir ${TESSEL_RESOURCE_DIR}/locale/${rel_mo} DIRECTORY)
  add_custom_command(
    OUTPUT ${TESSEL_RESOURCE_DIR}/locale/${rel_mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${mo_dir}
    COMMAND ${MSGFMT} --check -o ${TESSEL_RESOURCE_DIR}/locale/${rel_mo} ${po}
    DEPENDS ${po}
    COMMENT "Compiling catalogue ${rel_mo}")
  list(APPEND res_outputs ${TESSEL_RESOURCE_DIR}/locale/${rel_mo})
endforeach()

# Catalogues shipped already compiled (the toolkit's own "wxstd" texts).
file(GLOB_RECURSE plain_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/locale/*.mo)
foreach(f ${plain_files})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/resources ${f})
  add_custom_command(
    OUTPUT ${TESSEL_RESOURCE_DIR}/${rel}
    COMMAND ${CMAKE_COMMAND} -E copy ${f} ${TESSEL_RESOURCE_DIR}/${rel}
    DEPENDS ${f})
  list(APPEND res_outputs ${TESSEL_RESOURCE_DIR}/${rel})
endforeach()

# The toolkit's own Hungarian texts, taken from the system's wxWidgets
# translations (Debian package wx3.2-i18n) when they are installed.
set(wx_hu_catalogue /usr/share/locale/hu/LC_MESSAGES/wxstd-3.2.mo)
if(EXISTS ${wx_hu_catalogue})
  add_custom_command(
    OUTPUT ${TESSEL_RESOURCE_DIR}/locale/hu_HU/wxstd.mo
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TESSEL_RESOURCE_DIR}/locale/hu_HU
    COMMAND ${CMAKE_COMMAND} -E copy ${wx_hu_catalogue} ${TESSEL_RESOURCE_DIR}/locale/hu_HU/wxstd.mo
    DEPENDS ${wx_hu_catalogue})
  list(APPEND res_outputs ${TESSEL_RESOURCE_DIR}/locale/hu_HU/wxstd.mo)
endif()

add_custom_target(tessel_resources ALL DEPENDS ${res_outputs})
