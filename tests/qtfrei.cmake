# Nothing below the views includes Qt: fails naming every file of these folders that includes a
# <Q...> header.
# usage: cmake -DQUELLE=<source dir> -P qtfrei.cmake
set(funde "")
foreach(ordner engine highscore dateien fenster)
    file(GLOB_RECURSE dateien "${QUELLE}/${ordner}/*")
    foreach(datei IN LISTS dateien)
        file(STRINGS "${datei}" zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*<Q")
        foreach(zeile IN LISTS zeilen)
            file(RELATIVE_PATH pfad "${QUELLE}" "${datei}")
            list(APPEND funde "${pfad}: ${zeile}")
        endforeach()
    endforeach()
endforeach()
if(funde)
    list(JOIN funde "\n  " liste)
    message(FATAL_ERROR "Qt included below the views:\n  ${liste}")
endif()
