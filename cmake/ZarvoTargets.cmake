# The libraries of the program and the arrows between them, which the build
# checks.
#
# zarvo_layer(<library>
#             [INTERFACE]                 headers only, or an aggregate of others
#             [DIRS <folders>]            its own folders: their *.cpp are compiled in, and
#                                         their files may include one another
#             [SOURCES_OF <folders>]      more *.cpp compiled in, from folders it does not own
#             [USES <libraries>]          what it may include and call (linked PRIVATE)
#             [PUBLIC_USES <libraries>]   the same, linked PUBLIC: its headers include theirs
#             [SHOWS <folders>]           what a user of it may include (default: DIRS)
#             [IMPLEMENTS <library>]      it defines what <library> declares and leaves to
#                                         whichever implementation is linked in (a host, a
#                                         font finder): it may include <library>'s headers,
#                                         and who may call <library> may call it. It is not
#                                         linked to <library>, so that it comes after what
#                                         calls it on a program's link line.
#             [LINKS <targets>] [PUBLIC_LINKS <targets>])   outside libraries
#
# The sources of a folder are picked up by a glob, so that adding a file
# needs no edit here. A library may include the headers of what it uses,
# directly or through the libraries it uses, and call what they define; an
# aggregate (INTERFACE with USES) shows only its own SHOWS folders to its
# users, and lends them its members' definitions. zarvo_layer_checks(), at the
# end of the top level, turns the table into the two checks that the build
# runs (cmake/check_layers.sh): the includes of every folder before anything
# is compiled, and the undefined symbols of every library after all are made.
option(ZARVO_LAYER_CHECK "Check that includes and calls follow the layers" ON)

function(zarvo_layer name)
  cmake_parse_arguments(ARG "INTERFACE" ""
                        "DIRS;SOURCES_OF;USES;PUBLIC_USES;SHOWS;IMPLEMENTS;LINKS;PUBLIC_LINKS"
                        ${ARGN})
  set(folders)
  foreach(dir IN LISTS ARG_DIRS)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
    list(APPEND folders ${folder})
  endforeach()
  if(DEFINED ARG_SHOWS)
    set(shows)
    foreach(dir IN LISTS ARG_SHOWS)
      file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
      list(APPEND shows ${folder})
    endforeach()
  else()
    set(shows ${folders})
  endif()

  if(ARG_INTERFACE)
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
    set(private INTERFACE)
  else()
    set(sources)
    foreach(dir IN LISTS ARG_DIRS ARG_SOURCES_OF)
      file(GLOB dir_sources CONFIGURE_DEPENDS "${dir}/*.cpp")
      list(APPEND sources ${dir_sources})
    endforeach()
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
    set(private PRIVATE)
  endif()
  if(ARG_USES OR ARG_LINKS)
    target_link_libraries(${name} ${private} ${ARG_USES} ${ARG_LINKS})
  endif()
  if(ARG_PUBLIC_USES OR ARG_PUBLIC_LINKS)
    target_link_libraries(${name} ${scope} ${ARG_PUBLIC_USES} ${ARG_PUBLIC_LINKS})
  endif()

  set_property(GLOBAL APPEND PROPERTY ZARVO_LAYERS ${name})
  set_property(GLOBAL PROPERTY ZARVO_LAYER_${name}_DIRS ${folders})
  set_property(GLOBAL PROPERTY ZARVO_LAYER_${name}_SHOWS ${shows})
  set_property(GLOBAL PROPERTY ZARVO_LAYER_${name}_USES ${ARG_USES} ${ARG_PUBLIC_USES})
  set_property(GLOBAL PROPERTY ZARVO_LAYER_${name}_IMPLEMENTS ${ARG_IMPLEMENTS})
  if(ARG_INTERFACE AND (ARG_USES OR ARG_PUBLIC_USES))
    set_property(GLOBAL PROPERTY ZARVO_LAYER_${name}_AGGREGATE TRUE)
  else()
    set_property(GLOBAL PROPERTY ZARVO_LAYER_${name}_AGGREGATE FALSE)
  endif()
  if(ARG_INTERFACE)
    set_property(GLOBAL PROPERTY ZARVO_LAYER_${name}_STATIC FALSE)
  else()
    set_property(GLOBAL PROPERTY ZARVO_LAYER_${name}_STATIC TRUE)
  endif()
endfunction()

