# Configures and builds the step of the fixture tree FIXTURE twice, in
# BUILD-fautes with its faulty library and in BUILD without it: the first must
# fail naming each new static with its file and line and nothing the check
# allows, the second must pass.
#   cmake -DFIXTURE=... -DBUILD=... -DQUORVEL_CMAKE=<cmake folder> -P verifier.cmake
function(construire dossier fautes)
  file(REMOVE_RECURSE ${dossier})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${FIXTURE} -B ${dossier} -G Ninja -DQUORVEL_CMAKE=${QUORVEL_CMAKE}
                          -DAVEC_FAUTES=${fautes}
    RESULT_VARIABLE rc OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the fixture did not configure:\n${sortie}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${dossier} --target quorvel_statiques
    RESULT_VARIABLE rc OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
  set(rc ${rc} PARENT_SCOPE)
  set(sortie "${sortie}" PARENT_SCOPE)
endfunction()

construire(${BUILD}-fautes ON)
if(rc EQUAL 0)
  message(FATAL_ERROR "the step passed despite the new statics:\n${sortie}")
endif()
foreach(attendu "fautes/Fautives.h:13: mutable function-local static 'static int fautiveSimple'"
                "fautes/Fautives.h:18: mutable function-local static 'thread_local std::vector<int> fautiveLocale'"
                "fautes/Fautives.h:23: mutable function-local static 'static std::function<int(int)> fautiveLambda'"
                "fautes/Fautives.h:30: mutable function-local static 'static int fautiveConstructeur'"
                "fautes/Fautives.h:34: mutable function-local static 'static std::string* fautiveOperateur'"
                "fautes/Fautives.h:39: mutable function-local static 'static int fautiveInitAccolades'"
                "fautes/Fautives.h:44: mutable function-local static 'static std::vector<int> fautiveBloc'"
                "fautes/Fautives.h:57: mutable function-local static 'static T fautiveGabarit'"
                "fautes/Fautives.h:66: mutable function-local static 'static int fautiveApresEspace'"
                "fautes/Fautives.h:71: mutable function-local static 'static unsigned char fautiveAlignee[sizeof(int)]'"
                "fautes/Fautives.h:77: mutable function-local static 'static int fautiveMalRemise'"
                "fautes/Fautives.h:84: mutable function-local static 'static thread_local int fautiveDouble'"
                "fautes/Fautives.h:93: mutable function-local static 'static int fautiveApresExterne'"
                "fautes/Fautives.h:103: mutable function-local static 'static int admise'"
                "14 new mutable function-local static(s)")
  string(FIND "${sortie}" "${attendu}" position)
  if(position EQUAL -1)
    message(FATAL_ERROR "the step's failure does not say \"${attendu}\":\n${sortie}")
  endif()
endforeach()
# The first "admise" is the one the allowlist admits; the allowed forms pass.
if(sortie MATCHES "permise|Fautives\\.h:99:")
  message(FATAL_ERROR "an allowed static was refused:\n${sortie}")
endif()

construire(${BUILD} OFF)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the step failed on the allowed statics:\n${sortie}")
endif()
# A listed static that is gone is only noted.
string(FIND "${sortie}" "note: core/Disparue.h: 'static int disparue' is listed" position)
if(position EQUAL -1 OR NOT EXISTS ${BUILD}/quorvel_statiques.temoin)
  message(FATAL_ERROR "the passing step did not note the stale line or left no stamp:\n${sortie}")
endif()
message(STATUS "the step failed on the fourteen new statics and passed on the allowed ones")
