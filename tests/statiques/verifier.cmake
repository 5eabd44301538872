# Builds the step of the fixture tree FIXTURE twice, in BUILD-fautes with its
# faulty library and in BUILD without it: the first must fail naming each new
# static with its file and line and nothing the check allows, the second must
# pass and note the stale allowlist line.
#   cmake -DFIXTURE=... -DBUILD=... -DQUORVEL_CMAKE=<cmake folder> -P verifier.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../VerifierFixture.cmake)
verifier_etape_fixture(CIBLE quorvel_statiques FAUTIF -DAVEC_FAUTES=ON SAIN -DAVEC_FAUTES=OFF
  SI_PASSE "the step passed despite the new statics"
  ATTENDUS "fautes/Fautives.h:13: mutable function-local static 'static int fautiveSimple'"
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
           "14 new mutable function-local static(s)"
  # The first "admise" is the one the allowlist admits; the allowed forms pass.
  INTERDITS "permise|Fautives\\.h:99:" SI_INTERDIT "an allowed static was refused"
  SI_ECHOUE "the step failed on the allowed statics"
  # A listed static that is gone is only noted.
  NOTES "note: core/Disparue.h: 'static int disparue' is listed"
  SI_SANS_TEMOIN "the passing step did not note the stale line or left no stamp"
  BILAN "the step failed on the fourteen new statics and passed on the allowed ones")
