# How everything is compiled and linked: language, warnings, sanitizers, ccache and mold.

option(MARIGOLD_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Fused multiply-adds are off, so that one seed gives one game on every processor.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror -g1 -ffp-contract=off)

# Per-frame loops are optimised hard. The game's rules are many and cold, so they favour a quick build.
if(MARIGOLD_SANITIZE)
    set(OPTIMISE_HOT -O1)
    set(OPTIMISE_COLD -O0)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    add_library(graphics_driver_leaks OBJECT ${CMAKE_CURRENT_LIST_DIR}/../tools/sanitize/graphics_driver_leaks.cpp)
    link_libraries(graphics_driver_leaks)
else()
    set(OPTIMISE_HOT -O2)
    set(OPTIMISE_COLD -Og)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness lets it cache precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Every .cpp below the given folders.
function(sources_in result)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${found} PARENT_SCOPE)
endfunction()
