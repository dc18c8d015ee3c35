# Puts the site together: the page, the compiled model, the layout's pictures and the game's
# faces and bricks, and a service worker that keeps exactly these files for playing offline.
# Its cache is named after a hash of them all, so every change makes browsers fetch the new set.
# usage: cmake -DQUELLEN=<repository> -DSEITE=<web/seite> -DPROGRAMM=<folder of falbrik.js>
#              -DZIEL=<site folder> -DNODE=<node> [-DTERSER=<folder holding terser/>]
#              -P seite.cmake
file(REMOVE_RECURSE ${ZIEL})
file(COPY ${SEITE}/ DESTINATION ${ZIEL} PATTERN sw.js.in EXCLUDE)
file(COPY ${PROGRAMM}/falbrik.js ${PROGRAMM}/falbrik.wasm DESTINATION ${ZIEL})
file(GLOB bilder ${QUELLEN}/gui/bilder/*.jpg ${QUELLEN}/gui/bilder/falbrik-*.png)
file(COPY ${bilder} DESTINATION ${ZIEL}/bilder)
file(GLOB gfx ${QUELLEN}/system/gfx/*.jpg)
file(COPY ${gfx} DESTINATION ${ZIEL}/system/gfx)
if(TERSER)
    file(GLOB skripte ${ZIEL}/js/*.js)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=${TERSER}
                            ${NODE} ${SEITE}/../verkleinere.mjs ${skripte}
                    COMMAND_ERROR_IS_FATAL ANY)
endif()

# Every module the page imports is named in it, so that the browser fetches them all at once
# instead of one level of imports after the other.
file(GLOB module RELATIVE ${ZIEL} ${ZIEL}/falbrik.js ${ZIEL}/js/*.js)
set(VORLADEN "")
foreach(modul IN LISTS module)
    string(APPEND VORLADEN "<link rel=\"modulepreload\" href=\"${modul}\">\n")
endforeach()

# The first screen in the page itself, and the plan it was built from (web/erstbild.mjs), so that
# the browser paints the menu with the page instead of after the model has loaded.
execute_process(COMMAND ${NODE} ${SEITE}/../erstbild.mjs ${PROGRAMM} ${PROGRAMM}/erstbild
                COMMAND_ERROR_IS_FATAL ANY)
file(READ ${PROGRAMM}/erstbild/fenster.html FENSTER)
file(READ ${PROGRAMM}/erstbild/plan.json PLAN)
string(JSON breite GET "${PLAN}" fenster breite)
string(JSON hoehe GET "${PLAN}" fenster hoehe)
set(GROESSE "width:${breite}px;height:${hoehe}px")
configure_file(${SEITE}/index.html ${ZIEL}/index.html @ONLY)

file(GLOB_RECURSE dateien LIST_DIRECTORIES false RELATIVE ${ZIEL} ${ZIEL}/*)
list(SORT dateien)
set(summen "")
set(liste "    './',\n")
foreach(datei IN LISTS dateien)
    file(SHA256 ${ZIEL}/${datei} summe)
    string(APPEND summen "${datei} ${summe}\n")
    string(APPEND liste "    './${datei}',\n")
endforeach()
file(READ ${SEITE}/sw.js.in vorlage)
string(SHA256 VERSION "${summen}${vorlage}")
string(SUBSTRING ${VERSION} 0 16 VERSION)
set(DATEIEN "${liste}")
configure_file(${SEITE}/sw.js.in ${ZIEL}/sw.js @ONLY)
