#include "web/pages/VlqHttpDonneesEquipePedagogique.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "business/people/EssaiBasePeople_test.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/EssaiCurseurs_test.h"
#include "web/pages/LiaisonsXml.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "platform/Texte.h"

namespace web::pages::vlq_http_donnees_equipe_pedagogique_test {
namespace {

using business::people::essai::kDerniere;
using business::people::essai::kPremiere;
using business::people::essai::Ligne;
using core::Cardinal;
using core::String;
using model::assessment::TypeGenreService;
using model::assessment::TypeService;
using web::protocol::TNoeudXml;
using X = web::protocol::TXmlDonneesProduit;

class PageEquipePedagogique : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
    namespace essai = business::people::essai;
    Eleve_ = Eleve(u"DURAND", u"Lea");
    Classe_ = Classe(u"4B");
    AutreClasse = Classe(u"3A");
    Appartenance(Classe_, Eleve_, kPremiere, kDerniere);
    Latin = essai::Groupe(*Base, u"Latin");
    Grec = essai::Groupe(*Base, u"Grec");
    essai::AppartenanceGroupe(*Base, Latin, Eleve_, kPremiere, kDerniere);

    const Cardinal mail = essai::Coordonnees(*Base, [](model::shared::TypeCoordonnees& c) { c.EMail = u"martin@ecole.fr"; });
    Martin = Professeur(u"MARTIN", u"Paul", true, mail);
    Dupont = Professeur(u"DUPONT", u"Anne", false, 0);
    Roux = Professeur(u"ROUX", u"Marc", false, 0);
    Absent = Professeur(u"LEROY", u"Eva", true, 0);
    auto c = Base->XiClasse()->Get(Classe_);
    c.NumeroProfPrincipal = Martin;
    Base->XiClasse()->ModifierArticle(Classe_, c);

    Histoire = Service(Martin, Matiere(u"Histoire"), Classe_, 0, 3);
    Service(Martin, Matiere(u"Geographie"), AutreClasse, 0, 2);  // not his class
    Service(Martin, Matiere(u"Grec ancien"), 0, Grec, 2);          // not his group
    Service(Martin, Matiere(u"Maths"), Classe_, Latin, 2);          // a part
    LatinDupont = Service(Dupont, Matiere(u"Latin"), 0, Latin, 2);
    Version = SousService(Dupont, LatinDupont, u"Version", 1);
    Theme = SousService(Roux, LatinDupont, u"Theme", 1);
    Chant = Service(Martin, Matiere(u"Chant"), 0, Latin, 1);
    Service(Absent, Matiere(u"Dessin"), AutreClasse, 0, 1);  // not in the team
  }

  Cardinal Professeur(const String& ANom, const String& APrenom, bool ADestinataire, Cardinal ACoordonnees) {
    return Ligne(Base->XiProfesseur(), [&](model::shared::TypeProfesseur& p) {
      p.Nom = decltype(p.Nom)(ANom);
      p.Prenom = decltype(p.Prenom)(APrenom);
      p.DestinataireInfosParent = ADestinataire;
      p.NumeroCoordonnees = ACoordonnees;
    });
  }
  Cardinal Matiere(const String& ALibelle) {
    return Ligne(Base->XiMatiere(), [&](model::shared::TypeMatiere& m) { m.Libelle = ALibelle; });
  }
  Cardinal Service(Cardinal AProfesseur, Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe, Cardinal AVolume) {
    return Ligne(Base->XiService(), [&](TypeService& s) {
      s.GenreService = TypeGenreService::GS_Matiere;
      s.NumeroMatiere = AMatiere;
      s.NumeroProfesseur = AProfesseur;
      s.NumeroClasse = AClasse;
      s.NumeroGroupe = AGroupe;
      s.VolumeHoraire = AVolume;
    });
  }
  Cardinal SousService(Cardinal AProfesseur, Cardinal APere, const String& ALibelle, Cardinal AVolume) {
    const TypeService pere = Base->XiService()->Get(APere);
    const Cardinal sousMatiere = Ligne(Base->XiSousMatiere(), [&](model::assessment::TypeSousMatiere& m) {
      m.NumeroMatiereMere = pere.NumeroMatiere;
      m.Libelle = decltype(m.Libelle)(ALibelle);
    });
    return Ligne(Base->XiService(), [&](TypeService& s) {
      s.GenreService = TypeGenreService::GS_SousMatiere;
      s.NumeroMatiere = sousMatiere;
      s.NumeroProfesseur = AProfesseur;
      s.NumeroClasse = pere.NumeroClasse;
      s.NumeroGroupe = pere.NumeroGroupe;
      s.IdentServicePere = pere.Ident;
      s.VolumeHoraire = AVolume;
    });
  }
  static String Texte(Cardinal AValeur) { return platform::U16(std::to_string(AValeur)); }
  String IdentProfesseur(Cardinal ANumero) { return Texte(Base->XiProfesseur()->Get(ANumero).Ident); }
  String IdentService(Cardinal ANumero) { return Texte(Base->XiService()->Get(ANumero).Ident); }

