# The web host's plain C++ parts (key map, page layout and scale, sound
# samples, gamepad axes), which the web host compiles in, built by the
# native build for their unit tests (tests/host_web).
add_library(zarvo_host_web_parts STATIC
  ${CMAKE_CURRENT_LIST_DIR}/key_codes.cpp ${CMAKE_CURRENT_LIST_DIR}/page_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pcm_float.cpp ${CMAKE_CURRENT_LIST_DIR}/gamepad_state.cpp
  ${PROJECT_SOURCE_DIR}/platform/host/scale.cpp)
target_include_directories(zarvo_host_web_parts PUBLIC ${PROJECT_SOURCE_DIR})
