cmake_minimum_required(VERSION 3.25)
# Fails when a translation catalogue lacks a text that the sources show, or when the sources show a
# text that no catalogue can translate. The sources' texts are taken into a copy of the catalogue, as
# update_translations takes them into the catalogue itself; lrelease must then report no unfinished
# and no untranslated message in the copy.
#   cmake -DLUPDATE=... -DLRELEASE=... -DCATALOGUE=<file.ts> -DSOURCES=<list file, a path a line>
#         -DWORK=<scratch folder> [-DOPTIONS=<lupdate options>] -P TranslationCheck.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${CATALOGUE} NAME)
set(copy ${WORK}/${name})
file(COPY_FILE ${CATALOGUE} ${copy})
execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${SOURCES} -ts ${copy} RESULT_VARIABLE status
                OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed on ${name}:\n${log}")
endif()
# tr() in a class without Q_OBJECT looks its text up under a base class's name at run time, not under
# the class's own name that lupdate files it under: translated in the catalogue, never shown so.
string(REGEX MATCHALL "[^\n]*lacks Q_OBJECT macro" untranslatable "${log}")
if(untranslatable)
  list(JOIN untranslatable "\n  " untranslatable)
  message(FATAL_ERROR "texts that no translation can reach (give the class Q_OBJECT, or translate "
                      "through a class declared with Q_DECLARE_TR_FUNCTIONS):\n  ${untranslatable}")
endif()
execute_process(COMMAND ${LRELEASE} ${copy} -qm ${WORK}/check.qm RESULT_VARIABLE status
                OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lrelease failed on ${name}:\n${report}")
endif()

set(unfinished 0)
set(untranslated 0)
if(report MATCHES "([0-9]+) unfinished")
  set(unfinished ${CMAKE_MATCH_1})
endif()
if(report MATCHES "Ignored ([0-9]+) untranslated")
  set(untranslated ${CMAKE_MATCH_1})
endif()
if(NOT report MATCHES "Generated [0-9]+ translation")
  message(FATAL_ERROR "lrelease's report on ${name} is not understood:\n${report}")
endif()
if(unfinished EQUAL 0 AND untranslated EQUAL 0)
  return()
endif()

# Names each text that lacks its translation, with its context, as the catalogue's editor shows them.
file(STRINGS ${copy} lines ENCODING UTF-8)
set(missing "")
foreach(line IN LISTS lines)
  if(line MATCHES "<name>(.*)</name>")
    set(context ${CMAKE_MATCH_1})
  elseif(line MATCHES "<source>(.*)</source>")
    set(source ${CMAKE_MATCH_1})
  elseif(line MATCHES "<source>(.*)$")
    set(source "${CMAKE_MATCH_1}…")
  elseif(line MATCHES "<translation type=\"unfinished\"|<translation></translation>")
    string(APPEND missing "\n  ${context}: ${source}")
  endif()
endforeach()
message(FATAL_ERROR "${CATALOGUE} lacks the translation of ${unfinished} unfinished and ${untranslated} "
                    "untranslated text(s):${missing}\n"
                    "Take the sources' texts into it with the build target update_translations, "
                    "translate them and mark them finished.")
