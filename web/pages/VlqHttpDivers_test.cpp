#include "web/pages/VlqHttpDivers.h"

#include <gtest/gtest.h>

#include <optional>

#include "business/people/EssaiBasePeople_test.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "business/assessment/VlqCalcul.h"
#include "business/assessment/VlqHeures.h"
#include "web/pages/LiaisonsXml.h"
#include "model/params/ParametresVLQ_LibelleHeure.h"
#include "platform/Horloge.h"

namespace web::pages::vlq_http_divers_test {
namespace {

using business::people::essai::Ligne;
using E = TypeGenreEspace;
using P = model::shared::TypeGenreInternetPublic;

TEST(VlqHttpDivers, NumberAndMonthTexts) {
  EXPECT_EQ(ChaineNombreSurDeuxChiffres(5, true), u"05");
  EXPECT_EQ(ChaineNombreSurDeuxChiffres(5, false), u"5");
  EXPECT_EQ(ChaineNombreSurDeuxChiffres(12, true), u"12");
  EXPECT_EQ(CleMois(7, false), u"VlqConstJuil.");
  EXPECT_EQ(CleMois(7, true), u"VlqConstJuillet");
  EXPECT_EQ(CleMois(3, false), u"VlqConstMars");
  EXPECT_EQ(CleMois(13, true), u"");
}

TEST(VlqHttpDivers, AudienceOfASpace) {
  const std::pair<E, P> cas[] = {{E::Espace_Professeur, P::InternetPublic_Professeur},
                                 {E::Espace_Eleve, P::InternetPublic_Eleve},
                                 {E::Espace_Entreprise, P::InternetPublic_MaitreDeStage},
                                 {E::Espace_Academie, P::InternetPublic_Inspecteur},
                                 {E::Espace_Etablissement, P::InternetPublic_Personnel},
                                 {E::Espace_Commun, P::InternetPublic_Parent},
                                 {E::Mobile_Eleve, P::InternetPublic_Parent}};
  for (const auto& [espace, attendu] : cas) EXPECT_EQ(TInternetDivers::GetPublicDEspace(espace), attendu);
}

TEST(VlqHttpDivers, DesktopClientDownloadPage) {
  const String suffixe = u"Telecharger-VelmareClient-12-0-00-17.php";
  TReglageTelechargementClient::Reinitialiser();
  EXPECT_EQ(UrlTelechargementClient(), u"/" + suffixe);
  TReglageTelechargementClient::Hote() = u"https://client.test";
  EXPECT_EQ(UrlTelechargementClient(), u"https://client.test/" + suffixe);
  TReglageTelechargementClient::Reinitialiser();
}

class NumerosDEspace : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
    Racine = Doc.CreerRacine(u"R");
  }
  platform::DocumentXml Doc;
  TNoeudXml Racine;
  std::optional<essai::TBaseServieEssai> Servie;
};

TEST_F(NumerosDEspace, UserAndMemberAreReadWithTheSpaceKindsBinding) {
  const Cardinal eleve = Eleve(u"Durand", u"Lea");
  const Cardinal prof = Ligne(Base->XiProfesseur(), [](auto& r) { r.Nom = decltype(r.Nom)(u"Martin"); });
  TXmlDonneesEleve::CreerNoeud(Racine, u"Eleve", eleve);
  TXmlDonneesProfesseur::CreerNoeud(Racine, u"Professeur", prof);
  Cardinal n = 9;
  EXPECT_TRUE(TXmlDonneesVelmare::GetNumeroUtilisateur(n, E::Espace_Eleve, Racine, u"Eleve"));
  EXPECT_EQ(n, eleve);
  EXPECT_TRUE(TXmlDonneesVelmare::GetNumeroMembre(n, E::Espace_Parent, Racine, u"Eleve"));
  EXPECT_EQ(n, eleve);
  EXPECT_TRUE(TXmlDonneesVelmare::GetNumeroUtilisateur(n, E::Espace_Professeur, Racine, u"Professeur"));
  EXPECT_EQ(n, prof);
  n = 9;
  EXPECT_FALSE(TXmlDonneesVelmare::GetNumeroUtilisateur(n, E::Espace_Commun, Racine, u"Eleve"));
  EXPECT_EQ(n, 0u);
  // A parent's user is a guardian: the student's Ident is no guardian's.
  EXPECT_FALSE(TXmlDonneesVelmare::GetNumeroUtilisateur(n, E::Espace_Parent, Racine, u"Absent"));
}

