# Configures the fixture tree FIXTURE in BUILD with the tree's OPTIONS and the
# compiler CXX: the unit that drops an error must fail on its line with the
# unused-result diagnostic, the unit that ignores one on purpose must build.
#   cmake -DFIXTURE=... -DBUILD=... -DSOURCE=<tree> -DCXX=... -DOPTIONS=... -P verifier.cmake
file(REMOVE_RECURSE ${BUILD})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${FIXTURE} -B ${BUILD} -G Ninja -DCMAKE_CXX_COMPILER=${CXX}
                        -DQUORVEL_SOURCE=${SOURCE} "-DOPTIONS=${OPTIONS}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the fixture did not configure:\n${sortie}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target resultat_ignore
  RESULT_VARIABLE rc OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a result ignored through core::IgnorerResultat did not compile:\n${sortie}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target resultat_perdu
  RESULT_VARIABLE rc OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(rc EQUAL 0)
  message(FATAL_ERROR "a dropped error compiled:\n${sortie}")
endif()
if(NOT sortie MATCHES "Perdu\\.cpp:4:[^\n]*error:[^\n]*unused-result")
  message(FATAL_ERROR "the compile did not fail on the dropped error with the unused-result diagnostic:\n${sortie}")
endif()
message(STATUS "the dropped error did not compile; the ignored one did")
