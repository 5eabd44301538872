# Configures and builds the fixture tree FIXTURE in BUILD: the build must fail
# and name each climbing include with its file and line, and no allowed one.
#   cmake -DFIXTURE=... -DBUILD=... -DQUORVEL_CMAKE=<cmake folder> -P verifier.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../VerifierFixture.cmake)
construire_fixture(${BUILD} "")
if(rc EQUAL 0)
  message(FATAL_ERROR "the fixture built despite its climbing includes:\n${sortie}")
endif()
exiger_dans_sortie("the build's failure does not say"
  "core/Fautif.h:4: includes objectdb/NetBase.h" "core/FautifChevrons.h:3: includes objectdb/NetBase.h"
  "core/haut: inside the folder of the library core;")
if(sortie MATCHES "includes core/Permis\\.h|Commentaire|includes vector|objectdb/sous: inside")
  message(FATAL_ERROR "an allowed include was refused:\n${sortie}")
endif()
string(FIND "${sortie}" "2 include(s) break the layers" position)
if(position EQUAL -1)
  message(FATAL_ERROR "the failure does not count exactly two faults:\n${sortie}")
endif()
string(FIND "${sortie}" "1 folder(s) lie inside another library's" position)
if(position EQUAL -1)
  message(FATAL_ERROR "the failure does not count exactly one nested library:\n${sortie}")
endif()
message(STATUS "the fixture's build failed on its two climbing includes and its nested library")