TEST_F(NumerosDEspace, ClassOrGroupByGenre) {
  const Cardinal classe = Classe(u"6A");
  web::protocol::TXmlDonneesProduit::CreerCategorie(Racine, u"C", 1, Base->XiClasse()->NumeroEnIdent(classe));
  web::protocol::TXmlDonneesProduit::CreerCategorie(Racine, u"X", 3, 5);
  Cardinal n = 0;
  core::Integer g = 0;
  EXPECT_FALSE(TXmlDonneesVelmare::GetClasseOuGroupe(n, g, Racine, u"C"));
  EXPECT_EQ(g, 1);
  EXPECT_EQ(n, classe);
  n = 42;
  EXPECT_TRUE(TXmlDonneesVelmare::GetClasseOuGroupe(n, g, Racine, u"X"));
  EXPECT_EQ(n, 42u);
  EXPECT_TRUE(TXmlDonneesVelmare::GetClasseOuGroupe(n, g, Racine, u"Absent"));
}

TEST_F(NumerosDEspace, StudentsOfAClassOrGroupOverTheYear) {
  using business::people::essai::kDerniere;
  using business::people::essai::kPremiere;
  const Cardinal classe = Classe(u"6A");
  const Cardinal groupe = Ligne(Base->XiGroupe(), [](auto& r) { r.Nom = decltype(r.Nom)(u"G1"); });
  const Cardinal a = Eleve(u"A"), b = Eleve(u"B"), c = Eleve(u"C");
  Appartenance(classe, a, kPremiere, kPremiere + 30);
  Appartenance(classe, b, kDerniere - 10, kDerniere);
  Ligne(Base->XiRelationGroupeEleve(), [&](auto& r) {
    r.NumeroGroupe = groupe;
    r.NumeroEleve = c;
    r.DateDebut = kPremiere;
    r.DateFin = kDerniere;
  });
  TXmlDonneesClasse::CreerNoeud(Racine, u"C", classe, 1);
  TXmlDonneesGroupe::CreerNoeud(Racine, u"G", groupe, 2);
  web::protocol::TXmlDonneesProduit::CreerCategorie(Racine, u"X", 3, Base->XiClasse()->NumeroEnIdent(classe));
  EXPECT_EQ(TXmlDonneesVelmare::GetListeElevesDeClasseOuGroupeSurLAnnee(*Base, Racine, u"C"),
            (objectdb::TCardinalDynArray{a, b}));
  EXPECT_EQ(TXmlDonneesVelmare::GetListeElevesDeClasseOuGroupeSurLAnnee(*Base, Racine, u"G"),
            (objectdb::TCardinalDynArray{c}));
  EXPECT_TRUE(TXmlDonneesVelmare::GetListeElevesDeClasseOuGroupeSurLAnnee(*Base, Racine, u"X").empty());
  EXPECT_TRUE(TXmlDonneesVelmare::GetListeElevesDeClasseOuGroupeSurLAnnee(*Base, Racine, u"Absent").empty());
}

TEST_F(NumerosDEspace, GenresOfSpaceResourceAndTab) {
  web::protocol::TXmlDonneesProduit::CreerCategorie(Racine, u"Espace", 2, -1);
  web::protocol::TXmlDonneesProduit::CreerCategorie(Racine, u"Onglet", 16, -1);
  auto espace = E::Espace_Eleve;
  EXPECT_FALSE(TXmlDonneesVelmare::GetGenreEspace(espace, Racine, u"Espace"));
  EXPECT_EQ(espace, E::Espace_Parent);
  EXPECT_TRUE(TXmlDonneesVelmare::GetGenreEspace(espace, Racine, u"Absent"));
  EXPECT_EQ(espace, E::Espace_Parent);  // set only on success
  core::Byte ressource = 7;
  EXPECT_FALSE(TXmlDonneesVelmare::GetGenreRessource(ressource, Racine, u"Espace"));
  EXPECT_EQ(ressource, 2);
  EXPECT_TRUE(TXmlDonneesVelmare::GetGenreRessource(ressource, Racine, u"Absent"));
  EXPECT_EQ(ressource, 0);
  auto onglet = model::shared::TypeGenreOngletInternet{};
  EXPECT_FALSE(TXmlDonneesVelmare::GetGenreOnglet(onglet, Racine, u"Onglet"));
  EXPECT_EQ(static_cast<int>(onglet), 16);
}

