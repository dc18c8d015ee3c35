# Configures and builds a WebAssembly project with emscripten: web/wasm, the set-up of the
# WebAssembly suites, or web, the site the browser tests play.
# usage: cmake -DQUELLEN=<source folder> -DPROJEKT=web/wasm|web -DBAU=<build folder>
#              -DWERROR=ON|OFF -P bauen.cmake
find_program(emcmake emcmake)
if(NOT emcmake)
    message(FATAL_ERROR "emcmake not found: the WebAssembly builds need Debian's emscripten and "
                        "node-acorn, which ./test.sh installs")
endif()
execute_process(COMMAND ${emcmake} ${CMAKE_COMMAND} -S ${QUELLEN}/${PROJEKT} -B ${BAU} -G Ninja
                        -DCMAKE_BUILD_TYPE=Release -DFALBRIK_WERROR=${WERROR}
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BAU} -j 2 COMMAND_ERROR_IS_FATAL ANY)
