# The game in a web browser: zarvo.js and zarvo.wasm, with the pictures, the
# paddle sound and the font files packed into zarvo.data, and the page around
# them. `cmake --build <dir> --target zarvo_site` leaves the whole static site
# in <dir>/site: any web server can serve the folder as it is.
set(ZARVO_WEB_FONT_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH
    "Folder of the DejaVu font files packed with the game")
# The faces the game's text asks for: the sans serif and its bold (the
# system font); a monospaced request falls back to the sans serif.
set(web_fonts DejaVuSans.ttf DejaVuSans-Bold.ttf)
set(site "${PROJECT_BINARY_DIR}/site")

add_executable(zarvo main.cpp)
target_link_libraries(zarvo PRIVATE zarvo_game zarvo_entry zarvo_platform_web)
zarvo_embed_resources(zarvo)
set_target_properties(zarvo PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${site}")

set(packed "--preload-file ${PROJECT_SOURCE_DIR}/images_games@/images_games")
set(packed_files)
foreach(font IN LISTS web_fonts)
  if(NOT EXISTS "${ZARVO_WEB_FONT_DIR}/${font}")
    message(FATAL_ERROR "${ZARVO_WEB_FONT_DIR}/${font} is missing: install fonts-dejavu-core")
  endif()
  string(APPEND packed " --preload-file ${ZARVO_WEB_FONT_DIR}/${font}@/fonts/${font}")
  list(APPEND packed_files "${ZARVO_WEB_FONT_DIR}/${font}")
endforeach()
file(GLOB asset_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/images_games/*")
list(APPEND packed_files ${asset_files})

# String literals must sit above 64 KiB: the resource calls take any name
# below that for a number.
# The program suspends where it waits: for the next event, in Sleep, for a
# lock held by another tab, and while the browser's storage is written
# (a write-through move, and letting a lock go).
set(async_imports
    "zarvo_page_wait,zarvo_page_lock_file,zarvo_page_unlock_file,zarvo_page_keep_files,emscripten_sleep")
target_link_options(zarvo PRIVATE
  "SHELL:${packed}"
  -sGLOBAL_BASE=65536
  -sASYNCIFY=1
  "-sASYNCIFY_IMPORTS=[${async_imports}]"
  -sASYNCIFY_STACK_SIZE=131072
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sENVIRONMENT=web
  -sEXIT_RUNTIME=0)
set_property(TARGET zarvo APPEND PROPERTY LINK_DEPENDS ${packed_files})

set(page_files index.html page.js page.css)
set(page_outputs)
foreach(file IN LISTS page_files)
  add_custom_command(
    OUTPUT "${site}/${file}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${PROJECT_SOURCE_DIR}/web/${file}"
            "${site}/${file}"
    DEPENDS "${PROJECT_SOURCE_DIR}/web/${file}"
    VERBATIM)
  list(APPEND page_outputs "${site}/${file}")
endforeach()
add_custom_target(zarvo_site ALL DEPENDS zarvo ${page_outputs})
