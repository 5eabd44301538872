#include "web/session/DonneesSessionUtilisateurBase.h"

#include <gtest/gtest.h>

#include <optional>

#include "business/people/EssaiBasePeople_test.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "objectdb/Xi.h"
#include "platform/Texte.h"

namespace web::session::donnees_session_utilisateur_base_test {
namespace {

using business::people::essai::LienResponsable;
using business::people::essai::Ligne;
using business::people::essai::Responsable;
using core::Cardinal;
using web::protocol::TypeGenreIndividu;

class DonneesSessionBase : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
  }
  // A node whose "N" is the Ident of that row.
  web::protocol::TNoeudXml Noeud(objectdb::TXiClientServeur_* ATable, Cardinal ANumero) {
    auto n = Doc.CreerRacine(u"R").AjouterEnfant(u"Eleve");
    n.FixerAttribut(u"N", platform::U16(std::to_string(ATable->NumeroEnIdent(ANumero))));
    return n;
  }
  platform::DocumentXml Doc;
  TDonneesSessionUtilisateurBase Donnees;
  std::optional<web::pages::essai::TBaseServieEssai> Servie;
};

TEST_F(DonneesSessionBase, RowsAreReadThroughTheirKindsBindingAndAGuardianSeesOnlyHisChildren) {
  const Cardinal lea = Eleve(u"DURAND", u"Lea"), hugo = Eleve(u"MARTIN", u"Hugo"), sans = Eleve(u"PETIT", u"Jade");
  const Cardinal parent = Responsable(*Base, u"DURAND", u"Paul");
  LienResponsable(*Base, lea, parent, 1, [](auto& r) { r.AccesEspaceParents = true; });
  LienResponsable(*Base, sans, parent, 1, [](auto& r) { r.AccesEspaceParents = false; });
  EXPECT_EQ(Donnees.NumeroDeNoeud(TypeGenreIndividu::Eleve, Noeud(Base->XiEleve(), hugo)), hugo);
  EXPECT_EQ(Donnees.IdentDeNumero(TypeGenreIndividu::Eleve, hugo), Base->XiEleve()->NumeroEnIdent(hugo));
  platform::DocumentXml autre;
  auto inconnu = autre.CreerRacine(u"R").AjouterEnfant(u"Eleve");
  inconnu.FixerAttribut(u"N", u"987654");
  EXPECT_EQ(Donnees.NumeroDeNoeud(TypeGenreIndividu::Eleve, inconnu), 0u) << "an Ident of no row names nobody";
  EXPECT_TRUE(Donnees.EstEleveDuResponsable(parent, lea));
  EXPECT_FALSE(Donnees.EstEleveDuResponsable(parent, hugo));
  EXPECT_FALSE(Donnees.EstEleveDuResponsable(parent, sans)) << "no access to the parents' space for that child";
  EXPECT_FALSE(Donnees.EstStagiaireDuMaitreDeStage(1, lea)) << "not stored yet: refused";
  EXPECT_FALSE(Donnees.EstProfesseurInspecte(1, 1));
  EXPECT_NE(Donnees.NomUtilisateur(web::protocol::TypeGenreEspace::Espace_Eleve, lea).find(u"DURAND"), core::String::npos);
  EXPECT_NE(Donnees.NomUtilisateur(web::protocol::TypeGenreEspace::Espace_Parent, parent).find(u"Paul"), core::String::npos);
}

// An inspector's pages name the teachers of his disciplines, and only those.
TEST_F(DonneesSessionBase, AnInspectorConsultsTheTeachersOfHisDisciplinesOnly) {
  namespace sh = model::shared;
  const auto discipline = [&](const core::String& ANom) {
    return Ligne(Base->XiDiscipline(), [&](sh::TypeDiscipline& d) { d.Nom = ANom; });
  };
  const auto professeur = [&](const core::String& ANom, Cardinal ADiscipline) {
    return Ligne(Base->XiProfesseur(), [&](sh::TypeProfesseur& p) {
      p.Nom = ANom;
      p.NumeroDiscipline = ADiscipline;
    });
  };
  const Cardinal lettres = discipline(u"LETTRES"), maths = discipline(u"MATHS");
  const Cardinal inspecteur =
      Ligne(Base->XiInspecteurPedagogique(), [&](sh::TypeInspecteurPedagogique& i) { i.Nom = u"DUPRE"; });
  Ligne(Base->XiRelationInspecteurDiscipline(), [&](model::assessment::TypeRelationInspecteurDiscipline& r) {
    r.NumeroInspecteur = inspecteur;
    r.NumeroDiscipline = lettres;
  });
  const Cardinal vu = professeur(u"VU", lettres), autre = professeur(u"AUTRE", maths);
  EXPECT_TRUE(Donnees.EstProfesseurInspecte(inspecteur, vu));
  EXPECT_FALSE(Donnees.EstProfesseurInspecte(inspecteur, autre)) << "another discipline";
  EXPECT_FALSE(Donnees.EstProfesseurInspecte(inspecteur, 0));
  EXPECT_FALSE(Donnees.EstProfesseurInspecte(0, vu));
}

}  // namespace
}  // namespace web::session::donnees_session_utilisateur_base_test
