# The platform of the web build (Emscripten): the same services over the web
# host, with FreeType compiled for wasm and the font files packed with the
# program's data instead of fontconfig; no SDL, no X11.
set(ZARVO_WEB_FREETYPE_ROOT "" CACHE PATH
    "FreeType built for wasm: include/freetype2 and lib/libfreetype.a under it")
if(NOT EXISTS "${ZARVO_WEB_FREETYPE_ROOT}/lib/libfreetype.a")
  message(FATAL_ERROR "ZARVO_WEB_FREETYPE_ROOT (\"${ZARVO_WEB_FREETYPE_ROOT}\") holds no "
                      "lib/libfreetype.a: scripts/web build makes one")
endif()
add_library(zarvo_web_freetype STATIC IMPORTED GLOBAL)
set_target_properties(zarvo_web_freetype PROPERTIES
  IMPORTED_LOCATION "${ZARVO_WEB_FREETYPE_ROOT}/lib/libfreetype.a"
  INTERFACE_INCLUDE_DIRECTORIES "${ZARVO_WEB_FREETYPE_ROOT}/include/freetype2")

set(web_platform_sources)
foreach(dir kernel crt shell gdi user mm)
  file(GLOB dir_sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  list(APPEND web_platform_sources ${dir_sources})
endforeach()
# The faces come from the packed folder, not from fontconfig.
list(REMOVE_ITEM web_platform_sources "${CMAKE_CURRENT_SOURCE_DIR}/gdi/font_catalog.cpp")
list(APPEND web_platform_sources gdi/web/packed_faces.cpp)
add_library(zarvo_platform STATIC ${web_platform_sources})
target_include_directories(zarvo_platform PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(zarvo_platform PUBLIC zarvo_web_freetype)

# What the web host is made of that is plain C++ (the key map, the page's
# layout, sound samples, gamepad axes); the native build tests the same files.
include(host/web/parts.cmake)
add_library(zarvo_host_web STATIC host/host.cpp host/posix/real_clock.cpp
                                  host/web/web_host.cpp)
target_include_directories(zarvo_host_web PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(zarvo_host_web PRIVATE zarvo_host_web_parts)
# The host's side in the page, and what runs before the program: the
# executable that links the host takes them into its script.
set(ZARVO_WEB_HOST_LIBRARY "${CMAKE_CURRENT_SOURCE_DIR}/host/web/web_host.js" CACHE INTERNAL "")
set(ZARVO_WEB_HOST_PRE "${CMAKE_CURRENT_SOURCE_DIR}/host/web/pre.js" CACHE INTERNAL "")
target_link_options(zarvo_host_web INTERFACE
  "SHELL:--js-library ${ZARVO_WEB_HOST_LIBRARY}" "SHELL:--pre-js ${ZARVO_WEB_HOST_PRE}"
  -lidbfs.js)
set_property(TARGET zarvo_host_web APPEND PROPERTY INTERFACE_LINK_DEPENDS
             "${ZARVO_WEB_HOST_LIBRARY}" "${ZARVO_WEB_HOST_PRE}")

add_library(zarvo_entry STATIC kernel/entry/main.cpp)
target_include_directories(zarvo_entry PUBLIC ${PROJECT_SOURCE_DIR})

add_library(zarvo_platform_web INTERFACE)
target_link_libraries(zarvo_platform_web INTERFACE zarvo_platform zarvo_host_web)
