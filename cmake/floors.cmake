# Floors for a tree of folders (engine/, game/): every folder is one static library that
# compiles against an include folder of its own, holding only its own headers, those of the
# folders it may use (every folder on a lower floor, and the folders of its own floor that it
# names) and whatever else the tree sees as a whole. An include of any other folder is "No such
# file or directory", in a source or in a header (each library also compiles one file that
# includes every header of its folder).
#
# floor_library(TREE PREFIX STAGE NAME FLOOR [USES folder...] [LIBS target...]
#               [SEES top...] [PUBLIC target...])
#   TREE/NAME/ of the source tree becomes the library PREFIX<NAME>, staged in STAGE/NAME/.
#   USES: folders of the same floor declared before it (one way only). LIBS: outside libraries
#   its sources use. SEES: top-level folders of the source tree it may include whole (the game
#   sees the engine). PUBLIC: libraries it hands on to whoever links it.
# Folders are declared from the ground up; floor_members(TREE VAR) gives them in that order.
# A folder that does not exist yet is skipped.

function(floor_library tree prefix stage_root name floor)
  cmake_parse_arguments(F "" "" "USES;LIBS;SEES;PUBLIC" ${ARGN})
  set(dir ${PROJECT_SOURCE_DIR}/${tree}/${name})
  if(NOT IS_DIRECTORY ${dir})
    return()
  endif()
  get_property(members GLOBAL PROPERTY FLOOR_MEMBERS_${tree})
  set(below "")
  foreach(other ${members})
    get_property(other_floor GLOBAL PROPERTY FLOOR_OF_${tree}_${other})
    if(other_floor GREATER floor)
      message(FATAL_ERROR "${tree}/${name} (floor ${floor}) is declared after ${tree}/${other} "
                          "(floor ${other_floor}): declare the folders from the ground up")
    endif()
    if(other_floor LESS floor)
      list(APPEND below ${other})
    endif()
  endforeach()
  foreach(peer ${F_USES})
    get_property(peer_floor GLOBAL PROPERTY FLOOR_OF_${tree}_${peer})
    if(NOT peer_floor STREQUAL floor)
      message(FATAL_ERROR "${tree}/${name} uses ${peer}, which is not a folder of floor "
                          "${floor} declared before it")
    endif()
    list(APPEND below ${peer})
  endforeach()

  # The include folder: links to its own folder, to the folders below it and to what it sees.
  set(stage ${stage_root}/${name})
  file(REMOVE_RECURSE ${stage})
  file(MAKE_DIRECTORY ${stage}/${tree})
  foreach(top ${F_SEES})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${top} ${stage}/${top} SYMBOLIC)
  endforeach()
  foreach(seen ${name} ${below})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${tree}/${seen} ${stage}/${tree}/${seen} SYMBOLIC)
  endforeach()

  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${dir}/*.h)
  # Every header once in one file, so that a header no source includes is held to the floors.
  set(check ${stage_root}/${name}_headers.cpp)
  set(text "// Generated: every header of ${tree}/${name}/, compiled with its folder's own includes.\n")
  foreach(h ${headers})
    get_filename_component(hn ${h} NAME)
    string(APPEND text "#include \"${tree}/${name}/${hn}\"\n")
  endforeach()
  file(CONFIGURE OUTPUT ${check} CONTENT "${text}")

  add_library(${prefix}${name} STATIC ${sources} ${check})
  target_include_directories(${prefix}${name} PRIVATE ${stage})
  foreach(dep ${below})
    target_link_libraries(${prefix}${name} PUBLIC ${prefix}${dep})
  endforeach()
  if(F_PUBLIC)
    target_link_libraries(${prefix}${name} PUBLIC ${F_PUBLIC})
  endif()
  if(F_LIBS)
    target_link_libraries(${prefix}${name} PRIVATE ${F_LIBS})
  endif()

  set_property(GLOBAL PROPERTY FLOOR_OF_${tree}_${name} ${floor})
  set_property(GLOBAL APPEND PROPERTY FLOOR_MEMBERS_${tree} ${name})
endfunction()

function(floor_members tree var)
  get_property(members GLOBAL PROPERTY FLOOR_MEMBERS_${tree})
  set(${var} ${members} PARENT_SCOPE)
endfunction()
