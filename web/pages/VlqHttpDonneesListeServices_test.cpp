// The list of teaching services and its walker.
#include "web/pages/VlqHttpDonneesListeServices.h"

#include <gtest/gtest.h>

#include "web/pages/EssaiCurseurs_test.h"
#include "web/pages/VlqHttpDonneesBulletinEtReleve_test.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"

namespace web::pages::vlq_http_donnees_liste_services_test {
namespace {

using namespace essai;
using X = web::protocol::TXmlDonneesProduit;

class ListeServices : public TEcoleBulletins {
 protected:
  // AGenre 1: a class, 2: a group; AChoix 4 by period unless said.
  TNoeudXml Liste(Cardinal AProfesseur, Cardinal ARessource, int AOnglet = 20, int AChoix = 4, Cardinal APeriode = 0,
                  int AGenre = 1) {
    const TNoeudXml requete = DocRequete.CreerRacine(u"ListeServices");
    TXmlDonneesProfesseur::CreerNoeud(requete, u"Professeur", AProfesseur, -1, u"");
    if (AGenre == 1)
      TXmlDonneesClasse::CreerNoeud(requete, u"Ressource", ARessource, 1, u"");
    else
      TXmlDonneesGroupe::CreerNoeud(requete, u"Ressource", ARessource, 2, u"");
    TXmlDonneesPeriodeNotation::CreerNoeud(requete, u"Periode", APeriode ? APeriode : T1, AChoix, u"");
    X::CreerCategorie(requete, u"Onglet", AOnglet, -1);
    const TNoeudXml racine = DocReponse.CreerRacine(u"ListeServicesReponse");
    THttpDonneesListeServices::Liste(racine, requete,
                                     Contexte(webserver::TypeGenreEspace::Espace_Professeur, AProfesseur));
    return racine;
  }
  std::vector<String> Idents(TNoeudXml ANoeud) const {
    std::vector<String> r;
    for (const auto& s : ANoeud.Enfants(u"Service")) r.push_back(s.AttributOu(u"N", u""));
    return r;
  }
};

TEST_F(ListeServices, SubSubjectServicesOfAnUntaughtSubjectGoUnderOneSubjectNodeMadeForThem) {
  const Cardinal maths = Service(u"MATHS", Martin);
  const Cardinal algebre = SousService(maths, u"ALGEBRE", Durand);
  const Cardinal geometrie = SousService(maths, u"GEOMETRIE", Durand);
  Service(u"FRANCAIS", Martin);
  const TNoeudXml liste = Liste(Durand, Classe_).Enfant(u"Liste");
  ASSERT_EQ(Idents(liste), std::vector<String>{IdentService(maths)});
  const TNoeudXml sujet = liste.Enfant(u"Service");
  EXPECT_EQ(Idents(sujet), (std::vector<String>{IdentService(algebre), IdentService(geometrie)}));
  EXPECT_EQ(sujet.Enfant(u"Matiere").AttributOu(u"G", u""), u"16");
  EXPECT_EQ(sujet.Enfant(u"Service").Enfant(u"Matiere").AttributOu(u"G", u""), u"31");
  EXPECT_EQ(sujet.Enfant(u"Classe").AttributOu(u"N", u""), Ident(Base->XiClasse()->NumeroEnIdent(Classe_)));
}

TEST_F(ListeServices, APrincipalTeacherSeesEveryServiceOthersTheirOwn) {
  const Cardinal maths = Service(u"MATHS", Martin), francais = Service(u"FRANCAIS", Durand);
  EXPECT_EQ(Idents(Liste(Petit, Classe_).Enfant(u"Liste")),
            (std::vector<String>{IdentService(maths), IdentService(francais)}));
  EXPECT_EQ(Idents(Liste(Durand, Classe_).Enfant(u"Liste")), std::vector<String>{IdentService(francais)});
}

TEST_F(ListeServices, TheWholeYearFollowsTheClasssNotationKind) {
  const struct {
    TypeGenreNotation Genre;
    bool Liste;
  } cas[] = {{TypeGenreNotation::Trimestrielle, true}, {TypeGenreNotation::Semestrielle, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Genre));
    const Cardinal classe = NouvelleClasse(c.Genre == TypeGenreNotation::Trimestrielle ? u"T" : u"S", c.Genre);
    const Cardinal s = Service(u"SVT", Martin, classe, {T3});
    const TNoeudXml liste = Liste(Martin, classe, 20, 1).Enfant(u"Liste");
    EXPECT_EQ(Idents(liste), c.Liste ? std::vector<String>{IdentService(s)} : std::vector<String>{});
    // By period, the service is listed only in the period it is active in.
    EXPECT_TRUE(Idents(Liste(Martin, classe, 20, 4, T1).Enfant(u"Liste")).empty());
    EXPECT_EQ(Idents(Liste(Martin, classe, 20, 4, T3).Enfant(u"Liste")), std::vector<String>{IdentService(s)});
  }
}

TEST_F(ListeServices, ACoTaughtServiceCountsItsTeachers) {
  const Cardinal maths = Service(u"MATHS", Martin);
  SousService(maths, u"ALGEBRE", Durand);
  ModifierService(maths, [](ma::TypeService& s) { s.EstEnCoEnseignement = true; });
  const TNoeudXml service = Liste(Petit, Classe_).Enfant(u"Liste").Enfant(u"Service");
  const auto professeurs = service.Enfants(u"Professeur");
  ASSERT_EQ(professeurs.size(), 1u);
  EXPECT_EQ(professeurs[0].AttributOu(u"L", u""), u"2 co-enseignants");
  EXPECT_EQ(professeurs[0].AttributOu(u"N", u"-"), u"-");
}

TEST_F(ListeServices, TheAssessmentTabListsTheTeachersSubjectServicesFlat) {
  const Cardinal maths = Service(u"MATHS", Martin);
  SousService(maths, u"ALGEBRE", Martin);
  Service(u"FRANCAIS", Durand);
  const TNoeudXml liste = Liste(Martin, Classe_, 56).Enfant(u"Liste");
  EXPECT_EQ(Idents(liste), std::vector<String>{IdentService(maths)});
  EXPECT_TRUE(liste.Enfant(u"Service").Enfant(u"Service").EstNul());
}

TEST_F(ListeServices, TheCompetencesTabListsOnlyTheLanguageServicesWhateverTheTeacher) {
  const Cardinal maths = Service(u"MATHS", Martin);
  const Cardinal anglais = Service(u"ANGLAIS", Durand);
  const Cardinal pilier = Ligne(Base->XiPilierDeCompetence(), [](ms::TypePilierDeCompetence& p) {
    p.Code = u"LVE-A2";
    p.Libelle = u"Langue vivante";
  });
  for (const Cardinal eleve : {Paul, Anne})
    Ligne(Base->XiRelationElevePilierDeCompetence(), [&](ma::TypeRelationElevePilierDeCompetence& r) {
      r.NumeroEleve = eleve;
      r.NumeroPilierDeCompetence = pilier;
      r.NumeroService = anglais;
    });
  Devoir(maths, {{Paul, business::assessment::ConstruireNote(12, 0)}});
  for (const Cardinal professeur : {Martin, Durand, Petit}) {
    SCOPED_TRACE(professeur);
    EXPECT_EQ(Idents(Liste(professeur, Classe_, 45).Enfant(u"Liste")), std::vector<String>{IdentService(anglais)});
  }
}

TEST_F(ListeServices, AnUnknownClassOrGroupGivesAnEmptyList) {
  Service(u"MATHS", Martin);
  for (const int genre : {1, 2}) {
    SCOPED_TRACE(genre);
    const TNoeudXml liste = Liste(Petit, 9999, 20, 4, 0, genre).Enfant(u"Liste");
    ASSERT_FALSE(liste.EstNul());
    EXPECT_TRUE(liste.Enfants().empty());
  }
}

TEST_F(ListeServices, TheListPutsBackTheServiceCursorAndTheCalculationPeriod) {
  const Cardinal maths = Service(u"MATHS", Martin);
  SousService(maths, u"ALGEBRE", Durand);
  PlacerCurseurs(*Base);
  const TCurseurs curseurs = ReleverCurseurs(*Base);
  const auto avant = business::assessment::TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante;
  for (const int onglet : {20, 56}) Liste(Durand, Classe_, onglet, 4, T2);
  EXPECT_TRUE(ReleverCurseurs(*Base) == curseurs);
  EXPECT_EQ(business::assessment::TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante, avant);
}

}  // namespace
}  // namespace web::pages::vlq_http_donnees_liste_services_test
