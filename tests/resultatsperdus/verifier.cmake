# Builds the scan step of the fixture tree FIXTURE twice, in BUILD-fautes with
# its faulty library and in BUILD without it: the first must fail naming each
# drop with its file and line and nothing the scan allows, the second must
# pass.
#   cmake -DFIXTURE=... -DBUILD=... -DQUORVEL_CMAKE=<cmake folder> -P verifier.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../VerifierFixture.cmake)
verifier_etape_fixture(CIBLE quorvel_resultats_perdus FAUTIF -DAVEC_FAUTES=ON SAIN -DAVEC_FAUTES=OFF
  SI_PASSE "the step passed despite the dropped results"
  ATTENDUS "fautes/Avale.h:11: dropped result 'catch (...) {}'"
           "fautes/Avale.h:15: dropped result 'catch (const std::exception&) {}'"
           "fautes/Pertes.h:13: dropped result '(void)(AObjet.Ecrire(...))'"
           "fautes/Pertes.h:14: dropped result '(void)APointeur->Ecrire(...)'"
           "fautes/Pertes.h:15: dropped result 'static_cast<void>(ARappel())'"
           "fautes/Pertes.h:17: dropped result '(void)ARappel()'"
           "fautes/Pertes.h:23: dropped result '(void)AObjet.Ecrire(...)'"
           "7 new dropped result(s)"
  # Line 22's drop is the one the allowlist admits; core/ passes whole.
  INTERDITS "core/[A-Za-z_]+\\.h:|Pertes\\.h:22:" SI_INTERDIT "an allowed form was counted as a drop"
  SI_ECHOUE "the step failed on the allowed forms or left no stamp"
  BILAN "the step failed on the seven drops and passed on the allowed forms")
