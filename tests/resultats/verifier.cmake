# Configures the fixture tree FIXTURE in BUILD with the tree's OPTIONS and the
# compiler CXX: the unit that drops an error must fail on its line with the
# unused-result diagnostic, the unit that ignores one on purpose must build.
#   cmake -DFIXTURE=... -DBUILD=... -DSOURCE=<tree> -DCXX=... -DOPTIONS=... -P verifier.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../VerifierFixture.cmake)
verifier_refus_compilation(ACCEPTE resultat_ignore REFUSE resultat_perdu REGLAGES "-DOPTIONS=${OPTIONS}"
  MOTIF "Perdu\\.cpp:4:[^\n]*error:[^\n]*unused-result"
  SI_REFUSE "a result ignored through core::IgnorerResultat did not compile"
  SI_ACCEPTE "a dropped error compiled"
  SI_AUTRE "the compile did not fail on the dropped error with the unused-result diagnostic"
  BILAN "the dropped error did not compile; the ignored one did")
