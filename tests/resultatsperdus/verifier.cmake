# Configures and builds the scan step of the fixture tree FIXTURE twice, in
# BUILD-fautes with its faulty library and in BUILD without it: the first must
# fail naming each drop with its file and line and nothing the scan allows,
# the second must pass.
#   cmake -DFIXTURE=... -DBUILD=... -DQUORVEL_CMAKE=<cmake folder> -P verifier.cmake
function(construire dossier fautes)
  file(REMOVE_RECURSE ${dossier})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${FIXTURE} -B ${dossier} -G Ninja -DQUORVEL_CMAKE=${QUORVEL_CMAKE}
                          -DAVEC_FAUTES=${fautes}
    RESULT_VARIABLE rc OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the fixture did not configure:\n${sortie}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${dossier} --target quorvel_resultats_perdus
    RESULT_VARIABLE rc OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
  set(rc ${rc} PARENT_SCOPE)
  set(sortie "${sortie}" PARENT_SCOPE)
endfunction()

construire(${BUILD}-fautes ON)
if(rc EQUAL 0)
  message(FATAL_ERROR "the step passed despite the dropped results:\n${sortie}")
endif()
foreach(attendu "fautes/Avale.h:11: dropped result 'catch (...) {}'"
                "fautes/Avale.h:15: dropped result 'catch (const std::exception&) {}'"
                "fautes/Pertes.h:13: dropped result '(void)(AObjet.Ecrire(...))'"
                "fautes/Pertes.h:14: dropped result '(void)APointeur->Ecrire(...)'"
                "fautes/Pertes.h:15: dropped result 'static_cast<void>(ARappel())'"
                "fautes/Pertes.h:17: dropped result '(void)ARappel()'"
                "fautes/Pertes.h:23: dropped result '(void)AObjet.Ecrire(...)'"
                "7 new dropped result(s)")
  string(FIND "${sortie}" "${attendu}" position)
  if(position EQUAL -1)
    message(FATAL_ERROR "the step's failure does not say \"${attendu}\":\n${sortie}")
  endif()
endforeach()
# Line 22's drop is the one the allowlist admits; core/ passes whole.
if(sortie MATCHES "core/[A-Za-z_]+\\.h:|Pertes\\.h:22:")
  message(FATAL_ERROR "an allowed form was counted as a drop:\n${sortie}")
endif()

construire(${BUILD} OFF)
if(NOT rc EQUAL 0 OR NOT EXISTS ${BUILD}/quorvel_resultats_perdus.temoin)
  message(FATAL_ERROR "the step failed on the allowed forms or left no stamp:\n${sortie}")
endif()
message(STATUS "the step failed on the seven drops and passed on the allowed forms")
