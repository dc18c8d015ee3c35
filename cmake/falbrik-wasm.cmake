# What the two WebAssembly builds share (web/wasm/, the suites under Node, and web/, the site):
# the project's settings, emscripten's exceptions and its optimiser's Node modules, and the
# libraries below the views, built from the desktop's sources. Included from the top of a
# project configured with emcmake.
if(NOT EMSCRIPTEN)
    message(FATAL_ERROR "Configure ${PROJECT_NAME} with emcmake, so that emscripten's toolchain is used")
endif()

cmake_path(SET falbrik_quellen NORMALIZE "${CMAKE_CURRENT_LIST_DIR}/..")
include(${CMAKE_CURRENT_LIST_DIR}/falbrik.cmake)

# The table reports its file errors as exceptions, which emscripten only catches when asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Debian's emcc runs its JavaScript optimiser under Node, which does not look for modules where
# Debian puts them (acorn); the linker is started with that folder on NODE_PATH.
find_path(FALBRIK_NODE_MODULE acorn/package.json PATHS /usr/share/nodejs /usr/lib/nodejs
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(FALBRIK_NODE_MODULE)
    set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env "NODE_PATH=${FALBRIK_NODE_MODULE}")
endif()

add_subdirectory(${falbrik_quellen}/dateien dateien)
add_subdirectory(${falbrik_quellen}/highscore highscore)
add_subdirectory(${falbrik_quellen}/engine engine)
add_subdirectory(${falbrik_quellen}/fenster fenster)