  TNoeudXml Page(Cardinal AEleve) {
    const TNoeudXml requete = DocRequete.CreerRacine(u"PageEquipePedagogique");
    TXmlDonneesEleve::CreerNoeud(requete, u"Eleve", AEleve, -1, u"");
    const TNoeudXml racine = DocReponse.CreerRacine(u"PageEquipePedagogiqueReponse");
    THttpDonneesEquipePedagogique::Page(racine, requete,
                                        essai::ContexteEssai(*Base, webserver::TypeGenreEspace::Espace_Parent));
    return racine;
  }
  TNoeudXml NoeudProfesseur(TNoeudXml APage, Cardinal AProfesseur) {
    return X::GetCategorieParNumero(APage, u"Professeur", Base->XiProfesseur()->Get(AProfesseur).Ident);
  }
  // "N" and "L" of the "Service" children, with whether each has its hours.
  std::vector<std::pair<String, String>> Services(TNoeudXml ANoeud) {
    std::vector<std::pair<String, String>> r;
    for (const auto& s : ANoeud.Enfants(u"Service")) {
      EXPECT_FALSE(X::GetVariable(s, u"VolumeHoraire").EstNul());
      EXPECT_EQ(s.Enfants(u"VolumeHoraire").size(), 1u);
      r.emplace_back(s.AttributOu(u"N", u""), s.AttributOu(u"L", u""));
    }
    return r;
  }

  // The bindings read the served base; the fixture's set-up resets the process first.
  std::optional<essai::TBaseServieEssai> Servie;
  platform::DocumentXml DocRequete, DocReponse;
  Cardinal Eleve_ = 0, Classe_ = 0, AutreClasse = 0, Latin = 0, Grec = 0;
  Cardinal Martin = 0, Dupont = 0, Roux = 0, Absent = 0;
  Cardinal Histoire = 0, LatinDupont = 0, Version = 0, Theme = 0, Chant = 0;
};

TEST_F(PageEquipePedagogique, EachTeacherOfTheTeamOnceInTeamOrderNamedWithHisCivilityNameAndFirstName) {
  const TNoeudXml page = Page(Eleve_);
  const auto professeurs = page.Enfants(u"Professeur");
  ASSERT_EQ(professeurs.size(), 3u);  // Martin is in the team through the class and through a group
  EXPECT_EQ(professeurs[0].AttributOu(u"N", u""), IdentProfesseur(Martin));
  EXPECT_EQ(professeurs[1].AttributOu(u"N", u""), IdentProfesseur(Dupont));
  EXPECT_EQ(professeurs[2].AttributOu(u"N", u""), IdentProfesseur(Roux));
  EXPECT_EQ(professeurs[0].AttributOu(u"L", u""), u"MARTIN Paul");
  EXPECT_TRUE(NoeudProfesseur(page, Absent).EstNul());
}

TEST_F(PageEquipePedagogique, TheMailOnlyForARecipientOfParentsInformationPrincipalOnlyForThePrincipal) {
  const TNoeudXml page = Page(Eleve_);
  String mail;
  EXPECT_FALSE(X::GetString(mail, NoeudProfesseur(page, Martin), u"MailProfesseur"));
  EXPECT_EQ(mail, u"martin@ecole.fr");
  bool principal = false;
  EXPECT_FALSE(X::GetBoolean(principal, NoeudProfesseur(page, Martin), u"ProfesseurPrincipal"));
  EXPECT_TRUE(principal);
  for (const Cardinal p : {Dupont, Roux}) {
    EXPECT_TRUE(X::GetVariable(NoeudProfesseur(page, p), u"MailProfesseur").EstNul());
    EXPECT_TRUE(X::GetVariable(NoeudProfesseur(page, p), u"ProfesseurPrincipal").EstNul());
  }
  // The principal teacher of another class is none of this student's.
  auto autre = Base->XiClasse()->Get(AutreClasse);
  autre.NumeroProfPrincipal = Dupont;
  Base->XiClasse()->ModifierArticle(AutreClasse, autre);
  EXPECT_TRUE(X::GetVariable(NoeudProfesseur(Page(Eleve_), Dupont), u"ProfesseurPrincipal").EstNul());
}

TEST_F(PageEquipePedagogique, OnlyWholeClassAndWholeGroupServicesOfTheStudentsClassesAndGroups) {
  const TNoeudXml page = Page(Eleve_);
  using P = std::vector<std::pair<String, String>>;
  EXPECT_EQ(Services(NoeudProfesseur(page, Martin)),
            (P{{IdentService(Histoire), u"Histoire"}, {IdentService(Chant), u"Chant"}}));
  EXPECT_EQ(Services(NoeudProfesseur(page, Dupont)), (P{{IdentService(LatinDupont), u"Latin"}}));
  String heures;
  X::GetString(heures, NoeudProfesseur(page, Martin).Enfant(u"Service"), u"VolumeHoraire");
  EXPECT_FALSE(heures.empty());
}

TEST_F(PageEquipePedagogique, ASubSubjectServiceNestsUnderItsSubjectServiceCreatedOnce) {
  const TNoeudXml page = Page(Eleve_);
  using P = std::vector<std::pair<String, String>>;
  const TNoeudXml latin = NoeudProfesseur(page, Dupont).Enfant(u"Service");
  EXPECT_EQ(Services(latin), (P{{IdentService(Version), u"Version"}}));
  // Another teacher's sub-service shows his colleague's subject service above it.
  const TNoeudXml roux = NoeudProfesseur(page, Roux);
  EXPECT_EQ(Services(roux), (P{{IdentService(LatinDupont), u"Latin"}}));
  EXPECT_EQ(Services(roux.Enfant(u"Service")), (P{{IdentService(Theme), u"Theme"}}));
}

TEST_F(PageEquipePedagogique, AStudentWithoutRowGivesNothingAndNoCursorMoves) {
  essai::PlacerCurseurs(*Base);
  const auto avant = essai::ReleverCurseurs(*Base);
  EXPECT_EQ(Page(Eleve_).Enfants(u"Professeur").size(), 3u);
  EXPECT_TRUE(essai::ReleverCurseurs(*Base) == avant);
  EXPECT_TRUE(Page(0).Enfants().empty());
}

}  // namespace
}  // namespace web::pages::vlq_http_donnees_equipe_pedagogique_test
