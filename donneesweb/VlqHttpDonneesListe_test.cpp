#include "donneesweb/VlqHttpDonneesListe.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/people/EssaiBasePeople_test.h"
#include "donneesweb/LiaisonsXml.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "objectdb/FenetreArticles.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Xml.h"

namespace donneesweb {
namespace {

using business::people::essai::D;
using business::people::essai::kDerniere;
using business::people::essai::kFinT1;
using business::people::essai::kFinT2;
using business::people::essai::kPremiere;
using business::people::essai::Ligne;
using core::TDateTime;
using E = webserver::TypeGenreEspace;

// A trimestrial class 6A whose student Durand moves to 6B on the day after
// the first trimester's end; Martin stays in 6A all year.
class Listes : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(D(2027, 1, 10) + 0.5));
    Racine = Doc.CreerRacine(u"R");
    A = Classe(u"6A");
    B = Classe(u"6B");
    Durand = Eleve(u"Durand", u"Lea");
    Martin = Eleve(u"Martin", u"Paul");
    Appartenance(A, Durand, kPremiere, kFinT1);
    Appartenance(B, Durand, kFinT1 + 1, kDerniere);
    Appartenance(A, Martin, kPremiere, kDerniere);
    G1 = Ligne(Base->XiGroupe(), [](model::assessment::TypeGroupe& g) {
      g.Nom = decltype(g.Nom)(u"G1");
      g.EstExtrait = true;
      g.Visible = true;
    });
    business::people::essai::AppartenanceGroupe(*Base, G1, Durand, kPremiere, kDerniere);
    business::people::essai::AppartenanceGroupe(*Base, G1, Martin, kFinT2 + 1, kDerniere);
  }
  void TearDown() override {
    platform::InstallerHorloge(nullptr);
    TFixtureBase::TearDown();
  }
  static String N(TNoeudXml ANoeud) { return ANoeud.AttributOu(u"N", u""); }
  String Ident(TypeLiaisonXml AGenre, Cardinal ANumero) const {
    return webserver::_THttpChaine::CardinalToString(LiaisonXml(AGenre).NumeroEnIdent(ANumero));
  }
  // "Name:N:G:A" of each child element.
  static std::vector<std::string> Resume(TNoeudXml ANoeud) {
    std::vector<std::string> r;
    for (const auto& e : ANoeud.Enfants())
      r.push_back(platform::U8(e.Nom() + u":" + e.AttributOu(u"N", u"") + u":" + e.AttributOu(u"G", u"") + u":" +
                               e.AttributOu(u"A", u"")));
    return r;
  }
  std::string C(Cardinal AClasse, const char* AReste) const {
    return "Classe:" + platform::U8(Ident(TypeLiaisonXml::Classe, AClasse)) + AReste;
  }

  platform::DocumentXml Doc;
  TNoeudXml Racine;
  Cardinal A = 0, B = 0, Durand = 0, Martin = 0, G1 = 0;
};

TEST(StrLibelleNumerote, NumbersOnlyFromTheSecondUse) {
  EXPECT_EQ(StrLibelleNumerote(u"Stage", 0), u"Stage");
  EXPECT_EQ(StrLibelleNumerote(u"Stage", 1), u"Stage");
  EXPECT_EQ(StrLibelleNumerote(u"Stage", 2), u"Stage (2)");
  EXPECT_EQ(StrLibelleNumerote(u"Stage", 12), u"Stage (12)");
}

TEST_F(Listes, ClassesByNameThenExtractedGroups) {
  const Cardinal Z = Classe(u"5A");  // created last, listed first by name
  Ligne(Base->XiGroupe(), [](model::assessment::TypeGroupe& g) {
    g.Nom = decltype(g.Nom)(u"G0");
    g.EstExtrait = false;
    g.Visible = true;
  });
  THttpDonneesListe::ClasseEtGroupes(Racine, E::Espace_Etablissement);
  const std::string g = "Classe:" + platform::U8(Ident(TypeLiaisonXml::Groupe, G1)) + ":2:";
  EXPECT_EQ(Resume(Racine), (std::vector<std::string>{C(Z, ":1:"), C(A, ":1:"), C(B, ":1:"), g}));
  Racine.SupprimerEnfants();
  THttpDonneesListe::Classes(Racine, E::Espace_Etablissement);
  EXPECT_EQ(Resume(Racine).size(), 3u);
}

