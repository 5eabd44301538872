# Builds the check step of the fixture tree FIXTURE twice, in BUILD-fautes on
# README-fautif.md and in BUILD on README.md: the first must fail naming each
# difference with its line, the second must pass.
#   cmake -DFIXTURE=... -DBUILD=... -DQUORVEL_CMAKE=<cmake folder> -P verifier.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../VerifierFixture.cmake)
verifier_etape_fixture(CIBLE quorvel_liste_couches FAUTIF -DLISTE=README-fautif.md SAIN -DLISTE=README.md
  SI_PASSE "the step passed on a list that differs from the calls"
  ATTENDUS "README-fautif.md:4: `core/` names objectdb, which CMakeLists.txt does not let it use"
           "README-fautif.md:6: `objectdb/` lacks model/params, which CMakeLists.txt lets it use"
           "README-fautif.md:7: `ancien/` is no folder of a quorvel_library or quorvel_programme call"
           "README-fautif.md:8: `programs/outil/`: its dependencies \"core and objectdb\" are not"
           "README-fautif.md:9: `objectdb/` is listed twice"
           "the layer list lacks `tools/outils/`, declared in CMakeLists.txt with core, objectdb"
           "6 difference(s) between the layer list of README-fautif.md and CMakeLists.txt"
  # platform/ lists its outside library nowhere, model/params/ matches.
  INTERDITS "`platform/`|`model/params/`|Threads" SI_INTERDIT "a folder that matches was reported"
  SI_ECHOUE "the step failed on a list that matches the calls, or left no stamp"
  BILAN "the step failed on the six differences and passed on the matching list")
