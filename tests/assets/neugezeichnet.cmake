# Draws every picture again with the artwork generator into a scratch folder and compares the
# committed ones with it byte for byte, both ways: a change to the window's plan or to the
# drawing code that was not followed by `--target artwork` fails here.
# usage: cmake -DGENERATOR=<falbrik_artwork> -DQUELLE=<source dir> -DARBEIT=<scratch dir>
#              -P neugezeichnet.cmake
file(REMOVE_RECURSE "${ARBEIT}")
execute_process(COMMAND "${GENERATOR}" "${ARBEIT}" "${ARBEIT}/vorschau" RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "the artwork generator failed: ${ergebnis}")
endif()

set(abweichend "")
foreach(ordner gui/bilder system/gfx)
    file(GLOB neu RELATIVE "${ARBEIT}" "${ARBEIT}/${ordner}/*")
    file(GLOB alt RELATIVE "${QUELLE}" "${QUELLE}/${ordner}/*.jpg" "${QUELLE}/${ordner}/*.png")
    list(APPEND neu ${alt})
    list(REMOVE_DUPLICATES neu)
    list(SORT neu)
    foreach(datei IN LISTS neu)
        if(NOT EXISTS "${QUELLE}/${datei}")
            list(APPEND abweichend "${datei} (not committed)")
        elseif(NOT EXISTS "${ARBEIT}/${datei}")
            list(APPEND abweichend "${datei} (no longer drawn)")
        else()
            file(SHA256 "${QUELLE}/${datei}" alt_summe)
            file(SHA256 "${ARBEIT}/${datei}" neu_summe)
            if(NOT alt_summe STREQUAL neu_summe)
                list(APPEND abweichend "${datei}")
            endif()
        endif()
    endforeach()
endforeach()

if(abweichend)
    list(JOIN abweichend "\n  " liste)
    message(FATAL_ERROR "committed pictures that differ from what the generator draws now "
                        "(remake them with `cmake --build <dir> --target artwork`):\n  ${liste}")
endif()
file(REMOVE_RECURSE "${ARBEIT}")
