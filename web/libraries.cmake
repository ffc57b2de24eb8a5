# The browser build's side of the libraries (tools/web.sh builds them static, from Debian's
# source packages, and points CMAKE_PREFIX_PATH at them).

# The tests, the benchmarks and the desktop tools are built and run on the desktop only.
set(ORBIT_TESTS OFF)
set(ORBIT_BENCH OFF)
set(ORBIT_FUZZ OFF)

# The static builds name their targets "-static"; the engine links the plain names. (SDL2's own
# config makes SDL2::SDL2 already.)
foreach(lib SDL2_ttf SDL2_mixer SDL2_image)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
  endif()
endforeach()

# Linked statically, Vorbis needs the libraries its pkg-config file keeps private (Ogg).
target_link_libraries(PkgConfig::VORBISFILE INTERFACE ${VORBISFILE_STATIC_LDFLAGS})

# The game throws and catches data errors; Emscripten turns exceptions off unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# libc++ 13 has its coroutine types only under std::experimental (engine/base/coroutine.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)