TEST_F(NumerosDEspace, GradesAndRoundingModesRoundTrip) {
  using business::assessment::TypeNote;
  using model::assessment::TypeArrondi;
  const TypeNote note = business::assessment::ReelEnNote(12.5);
  const TNoeudXml n = TXmlDonneesVelmare::CreerNote(Racine, u"Note", note);
  EXPECT_EQ(n.AttributOu(u"T", u""), u"10");
  EXPECT_EQ(n.Texte(), u"12,50");
  EXPECT_EQ(TXmlDonneesVelmare::CreerLongNote(Racine, u"L", 76800).EnTexteUtf8(), "<L T=\"12\">300,00</L>");
  EXPECT_EQ(TXmlDonneesVelmare::CreerDoubleNote(Racine, u"D", 0.5).EnTexteUtf8(), "<D T=\"18\">,50</D>");
  EXPECT_EQ(TXmlDonneesVelmare::CreerArrondi(Racine, u"A", TypeArrondi::PointSuperieur).EnTexteUtf8(),
            "<A T=\"14\">2</A>");
  web::protocol::TXmlDonneesProduit::CreerVariable(Racine, u"Faux", web::protocol::TypeHttpVariable::TypeHttpNote, u"zz");
  web::protocol::TXmlDonneesProduit::CreerVariable(Racine, u"NonNombre", web::protocol::TypeHttpVariable::TypeHttpArrondi,
                                               u"x");

  TypeNote lue = 0;
  EXPECT_FALSE(TXmlDonneesVelmare::GetNote(lue, Racine, u"Note"));
  EXPECT_EQ(lue, note);
  // A missing node or an unreadable grade fails and changes nothing.
  EXPECT_TRUE(TXmlDonneesVelmare::GetNote(lue, Racine, u"Absent"));
  EXPECT_TRUE(TXmlDonneesVelmare::GetNote(lue, Racine, u"Faux"));
  EXPECT_EQ(lue, note);

  TypeArrondi arrondi = TypeArrondi::DemiPointLePlusProche;
  EXPECT_TRUE(TXmlDonneesVelmare::GetArrondi(arrondi, Racine, u"Absent"));
  EXPECT_EQ(arrondi, TypeArrondi::DemiPointLePlusProche);
  EXPECT_FALSE(TXmlDonneesVelmare::GetArrondi(arrondi, Racine, u"A"));
  EXPECT_EQ(arrondi, TypeArrondi::PointSuperieur);
  EXPECT_FALSE(TXmlDonneesVelmare::GetArrondi(arrondi, Racine, u"NonNombre"));
  EXPECT_EQ(arrondi, TypeArrondi::PasDArrondi);
}

class Calendrier : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Base->ParametresLibelleHeure()->Initialiser();
  }
  void TearDown() override {
    platform::InstallerHorloge(nullptr);
    TFixtureBase::TearDown();
  }
  static void Aujourdhui(core::TDateTime ADateHeure) {
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(ADateHeure));
  }
};

using business::people::essai::D;
using business::people::essai::kDerniere;
using business::people::essai::kPremiere;

