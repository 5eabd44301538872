# Configures the fixture tree FIXTURE and builds its check step twice, in
# BUILD-fautes on README-fautif.md and in BUILD on README.md: the first must
# fail naming each difference with its line, the second must pass.
#   cmake -DFIXTURE=... -DBUILD=... -DQUORVEL_CMAKE=<cmake folder> -P verifier.cmake
function(construire dossier liste)
  file(REMOVE_RECURSE ${dossier})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${FIXTURE} -B ${dossier} -G Ninja -DQUORVEL_CMAKE=${QUORVEL_CMAKE}
                          -DLISTE=${liste}
    RESULT_VARIABLE rc OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the fixture did not configure:\n${sortie}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${dossier} --target quorvel_liste_couches
    RESULT_VARIABLE rc OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
  set(rc ${rc} PARENT_SCOPE)
  set(sortie "${sortie}" PARENT_SCOPE)
endfunction()

construire(${BUILD}-fautes README-fautif.md)
if(rc EQUAL 0)
  message(FATAL_ERROR "the step passed on a list that differs from the calls:\n${sortie}")
endif()
foreach(attendu "README-fautif.md:4: `core/` names objectdb, which CMakeLists.txt does not let it use"
                "README-fautif.md:6: `objectdb/` lacks model/params, which CMakeLists.txt lets it use"
                "README-fautif.md:7: `ancien/` is no folder of a quorvel_library or quorvel_programme call"
                "README-fautif.md:8: `programs/outil/`: its dependencies \"core and objectdb\" are not"
                "README-fautif.md:9: `objectdb/` is listed twice"
                "the layer list lacks `tools/outils/`, declared in CMakeLists.txt with core, objectdb"
                "6 difference(s) between the layer list of README-fautif.md and CMakeLists.txt")
  string(FIND "${sortie}" "${attendu}" position)
  if(position EQUAL -1)
    message(FATAL_ERROR "the step's failure does not say \"${attendu}\":\n${sortie}")
  endif()
endforeach()
# platform/ lists its outside library nowhere, model/params/ matches.
if(sortie MATCHES "`platform/`|`model/params/`|Threads")
  message(FATAL_ERROR "a folder that matches was reported:\n${sortie}")
endif()

construire(${BUILD} README.md)
if(NOT rc EQUAL 0 OR NOT EXISTS ${BUILD}/quorvel_liste_couches.temoin)
  message(FATAL_ERROR "the step failed on a list that matches the calls, or left no stamp:\n${sortie}")
endif()
message(STATUS "the step failed on the six differences and passed on the matching list")
