# The web host (Emscripten): its C++ and its side in the page, which the
# executable that links it takes into its script.
zarvo_layer(zarvo_host_web DIRS host/web SOURCES_OF host IMPLEMENTS zarvo_host
            PUBLIC_USES zarvo_host USES zarvo_host_posix)
set(web_host_library "${CMAKE_CURRENT_LIST_DIR}/web_host.js")
set(web_host_pre "${CMAKE_CURRENT_LIST_DIR}/pre.js")
target_link_options(zarvo_host_web INTERFACE
  "SHELL:--js-library ${web_host_library}" "SHELL:--pre-js ${web_host_pre}" -lidbfs.js)
set_property(TARGET zarvo_host_web APPEND PROPERTY INTERFACE_LINK_DEPENDS
             "${web_host_library}" "${web_host_pre}")