TEST_F(Calendrier, DatesAreKeptWithinTheYearAndWeeksCountFromTheFirstMonday) {
  const core::TDateTime lundi = Base->ParametresAnnee()->DateDebutPremiereSemaine();
  ASSERT_EQ(lundi, D(2026, 8, 31));
  const std::pair<core::TDateTime, core::TDateTime> bornes[] = {
      {D(2026, 6, 1), kPremiere}, {D(2027, 8, 1), kDerniere}, {D(2026, 10, 5), D(2026, 10, 5)}};
  for (auto [date, attendu] : bornes) {
    BornerDateDansAnnee(*Base, date);
    EXPECT_EQ(date, attendu);
  }
  EXPECT_EQ(NumeroSemaineDeDate(*Base, D(2026, 1, 1)), 1);
  EXPECT_EQ(NumeroSemaineDeDate(*Base, D(2026, 9, 7)), 2);
  EXPECT_EQ(NumeroSemaineDeDate(*Base, D(2027, 12, 25)), NumeroSemaineDeDate(*Base, kDerniere));
  EXPECT_EQ(NumeroSemaineDeDate(*Base, kDerniere), 44);

  core::TypeDomaine semaines;
  semaines.Inclure(1);
  semaines.Inclure(2);
  core::TDateTime debut = 0, fin = 0;
  DatesDuDomaine(*Base, semaines, debut, fin);
  EXPECT_EQ(debut, kPremiere);  // week 1 starts the day before the year
  EXPECT_EQ(fin, D(2026, 9, 13));
}

TEST_F(Calendrier, TodayMonthsAndYears) {
  Aujourdhui(D(2027, 8, 20) + 0.75);
  EXPECT_EQ(DateDuJour(*Base, false), D(2027, 8, 20));
  EXPECT_EQ(DateDuJour(*Base, true), kDerniere);
  EXPECT_EQ(PremierJourDuMois(D(2027, 2, 15)), D(2027, 2, 1));
  EXPECT_EQ(DernierJourDuMois(D(2027, 2, 15)), D(2027, 2, 28));
  EXPECT_EQ(DernierJourDuMois(D(2026, 12, 3)), D(2026, 12, 31));
  EXPECT_EQ(DernierJourDuMois(D(2028, 2, 1)), D(2028, 2, 29));
  EXPECT_EQ(StrAnnee(D(2027, 2, 15)), u"2027");
}

TEST_F(Calendrier, PlacesHoursAndDurations) {
  const Cardinal parJour = Base->ParametresGrille()->PlacesParJour();
  ASSERT_EQ(parJour, 20u);
  // At a day's first place the boundary is the end of the day's last place.
  EXPECT_EQ(StrHeurePlace(0, true), business::assessment::StrLibelleHeureDebutPlace(parJour));
  EXPECT_NE(StrHeurePlace(0, true), StrHeurePlace(0, false));
  EXPECT_EQ(StrHeurePlace(parJour + 3, true), StrHeurePlace(3, false));
  EXPECT_EQ(StrHeurePlace(3, false), u"09h30");
  EXPECT_EQ(StrDureePlaces(0), u"");
  EXPECT_EQ(StrDureePlaces(3), u"1h30");
  EXPECT_EQ(StrNomProfesseur(0), u"");

  // Tuesday of week 2 at 09h40 is the grid's place 1 x 20 + 3.
  Aujourdhui(D(2026, 1, 1) + business::assessment::StrHeureEnDate(u"09h40"));
  EXPECT_EQ(PlaceZktDeDate(*Base, D(2026, 9, 8)), parJour + 3);
  EXPECT_EQ(PlaceZktDeDate(*Base, D(2026, 8, 1)), 0u);  // before week 1
  EXPECT_EQ(DateDePlaceZkt(*Base, parJour + 3, 2, false), D(2026, 9, 8));
  EXPECT_EQ(DateDePlaceZkt(*Base, parJour + 3, 2, true),
            D(2026, 9, 8) + business::assessment::StrHeureEnDate(u"09h30"));

  const Cardinal cours = Ligne(Base->XiCours(), [&](auto& r) {
    r.Place = parJour + 3;
    r.Duree = 2;
  });
  EXPECT_EQ(DateHeureFinDeCours(*Base, cours, 2), D(2026, 9, 8) + business::assessment::StrHeureEnDate(u"10h30"));
  EXPECT_EQ(DateHeureFinDeCours(*Base, cours + 9, 2), 0);
}

