#include "business/people/ServiceQdr_ParametresAnnee.h"

#include <gtest/gtest.h>

#include "business/assessment/EssaiReponseService_test.h"
#include "business/people/EssaiBasePeople_test.h"
#include "core/Progression.h"
#include "model/contracts/Contrats.h"

namespace business::people::service_qdr_parametres_annee_test {
namespace {

namespace mc = model::contracts;
using business::assessment::essai::TypeReponse;

// A progress window that counts how often it is shown and hidden.
class TAttenteEssai : public core::TKxMerePatienceSansEcran {
 public:
  TAttenteEssai(const String& ATitre, int& AVisibles) : TKxMerePatienceSansEcran(ATitre, {}), FVisibles(AVisibles) {}
  void Afficher() override { ++FVisibles; }
  void Masquer() override { --FVisibles; }

 private:
  int& FVisibles;
};

class TServiceAnneeEssai : public core::TObjetInterfacable, public virtual mc::IServiceParametresAnnee {
 public:
  TServiceAnneeEssai() : core::TObjetInterfacable(true) {}
  TypeReponse Reponse = TypeReponse::Nil;
  int Appels = 0;
  bool Forcer = true;
  core::TRef<core::IResultat> AffecterPremiereDate(TDateTime, bool, bool, bool, bool AForcer) override {
    ++Appels;
    Forcer = AForcer;
    return business::assessment::essai::Repondre(Reponse);
  }
  void ModifierPremiereEtDerniereDate(TDateTime, TDateTime, bool) override {}
  void ModifierNombreSemaines(Cardinal) override {}
  void ModifierDomainesFrequences(mc::TypeFrequencePlace, const core::TypeDomaine&, bool) override {}
  void ModifierCouleursFrequences(Cardinal, Cardinal, core::Integer) override {}
  void ModifierFrequencesActives(Cardinal, bool) override {}
  void ModifierNbDemiJourneesOuvrees(core::Integer) override {}
  void ModifierJourFermeture(mc::TypeDemiJournee, TDateTime, bool) override {}
  void ModifierDateFinPeriodeNotationOfficielle(mc::TypePeriodeNotationOfficielle, TDateTime) override {}
  void ModifierDateNotationDebut(TDateTime) override {}
  void ModifierDateNotationFin(TDateTime) override {}
  void ModifierAnneeScolaire(const String&) override {}
  core::TRef<core::IResultat> AffecterDerniereDate(TDateTime) override { return {}; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceParametresAnnee>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

using ParametresAnnee = essai::TFixtureBase;

TEST_F(ParametresAnnee, TheWaitingTextIsHiddenOnEveryExitAndAFailureAnswersFalse) {
  int visibles = 0;
  std::vector<String> titres;
  core::InstallerFabriqueProgression([&](const String& ATitre, const core::TKxPatienceOptions&) {
    titres.push_back(ATitre);
    return core::TRef<core::IProgression>(core::CreerRef<TAttenteEssai>(ATitre, visibles));
  });
  EXPECT_FALSE(AffecterPremiereDateAnnee(0, 45000, true, false, false)) << "no proxy list";
  EXPECT_FALSE(AffecterPremiereDateAnnee(7, 45000, true, false, false)) << "no base at that rank";
  EXPECT_EQ(visibles, 0);

  auto service = core::CreerRef<TServiceAnneeEssai>();
  business::assessment::essai::TListeUnService<mc::IServiceParametresAnnee> liste(
      static_cast<core::IInterface*>(service.Get()));
  objectdb::TBaseXi::SetListeProxies(*Base, &liste.Liste);
  for (const auto& c : business::assessment::essai::kReponses) {
    service->Reponse = c.Reponse;
    EXPECT_EQ(AffecterPremiereDateAnnee(0, 45000, true, false, false), c.Attendu) << static_cast<int>(c.Reponse);
    EXPECT_EQ(visibles, 0) << "hidden again, also when the service raises";
  }
  EXPECT_EQ(service->Appels, 4);
  EXPECT_FALSE(service->Forcer);
  objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
  core::InstallerFabriqueProgression(nullptr);
  ASSERT_FALSE(titres.empty());
  for (const String& t : titres) EXPECT_EQ(t, u"Traitement des données en cours");
}

}  // namespace
}  // namespace business::people::service_qdr_parametres_annee_test
