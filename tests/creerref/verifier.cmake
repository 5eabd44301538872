# Configures the fixture tree FIXTURE in BUILD with the compiler CXX: the unit
# that hands an interfaced object to CreerRef must build, the unit that hands
# it an object whose references count nothing must fail on CreerRef's refusal.
#   cmake -DFIXTURE=... -DBUILD=... -DSOURCE=<tree> -DCXX=... -P verifier.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../VerifierFixture.cmake)
verifier_refus_compilation(ACCEPTE creerref_compte REFUSE creerref_non_compte
  MOTIF "CreerRef: the type is not reference counted"
  SI_REFUSE "CreerRef of an interfaced object did not compile"
  SI_ACCEPTE "CreerRef of an object its references cannot free compiled"
  SI_AUTRE "the compile did not fail on CreerRef's refusal"
  BILAN "CreerRef refused the uncounted object and took the interfaced one")