TEST_F(Calendrier, ClassAndGroupsOfAStudentToday) {
  const Cardinal a = Classe(u"6A"), b = Classe(u"5B");
  const Cardinal eleve = Eleve(u"Durand");
  Appartenance(a, eleve, kPremiere, D(2026, 12, 31));
  Appartenance(b, eleve, D(2027, 1, 1), kDerniere);
  const Cardinal g1 = Ligne(Base->XiGroupe(), [](auto& r) { r.Nom = decltype(r.Nom)(u"G1"); });
  const Cardinal g2 = Ligne(Base->XiGroupe(), [](auto& r) { r.Nom = decltype(r.Nom)(u"G2"); });
  const struct {
    Cardinal Groupe;
    core::TDateTime Debut, Fin;
  } appartenances[] = {{g1, kPremiere, D(2026, 12, 31)}, {g2, D(2027, 1, 1), kDerniere}};
  for (const auto& ap : appartenances)
    Ligne(Base->XiRelationGroupeEleve(), [&](auto& r) {
      r.NumeroGroupe = ap.Groupe;
      r.NumeroEleve = eleve;
      r.DateDebut = ap.Debut;
      r.DateFin = ap.Fin;
    });
  Aujourdhui(D(2026, 10, 1) + 0.5);
  EXPECT_EQ(ClasseDeLEleveAujourdhui(*Base, eleve), a);
  EXPECT_EQ(ClasseDeLEleveSurLAnnee(*Base, eleve), b);  // the last one of the year
  core::TTableauIndices groupes;
  GroupesDeLEleve(*Base, groupes, eleve);
  EXPECT_EQ(groupes.Items(), (core::TCardinalDynArray{g1}));
  // After the year: the year's last day.
  Aujourdhui(D(2027, 9, 1));
  Base->XiEleve()->AccederParNumero(eleve);
  EXPECT_EQ(ClasseDeLEleveCourant(*Base), b);
  groupes.Vider();
  GroupesDeLEleveCourant(*Base, groupes);
  EXPECT_EQ(groupes.Items(), (core::TCardinalDynArray{g2}));
}

TEST_F(Calendrier, GroupsOfATeacherAndOfHisClassesServices) {
  using model::assessment::TypeGenreService;
  const Cardinal prof = Ligne(Base->XiProfesseur(), [](auto& r) { r.Nom = decltype(r.Nom)(u"Martin"); });
  const Cardinal autre = Ligne(Base->XiProfesseur(), [](auto& r) { r.Nom = decltype(r.Nom)(u"Autre"); });
  const Cardinal classe = Classe(u"6A");
  const auto groupe = [&](const char16_t* ANom) {
    return Ligne(Base->XiGroupe(), [&](auto& r) { r.Nom = decltype(r.Nom)(ANom); });
  };
  const Cardinal g1 = groupe(u"G1"), g2 = groupe(u"G2");
  const auto matiere = [&](const char16_t* ANom) {
    return Ligne(Base->XiMatiere(), [&](auto& r) { r.Libelle = ANom; });
  };
  const auto service = [&](Cardinal AProf, Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe) {
    return Ligne(Base->XiService(), [&](auto& r) {
      r.GenreService = TypeGenreService::GS_Matiere;
      r.NumeroMatiere = AMatiere;
      r.NumeroProfesseur = AProf;
      r.NumeroClasse = AClasse;
      r.NumeroGroupe = AGroupe;
    });
  };
  service(prof, matiere(u"Maths"), classe, 0);
  service(prof, matiere(u"Latin"), 0, g2);
  service(autre, matiere(u"Anglais"), classe, g1);
  auto* services = Base->XiService();
  services->AccederParNumero(1);
  core::TTableauIndices groupes;
  GroupesDuProfesseur(*Base, groupes, prof, false);
  EXPECT_EQ(groupes.Items(), (core::TCardinalDynArray{g2}));
  GroupesDuProfesseur(*Base, groupes, prof, true);
  EXPECT_EQ(groupes.Items(), (core::TCardinalDynArray{g1, g2}));
  EXPECT_EQ(services->NumArticleCourant, 1u);
  groupes.Vider();
  GroupesDuProfesseur(*Base, groupes, prof + 10, true);
  EXPECT_EQ(groupes.NombreElements(), 0);
}

}  // namespace
}  // namespace web::pages::vlq_http_divers_test
