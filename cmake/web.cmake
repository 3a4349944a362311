# The WebAssembly build: the same game, linked for a web page. Configured with
# `emcmake cmake` against the libraries tools/web/build-deps puts in a prefix;
# tools/web-build does both (docs/web.md).
#
# The page lands in <build>/site: index.html, its manifest, icons and service
# worker (sw.js), game.js and game.wasm (the code), game.data and game.data.js
# (the assets the game starts with, mounted at /assets before main() runs),
# zones.data and zones.data.js (the later zones' scenes and sprites) and
# audio.data and audio.data.js (the music and sounds), both loaded in the background,
# each also precompressed (.gz, .br).

set(GAME_ASSET_DIR /assets)
set(GAME_BUILD_TESTS OFF)
set(GAME_BUILD_BENCH OFF)
set(CMAKE_EXECUTABLE_SUFFIX .js)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/site)
set(WEB_SITE ${CMAKE_BINARY_DIR}/site)
set(WEB_DIR ${CMAKE_SOURCE_DIR}/src/platform/web)

# emcc's JavaScript optimizer needs Debian's acorn, which a Node.js from
# elsewhere does not find by itself.
if(EXISTS /usr/share/nodejs/acorn)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()

# Exceptions stay on: the scene loader and the store catch what bad data throws.
# Coroutines come from <experimental/coroutine> here (platform/coro.hpp), which
# this clang marks deprecated at every co_await.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
# SDL2 comes from the prefix, not from Emscripten's own SDL port; its audio code
# calls these two JavaScript helpers. (A file, as '$' does not survive the shell.)
file(WRITE ${CMAKE_BINARY_DIR}/sdl2_js_helpers.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
add_link_options(
  -fexceptions
  -sUSE_SDL=0
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/sdl2_js_helpers.json
  -lidbfs.js
  -sFORCE_FILESYSTEM=1
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web
  # ccall for the page's questions; the rest for the asset package's loader.
  -sEXPORTED_RUNTIME_METHODS=ccall,addRunDependency,removeRunDependency,FS_createPath,FS_createDataFile
  --pre-js ${WEB_DIR}/pre.js)

# The assets in three packages (tools/web/pack_assets.py), rebuilt when any asset
# changes; the game's code does not relink for it.
find_program(WEB_PYTHON python3 REQUIRED)
file(GLOB_RECURSE WEB_ASSETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set(WEB_PACKAGES ${WEB_SITE}/game.data ${WEB_SITE}/game.data.js ${WEB_SITE}/zones.data ${WEB_SITE}/zones.data.js
                 ${WEB_SITE}/audio.data ${WEB_SITE}/audio.data.js)
add_custom_command(
  OUTPUT ${WEB_PACKAGES}
  COMMAND ${WEB_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web/pack_assets.py ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py
          ${CMAKE_SOURCE_DIR}/assets ${WEB_SITE}
  DEPENDS ${WEB_ASSETS} ${CMAKE_SOURCE_DIR}/tools/web/pack_assets.py
  COMMENT "Packing assets for the web page"
  VERBATIM)
add_custom_target(web_data ALL DEPENDS ${WEB_PACKAGES})

# The page: the build's version stamped in, icons, service worker, precompressed copies.
set(WEB_PAGE ${WEB_DIR}/page/index.html ${WEB_DIR}/page/manifest.webmanifest ${WEB_DIR}/page/sw.js)
add_custom_command(
  OUTPUT ${WEB_SITE}/build.txt ${WEB_SITE}/index.html ${WEB_SITE}/sw.js ${WEB_SITE}/manifest.webmanifest
  COMMAND ${WEB_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web/finish_site.py ${WEB_DIR}/page ${WEB_SITE}
  # `game` stands for game.js and game.wasm: the link writes both, and a fresh
  # build has no rule that names game.wasm on its own.
  DEPENDS ${WEB_PAGE} ${WEB_PACKAGES} game
          ${CMAKE_SOURCE_DIR}/tools/web/finish_site.py ${CMAKE_SOURCE_DIR}/tools/make_icon.py
  COMMENT "Finishing the web page"
  VERBATIM)
add_custom_target(web_page ALL DEPENDS ${WEB_SITE}/build.txt)

# pre.js is linked into game.js: a change to it relinks.
cmake_language(DEFER CALL set_property TARGET game APPEND PROPERTY LINK_DEPENDS ${WEB_DIR}/pre.js)
