// The registry's report of the hooks its services still leave empty: named
// by service and hook, only for the services the registry makes, and gone
// once the hook is installed.
#include "services/shared/RegistreServices.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "platform/Texte.h"
#include "services/shared/CascadesQdr.h"
#include "services/shared/ImplServiceQdr_ParametresAnnee.h"

namespace services::shared::registre_services_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

void Rien(objectdb::TListeProxiesServicesInvocables*, objectdb::TBaseXi*, objectdb::TNetBase*) {}
void EtapeVide(model::queries::TBaseXiVlq&, const objectdb::TListeProxiesServicesInvocables&, Cardinal, Cardinal,
               Cardinal) {}

// A registry that makes the teachers' and the subjects' services and skips the
// civilities' (the teachers' service has no hook left).
constexpr TEntreeRegistre kRegistre[] = {
    {u"TServiceCivilite", nullptr},
    {u"TServiceMatiere", &Rien},
    {u"TServiceProfesseur", &Rien},
};
const std::vector<String> kCrochetsMatiere = {
    u"TServiceMatiere.SupprimerDispensesDeMatiere", u"TServiceMatiere.DetacherPunitionsDeMatiere",
    u"TServiceMatiere.SupprimerRelationsMatiereGEPDeMatiere"};

TEST(RegistreCrochets, TheReportNamesTheEmptyHooksOfTheServicesItMakesOnly) {
  EXPECT_EQ(CrochetsVides(kRegistre), kCrochetsMatiere);
  const String rapport = RapportRegistre(kRegistre);
  String attendu = u"créés : TServiceMatiere, TServiceProfesseur\nen attente : TServiceCivilite\ncrochets vides : ";
  for (size_t i = 0; i < kCrochetsMatiere.size(); ++i) attendu += (i ? u", " : u"") + kCrochetsMatiere[i];
  EXPECT_EQ(rapport, attendu);

  // A registry of services without hooks keeps its two lines.
  constexpr TEntreeRegistre sansCrochet[] = {{u"TServiceGrade", &Rien}, {u"TServicePays", nullptr}};
  EXPECT_TRUE(CrochetsVides(sansCrochet).empty());
  EXPECT_EQ(RapportRegistre(sansCrochet), u"créés : TServiceGrade\nen attente : TServicePays");
}

TEST(RegistreCrochets, TheReportNamesWhatEachWaitingEntryWaitsFor) {
  constexpr TEntreeRegistre table[] = {{u"TServiceGrade", &Rien},
                                       {u"TServicePays", nullptr, u"sa table"},
                                       {u"TServiceVille", nullptr, u"son contrat"}};
  EXPECT_EQ(RapportRegistre(table), u"créés : TServiceGrade\nen attente : TServicePays (sa table), TServiceVille (son contrat)");
  // Every entry the shared table leaves waiting says why.
  for (const TEntreeRegistre& e : ServicesLocauxQdr())
    if (!e.Creer) {
      ASSERT_NE(e.Attente, nullptr) << platform::U8(e.Classe);
      EXPECT_NE(RapportRegistre(ServicesLocauxQdr()).find(String(e.Classe) + u" (" + e.Attente + u")"), String::npos);
    }
}

TEST(RegistreCrochets, AnInstalledHookLeavesTheReport) {
  InstallerEtapeEnAttente(TypeEtapeEnAttente::SupprimerDispensesDeMatiere, &EtapeVide);
  const std::vector<String> installe = CrochetsVides(kRegistre);
  InstallerEtapeEnAttente(TypeEtapeEnAttente::SupprimerDispensesDeMatiere, nullptr);
  EXPECT_THAT(installe, Not(Contains(String(u"TServiceMatiere.SupprimerDispensesDeMatiere"))));
  EXPECT_EQ(installe.size(), kCrochetsMatiere.size() - 1);
  EXPECT_THAT(CrochetsVides(kRegistre), Contains(String(u"TServiceMatiere.SupprimerDispensesDeMatiere")));

  constexpr TEntreeRegistre annee[] = {{u"TServiceParametresAnnee", &Rien}};
  EXPECT_THAT(CrochetsVides(annee), ElementsAre(u"TServiceParametresAnnee.LignesVieScolaireAnnee"));
  TLignesVieScolaireAnnee lignes;
  lignes.Retards = [](model::queries::TBaseXiVlq&) { return std::vector<TLignesVieScolaireAnnee::TRetard>{}; };
  InstallerLignesVieScolaireAnnee(std::move(lignes));
  const std::vector<String> lignesInstallees = CrochetsVides(annee);
  InstallerLignesVieScolaireAnnee({});
  EXPECT_TRUE(lignesInstallees.empty());
}

TEST(RegistreCrochets, TheSharedRegistryReportsTheHooksOfItsBuiltServices) {
  const std::vector<String> crees = ClassesDuRegistre(ServicesLocauxQdr(), true);
  const std::vector<String> vides = CrochetsVides(ServicesLocauxQdr());
  EXPECT_THAT(vides, Contains(String(u"TServicePersonnel.PunitionsDemandees")));
  EXPECT_THAT(vides, Not(Contains(String(u"TServiceProfesseur.RattacherHistoriqueProfesseur"))));
  // Each named hook is one the table of hooks holds, of a service made here.
  size_t connus = 0;
  for (const TCrochetRegistre& c : CrochetsServicesQdr()) {
    const String nom = String(c.Classe) + u"." + c.Crochet;
    const bool cree = std::find(crees.begin(), crees.end(), c.Classe) != crees.end();
    EXPECT_EQ(std::find(vides.begin(), vides.end(), nom) != vides.end(), cree) << platform::U8(nom);
    connus += cree;
  }
  EXPECT_EQ(vides.size(), connus);
  const String rapport = RapportRegistre(ServicesLocauxQdr());
  EXPECT_NE(rapport.find(u"\ncrochets vides : "), String::npos);
}

}  // namespace
}  // namespace services::shared::registre_services_test