# Every library `name` reaches through its uses. With `opaque`, an aggregate
# is reached but not entered: what a user may include stops at it.
function(_zarvo_layer_reach name opaque out)
  set(reached)
  set(pending ${name})
  while(pending)
    list(POP_FRONT pending current)
    get_property(uses GLOBAL PROPERTY ZARVO_LAYER_${current}_USES)
    foreach(used IN LISTS uses)
      get_property(layers GLOBAL PROPERTY ZARVO_LAYERS)
      if(NOT used IN_LIST layers)
        message(FATAL_ERROR "${current} uses ${used}, which is not declared with zarvo_layer()")
      endif()
      if(used STREQUAL name)
        message(FATAL_ERROR "The layers form a cycle: ${current} uses ${name}, which leads to ${current}")
      endif()
      if(NOT used IN_LIST reached)
        list(APPEND reached ${used})
        get_property(aggregate GLOBAL PROPERTY ZARVO_LAYER_${used}_AGGREGATE)
        if(NOT (opaque AND aggregate))
          list(APPEND pending ${used})
        endif()
      endif()
    endforeach()
  endwhile()
  set(${out} ${reached} PARENT_SCOPE)
endfunction()

# Writes the table the checks read and adds them to the build. Call once,
# after every library is declared. The check of the calls is part of `all`,
# and the GUARDS targets (the game) wait for it; it needs every library made,
# so a test built alone does not wait for it.
function(zarvo_layer_checks)
  cmake_parse_arguments(ARG "" "" "GUARDS" ${ARGN})
  if(NOT ZARVO_LAYER_CHECK)
    return()
  endif()
  get_property(layers GLOBAL PROPERTY ZARVO_LAYERS)
  set(table "# Written by zarvo_layer_checks(); read by cmake/check_layers.sh.\n")
  set(watched)
  set(archives)
  set(libraries)
  foreach(layer IN LISTS layers)
    get_property(dirs GLOBAL PROPERTY ZARVO_LAYER_${layer}_DIRS)
    get_property(implements GLOBAL PROPERTY ZARVO_LAYER_${layer}_IMPLEMENTS)
    get_property(uses GLOBAL PROPERTY ZARVO_LAYER_${layer}_USES)
    _zarvo_layer_reach(${layer} TRUE seen)
    _zarvo_layer_reach(${layer} FALSE reached)

    # What its files may include: its own folders and what the libraries it
    # reaches show.
    set(folders ${dirs})
    foreach(other IN LISTS seen implements)
      get_property(shows GLOBAL PROPERTY ZARVO_LAYER_${other}_SHOWS)
      list(APPEND folders ${shows})
    endforeach()
    list(REMOVE_DUPLICATES folders)
    foreach(dir IN LISTS dirs)
      string(APPEND table "folder ${dir} ${layer}\n")
      file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.h
           ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
      list(APPEND watched ${files})
    endforeach()
    list(JOIN folders " " folder_line)
    list(JOIN uses " " uses_line)
    string(APPEND table "includes ${layer} ${folder_line}\n")
    string(APPEND table "uses ${layer} ${uses_line}\n")

    # Whose definitions it may call: its own, those of every library it
    # reaches, and of whatever implements one of them (but not another
    # implementation of what it implements itself: one host never calls
    # another).
    set(callees ${layer} ${reached})
    foreach(other IN LISTS layers)
      get_property(other_implements GLOBAL PROPERTY ZARVO_LAYER_${other}_IMPLEMENTS)
      if(other_implements AND other_implements IN_LIST callees
         AND NOT other_implements STREQUAL implements)
        list(APPEND callees ${other})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES callees)
    list(JOIN callees " " callee_line)
    string(APPEND table "calls ${layer} ${callee_line}\n")
    get_property(static GLOBAL PROPERTY ZARVO_LAYER_${layer}_STATIC)
    if(static)
      string(APPEND table "archive ${layer} $<TARGET_FILE:${layer}>\n")
      list(APPEND libraries ${layer})
    endif()
  endforeach()
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/layers.txt CONTENT "${table}")

  set(script ${PROJECT_SOURCE_DIR}/cmake/check_layers.sh)
  set(stamp ${PROJECT_BINARY_DIR}/layers.includes.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND sh ${script} includes ${PROJECT_BINARY_DIR}/layers.txt ${PROJECT_SOURCE_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${script} ${PROJECT_BINARY_DIR}/layers.txt ${watched}
    COMMENT "Checking that every include follows the layers"
    VERBATIM)
  add_custom_target(zarvo_layer_includes DEPENDS ${stamp})

  set(stamp ${PROJECT_BINARY_DIR}/layers.calls.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND sh ${script} calls ${PROJECT_BINARY_DIR}/layers.txt ${CMAKE_NM}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${script} ${PROJECT_BINARY_DIR}/layers.txt ${libraries}
    COMMENT "Checking that every call follows the layers"
    VERBATIM)
  add_custom_target(zarvo_layer_calls ALL DEPENDS ${stamp})
  foreach(library IN LISTS libraries)
    add_dependencies(${library} zarvo_layer_includes)
  endforeach()
  foreach(guard IN LISTS ARG_GUARDS)
    if(TARGET ${guard})  # a build for another platform may not make them all
      add_dependencies(${guard} zarvo_layer_calls)
    endif()
  endforeach()
endfunction()
