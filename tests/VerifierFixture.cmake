# Shared by the fixture tests' verifier.cmake scripts, run with
#   cmake -DFIXTURE=<fixture tree> -DBUILD=... -DQUORVEL_CMAKE=<cmake folder> -P verifier.cmake

# Configures FIXTURE afresh in DOSSIER with the -D settings ARGN and builds
# TARGET (everything when it is ""): the build's rc and sortie, in the
# caller's scope. A fixture that does not configure fails the test.
function(construire_fixture dossier cible)
  file(REMOVE_RECURSE ${dossier})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${FIXTURE} -B ${dossier} -G Ninja -DQUORVEL_CMAKE=${QUORVEL_CMAKE} ${ARGN}
    RESULT_VARIABLE rc OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the fixture did not configure:\n${sortie}")
  endif()
  set(_cible "")
  if(cible)
    set(_cible --target ${cible})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${dossier} ${_cible}
    RESULT_VARIABLE rc OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
  set(rc ${rc} PARENT_SCOPE)
  set(sortie "${sortie}" PARENT_SCOPE)
endfunction()

# Unless sortie holds each string of ARGN, fails with MESSAGE, the string
# it lacks and sortie.
function(exiger_dans_sortie message)
  foreach(attendu IN LISTS ARGN)
    string(FIND "${sortie}" "${attendu}" position)
    if(position EQUAL -1)
      message(FATAL_ERROR "${message} \"${attendu}\":\n${sortie}")
    endif()
  endforeach()
endfunction()

# The check step CIBLE built twice. In BUILD-fautes, with the settings
# FAUTIF, it must fail (else SI_PASSE), say each of ATTENDUS and match no
# INTERDITS (else SI_INTERDIT). In BUILD, with SAIN, it must pass (else
# SI_ECHOUE), say each of NOTES and leave its stamp CIBLE.temoin (else
# SI_SANS_TEMOIN, SI_ECHOUE by default). BILAN is the status on success.
function(verifier_etape_fixture)
  cmake_parse_arguments(PARSE_ARGV 0 _v ""
    "CIBLE;INTERDITS;SI_PASSE;SI_INTERDIT;SI_ECHOUE;SI_SANS_TEMOIN;BILAN" "FAUTIF;SAIN;ATTENDUS;NOTES")
  if(NOT DEFINED _v_SI_SANS_TEMOIN)
    set(_v_SI_SANS_TEMOIN "${_v_SI_ECHOUE}")
  endif()
  construire_fixture(${BUILD}-fautes ${_v_CIBLE} ${_v_FAUTIF})
  if(rc EQUAL 0)
    message(FATAL_ERROR "${_v_SI_PASSE}:\n${sortie}")
  endif()
  exiger_dans_sortie("the step's failure does not say" ${_v_ATTENDUS})
  if(sortie MATCHES "${_v_INTERDITS}")
    message(FATAL_ERROR "${_v_SI_INTERDIT}:\n${sortie}")
  endif()

  construire_fixture(${BUILD} ${_v_CIBLE} ${_v_SAIN})
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${_v_SI_ECHOUE}:\n${sortie}")
  endif()
  foreach(note IN LISTS _v_NOTES)
    string(FIND "${sortie}" "${note}" position)
    if(position EQUAL -1)
      message(FATAL_ERROR "${_v_SI_SANS_TEMOIN}:\n${sortie}")
    endif()
  endforeach()
  if(NOT EXISTS ${BUILD}/${_v_CIBLE}.temoin)
    message(FATAL_ERROR "${_v_SI_SANS_TEMOIN}:\n${sortie}")
  endif()
  message(STATUS "${_v_BILAN}")
endfunction()

# Configures FIXTURE afresh in BUILD with the compiler CXX, QUORVEL_SOURCE
# and the -D settings of REGLAGES: the target ACCEPTE must build (else
# SI_REFUSE), the target REFUSE must not (else SI_ACCEPTE), its output
# matching MOTIF (else SI_AUTRE). BILAN is the status on success.
function(verifier_refus_compilation)
  cmake_parse_arguments(PARSE_ARGV 0 _v "" "ACCEPTE;REFUSE;MOTIF;SI_REFUSE;SI_ACCEPTE;SI_AUTRE;BILAN" "REGLAGES")
  file(REMOVE_RECURSE ${BUILD})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${FIXTURE} -B ${BUILD} -G Ninja -DCMAKE_CXX_COMPILER=${CXX}
                          -DQUORVEL_SOURCE=${SOURCE} ${_v_REGLAGES}
    RESULT_VARIABLE rc OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the fixture did not configure:\n${sortie}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${_v_ACCEPTE}
    RESULT_VARIABLE rc OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${_v_SI_REFUSE}:\n${sortie}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${_v_REFUSE}
    RESULT_VARIABLE rc OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
  if(rc EQUAL 0)
    message(FATAL_ERROR "${_v_SI_ACCEPTE}:\n${sortie}")
  endif()
  if(NOT sortie MATCHES "${_v_MOTIF}")
    message(FATAL_ERROR "${_v_SI_AUTRE}:\n${sortie}")
  endif()
  message(STATUS "${_v_BILAN}")
endfunction()
