# Configures the fixture tree FIXTURE in BUILD with the compiler CXX: the unit
# that hands an interfaced object to CreerRef must build, the unit that hands
# it an object whose references count nothing must fail on CreerRef's refusal.
#   cmake -DFIXTURE=... -DBUILD=... -DSOURCE=<tree> -DCXX=... -P verifier.cmake
file(REMOVE_RECURSE ${BUILD})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${FIXTURE} -B ${BUILD} -G Ninja -DCMAKE_CXX_COMPILER=${CXX}
                        -DQUORVEL_SOURCE=${SOURCE}
  RESULT_VARIABLE rc OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the fixture did not configure:\n${sortie}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target creerref_compte
  RESULT_VARIABLE rc OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "CreerRef of an interfaced object did not compile:\n${sortie}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target creerref_non_compte
  RESULT_VARIABLE rc OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(rc EQUAL 0)
  message(FATAL_ERROR "CreerRef of an object its references cannot free compiled:\n${sortie}")
endif()
if(NOT sortie MATCHES "CreerRef: the type is not reference counted")
  message(FATAL_ERROR "the compile did not fail on CreerRef's refusal:\n${sortie}")
endif()
message(STATUS "CreerRef refused the uncounted object and took the interfaced one")
