# The browser build's libraries: the static ones scripts/web-deps made, through their CMake
# packages (they install no pkg-config files). CMAKE_PREFIX_PATH names that prefix.

# SDL2_image's package asks for JPEG and PNG even when built on stb_image, and HarfBuzz's for
# threads, which would turn on -pthread: empty stand-ins satisfy them.
foreach(stand_in JPEG::JPEG PNG::PNG Threads::Threads)
  if(NOT TARGET ${stand_in})
    add_library(${stand_in} INTERFACE IMPORTED)
  endif()
endforeach()
set(Threads_FOUND TRUE)
set(JPEG_FOUND TRUE)
set(PNG_FOUND TRUE)

find_package(SDL2 CONFIG REQUIRED)
find_package(freetype CONFIG REQUIRED)
find_package(harfbuzz CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(nlohmann_json 3 REQUIRED)

find_library(ESMA_SQLITE_LIBRARY sqlite3 REQUIRED)
find_path(ESMA_SQLITE_INCLUDE sqlite3.h REQUIRED)
add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION ${ESMA_SQLITE_LIBRARY}
                                                 INTERFACE_INCLUDE_DIRECTORIES ${ESMA_SQLITE_INCLUDE})

add_library(esma_sdl INTERFACE)
target_link_libraries(esma_sdl INTERFACE SDL2_image::SDL2_image-static SDL2_ttf::SDL2_ttf-static
                                         SDL2_mixer::SDL2_mixer-static SDL2::SDL2-static)
# The headers are included as <SDL.h>, as pkg-config gives them natively.
get_target_property(ESMA_SDL_INCLUDES SDL2::SDL2-static INTERFACE_INCLUDE_DIRECTORIES)
target_include_directories(esma_sdl INTERFACE ${ESMA_SDL_INCLUDES} ${ESMA_SDL_INCLUDES}/SDL2)
# Design errors are exceptions: without this they would reach the console as a bare number.
# WebAssembly's own, which every browser the page runs in has: emscripten's older ones wrap
# every call that may throw in a call out to JavaScript and back.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# The components' library is linked whole (each component registers itself); CMake knows
# how to say so to GNU ld but not to Emscripten's wasm-ld, which takes the same options.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# This emscripten's libc++ has coroutines only as <experimental/coroutine>, and says so at
# every use.
add_compile_options(-Wno-deprecated-experimental-coroutine)
