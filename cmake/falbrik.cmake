# What the desktop build and the WebAssembly build (web/wasm/) share: the language, the
# warnings and the sanitizers of the project's own targets.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

option(FALBRIK_WERROR "Treat warnings in the project's own code as errors (development and CI)" OFF)
option(FALBRIK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# Applied to every target of the project's own; third-party headers come in as system
# includes through their imported targets and never warn. A packager's build with another
# compiler or other flags must not fail on a new warning, so -Werror is the developers' choice.
function(falbrik_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
    if(FALBRIK_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    if(FALBRIK_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                 -fno-sanitize-recover=undefined)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()