TEST_F(Listes, StudentClassAndGroupsAreTheLastClassThenTheGroupsOfTheYear) {
  THttpDonneesListeDEleve::ClasseEtGroupes(Durand, Racine, E::Espace_Parent);
  EXPECT_EQ(Resume(Racine), (std::vector<std::string>{
                                C(B, "::"), "Groupe:" + platform::U8(Ident(TypeLiaisonXml::Groupe, G1)) + "::"}));
  Racine.SupprimerEnfants();
  THttpDonneesListeDEleve::ClasseEtGroupes(9999, Racine, E::Espace_Parent);
  EXPECT_TRUE(Racine.Enfants().empty());
}

TEST_F(Listes, ClassesEtElevesPutsEachStudentUnderHisLastClassAtTheDate) {
  struct TCas {
    const char* Nom;
    Integer Genre;
    TDateTime Date;
    std::map<Cardinal, std::vector<Cardinal>> Attendu;  // class -> students
  };
  const TCas cas[] = {
      {"class before the move", 1, kFinT1, {{A, {Durand, Martin}}}},
      {"class after the move", 1, kFinT1 + 1, {{A, {Martin}}}},
      {"group before Martin joins", 2, kFinT1 + 1, {{B, {Durand}}}},
      {"group after Martin joins", 2, kFinT2 + 1, {{A, {Martin}}, {B, {Durand}}}},
      {"any other kind", 3, kFinT2 + 1, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    Racine.SupprimerEnfants();
    THttpDonneesListeDeProfesseur::ClassesEtEleves(Racine, c.Genre == 2 ? G1 : A, c.Date, c.Genre);
    std::map<Cardinal, std::vector<Cardinal>> lu;
    for (const auto& classe : Racine.Enfants()) {
      EXPECT_EQ(classe.Nom(), u"Classe");
      EXPECT_EQ(classe.AttributOu(u"A", u""), u"false");
      Cardinal nc = 0;
      TXmlDonneesClasse::GetNumeroNoeud(nc, classe);
      EXPECT_FALSE(lu.count(nc)) << "a class written twice";
      for (const auto& e : classe.Enfants(u"Eleve")) {
        Cardinal ne = 0;
        TXmlDonneesEleve::GetNumeroNoeud(ne, e);
        lu[nc].push_back(ne);
      }
      std::sort(lu[nc].begin(), lu[nc].end());
    }
    EXPECT_EQ(lu, c.Attendu);
  }
}

TEST_F(Listes, DocumentPeriodsAreSixWithTheFirstUnlabelled) {
  ListePeriodesDocumentsJoints(Racine);
  const TNoeudXml liste = Racine.Enfant(u"ListePeriodes");
  ASSERT_FALSE(liste.EstNul());
  const auto periodes = liste.Enfants(u"Periode");
  ASSERT_EQ(periodes.size(), 6u);
  const char16_t* const cles[] = {u"EcnSelectionDocumentJointPeriode15joursAvant",
                                  u"EcnSelectionDocumentJointPeriode1moisAvant",
                                  u"EcnSelectionDocumentJointPeriode3moisAvant",
                                  u"EcnSelectionDocumentJointPeriode6moisAvant",
                                  u"EcnSelectionDocumentJointPeriodeAnneeComplete"};
  EXPECT_FALSE(periodes[0].Attribut(u"L").has_value());
  for (size_t i = 0; i < periodes.size(); ++i) {
    EXPECT_EQ(N(periodes[i]), webserver::_THttpChaine::CardinalToString(static_cast<Cardinal>(i)));
    if (i > 0) {
      EXPECT_EQ(periodes[i].AttributOu(u"L", u""), core::Traduire(cles[i - 1]));
    }
  }
}

TEST_F(Listes, DiaryCategoriesSayWhetherTheyMayBeEditedAndDeleted) {
  auto* categories = Base->XiCategorieCahierDeTexte();
  const Cardinal integree = Ligne(categories, [](auto& r) { r.Libelle = decltype(r.Libelle)(u"Cours"); });
  categories->AjouterPreExistants(integree);
  const Cardinal utilisee = Ligne(categories, [](auto& r) { r.Libelle = decltype(r.Libelle)(u"Sortie"); });
  const Cardinal libre = Ligne(categories, [](auto& r) { r.Libelle = decltype(r.Libelle)(u"Atelier"); });
  Ligne(Base->XiCahierDeTexte(), [&](model::schoollife::TypeCahierDeTexte& r) { r.NumeroCategorie = utilisee; });
  ListeCategoriesCahierDeTextes(Racine);
  const auto lues = Racine.Enfant(u"ListeCategories").Enfants(u"Categorie");
  ASSERT_EQ(lues.size(), 3u);
  const auto booleen = [](TNoeudXml ANoeud, const char16_t* ANom) {
    bool b = false;
    EXPECT_FALSE(webclient::TXmlDonneesProduit::GetBoolean(b, ANoeud, ANom));
    return b;
  };
  const struct {
    Cardinal Numero;
    const char16_t* Libelle;
    bool Editable, Supprimable;
  } attendus[] = {{integree, u"Cours", false, false}, {utilisee, u"Sortie", true, false}, {libre, u"Atelier", true, true}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(N(lues[i]), webserver::_THttpChaine::CardinalToString(categories->Lire(attendus[i].Numero)->Ident));
    EXPECT_EQ(lues[i].AttributOu(u"L", u""), attendus[i].Libelle);
    EXPECT_EQ(booleen(lues[i], u"Editable"), attendus[i].Editable);
    EXPECT_EQ(booleen(lues[i], u"Supprimable"), attendus[i].Supprimable);
  }
}

TEST_F(Listes, ListsOverProvisionalTablesAnswerTheirEmptyCategory) {
  Ligne(Base->XiStage(), [](auto&) {});
  Ligne(Base->XiModeleTravailAFaire(), [](auto&) {});
  Ligne(Base->XiRelationElevePilierDeCompetence(), [](auto&) {});
  THttpDonneesListeDEleve::Stages(Racine, Racine, E::Espace_Eleve);
  THttpDonneesListeMaitreDeStage::Stages(Racine, Racine, E::Espace_Entreprise);
  ListeModelesTravailAFaire(Racine, Racine);
  EXPECT_FALSE(THttpDonneesListeDEleve::PiliersDeCompetence(Durand, Racine, 45, E::Espace_Parent));
  EXPECT_EQ(Resume(Racine), (std::vector<std::string>{"Stages:::", "Stages:::", "ListeModeles:::"}));
  for (const auto& e : Racine.Enfants()) EXPECT_TRUE(e.Enfants().empty());
}

// Each list leaves every table cursor, the current teacher and the
// calculation period where it found them.
TEST_F(Listes, EveryListLeavesCursorsTeacherAndPeriod) {
  struct TCurseur {
    Cardinal Numero;
    objectdb::TIndexXi* Index;
    bool operator==(const TCurseur&) const = default;
  };
  for (objectdb::TXi* xi : Base->Tables()) {
    auto* t = dynamic_cast<objectdb::TXiCourant*>(xi);
    const auto numeros = xi->NumerosArticles();
    if (!t || numeros.empty()) continue;
    t->AccederParNumero(numeros.back());
    if (const size_t k = xi->NombreIndexesNumerotes(); k > 1) t->IndexCourant = xi->IndexComparaison(k);
  }
  const auto releve = [&] {
    std::map<const objectdb::TXi*, TCurseur> r;
    for (objectdb::TXi* xi : Base->Tables())
      if (auto* t = dynamic_cast<objectdb::TXiCourant*>(xi)) r[xi] = {t->NumArticleCourant, t->IndexCourant};
    return r;
  };
  const auto avant = releve();
  business::assessment::ContexteProfesseurCourant().NumeroProfesseur = 7;
  business::assessment::TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante = 3;
  const std::pair<const char*, std::function<void()>> listes[] = {
      {"classes and groups", [&] { THttpDonneesListe::ClasseEtGroupes(Racine, E::Espace_Etablissement); }},
      {"student classes", [&] { THttpDonneesListeDEleve::ClasseEtGroupes(Durand, Racine, E::Espace_Parent); }},
      {"classes and students", [&] { THttpDonneesListeDeProfesseur::ClassesEtEleves(Racine, G1, kFinT2 + 1, 2); }},
      {"diary categories", [&] { ListeCategoriesCahierDeTextes(Racine); }},
  };
  for (const auto& [nom, liste] : listes) {
    SCOPED_TRACE(nom);
    liste();
    EXPECT_TRUE(releve() == avant);
    EXPECT_EQ(business::assessment::ContexteProfesseurCourant().NumeroProfesseur, 7u);
    EXPECT_EQ(business::assessment::TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante, 3u);
    Racine.SupprimerEnfants();
  }
}

}  // namespace
}  // namespace donneesweb
