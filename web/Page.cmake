# The browser build's page: esma.js and esma.wasm from the app, esma.data holding the designs,
# the first screens' pictures and the fonts, later packages with the other pictures and the
# sounds, and the static files around them, all in ${CMAKE_BINARY_DIR}/site.
# The pictures and sounds come from a native build (the generator runs natively), which
# ./run --web makes first.
set(ESMA_NATIVE_BUILD "${CMAKE_SOURCE_DIR}/build/release" CACHE PATH "The native build whose generated assets the page uses")

target_compile_definitions(app PRIVATE ESMA_ASSETS="/Assets" ESMA_GENERATED_ASSETS="/Generated" ESMA_FONT_DIRS="/Fonts"
                                       ESMA_DRAWN_NAMES=1)

set(ESMA_DATA ${CMAKE_BINARY_DIR}/data)
set(ESMA_DATA_STAMP ${ESMA_DATA}/.staged)
file(GLOB_RECURSE ESMA_DESIGNS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Assets/Screens/*.json)
add_custom_command(OUTPUT ${ESMA_DATA_STAMP}
  COMMAND ${CMAKE_SOURCE_DIR}/web/stage ${ESMA_NATIVE_BUILD}/esma ${ESMA_NATIVE_BUILD}/Assets/Resources ${ESMA_DATA} ${ESMA_FONT_DIRS}
  COMMAND ${CMAKE_COMMAND} -E touch ${ESMA_DATA_STAMP}
  DEPENDS ${CMAKE_SOURCE_DIR}/web/stage ${ESMA_DESIGNS} ${ESMA_NATIVE_BUILD}/esma ${ESMA_NATIVE_BUILD}/Assets/Resources/.made
  COMMENT "Staging the page's data"
  VERBATIM)
add_custom_target(web_data DEPENDS ${ESMA_DATA_STAMP})

# The later packages, fetched once the first screen shows: the pictures the first screens do
# not show, then the sounds.
function(esma_late_package name folder what)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${name}.data ${CMAKE_BINARY_DIR}/${name}.js
    COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
            python3 ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py ${name}.data
            --preload ${ESMA_DATA}/${folder}/Generated@/Generated --js-output=${name}.js
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DEPENDS ${ESMA_DATA_STAMP}
    COMMENT "Packing ${what}"
    VERBATIM)
endfunction()
esma_late_package(esma-pictures LatePictures "the later pictures")
esma_late_package(esma-sounds Late "the sounds")
add_custom_target(web_late DEPENDS ${CMAKE_BINARY_DIR}/esma-pictures.data ${CMAKE_BINARY_DIR}/esma-sounds.data)

add_executable(esma app/main.cpp)
add_dependencies(esma web_data)
target_link_libraries(esma PRIVATE app)
target_compile_options(esma PRIVATE ${ESMA_WARNINGS})
target_compile_definitions(esma PRIVATE ESMA_VERSION="${PROJECT_VERSION}")
set_target_properties(esma PROPERTIES SUFFIX ".js" LINK_DEPENDS
  "${CMAKE_SOURCE_DIR}/web/page.js;${CMAKE_SOURCE_DIR}/web/storefs.js;${CMAKE_SOURCE_DIR}/web/pre.js;${ESMA_DATA_STAMP}")
# The memory starts near what the first screens use (it grows on the screens that hold more);
# the page makes the WebGL context while the code downloads (index.html), and the app takes it.
# SDL's renderer draws with WebGL 1 alone: no extension is switched on, each of which costs the
# start a call into the GPU's process (a tenth of a second in all on a mid phone).
target_link_options(esma PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=24MB -sGL_PREINITIALIZED_CONTEXT=1
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  -sFORCE_FILESYSTEM=1
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/page.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/storefs.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[esma_audio_unlock] -sEXPORTED_RUNTIME_METHODS=[ccall]
  "SHELL:--preload-file ${ESMA_DATA}/Assets@/Assets"
  "SHELL:--preload-file ${ESMA_DATA}/Generated@/Generated"
  "SHELL:--preload-file ${ESMA_DATA}/Fonts@/Fonts")

# The screenshots of the manifest, drawn by the native app.
set(ESMA_SCREENSHOTS ${CMAKE_BINARY_DIR}/screenshots)
add_custom_command(OUTPUT ${ESMA_SCREENSHOTS}/screenshot-menu.png ${ESMA_SCREENSHOTS}/screenshot-wheel.png
  COMMAND ${CMAKE_SOURCE_DIR}/web/screenshots ${ESMA_NATIVE_BUILD}/esma ${ESMA_SCREENSHOTS}
  DEPENDS ${CMAKE_SOURCE_DIR}/web/screenshots ${ESMA_NATIVE_BUILD}/esma ${ESMA_DESIGNS}
          ${ESMA_NATIVE_BUILD}/Assets/Resources/.made
  COMMENT "Drawing the manifest's screenshots"
  VERBATIM)

# The site: the page's own files, the build's output, and a service worker that names them.
set(ESMA_SITE_STAMP ${CMAKE_BINARY_DIR}/site.assembled)
add_custom_command(OUTPUT ${ESMA_SITE_STAMP}
  COMMAND ${CMAKE_SOURCE_DIR}/web/assemble ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/site
          ${ESMA_NATIVE_BUILD}/Assets/Resources/Pictures ${ESMA_SCREENSHOTS}
  COMMAND ${CMAKE_COMMAND} -E touch ${ESMA_SITE_STAMP}
  DEPENDS esma web_late ${ESMA_SCREENSHOTS}/screenshot-menu.png ${ESMA_SCREENSHOTS}/screenshot-wheel.png ${CMAKE_BINARY_DIR}/esma-pictures.data ${CMAKE_BINARY_DIR}/esma-sounds.data ${CMAKE_SOURCE_DIR}/web/assemble ${CMAKE_SOURCE_DIR}/web/compress.mjs
          ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/sw.js
          ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest ${CMAKE_SOURCE_DIR}/web/screenshots
  COMMENT "Assembling the site"
  VERBATIM)
add_custom_target(site ALL DEPENDS ${ESMA_SITE_STAMP})
