#include "web/pages/VlqHttpDonneesListePeriodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "business/people/EssaiBasePeople_test.h"
#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "core/Traduction.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/EssaiCurseurs_test.h"
#include "web/pages/LiaisonsXml.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "platform/Horloge.h"

namespace web::pages::vlq_http_donnees_liste_periodes_test {
namespace {

using business::people::essai::D;
using core::TDateTime;
using business::people::essai::kDerniere;
using business::people::essai::kFinT1;
using business::people::essai::kPremiere;
using business::people::essai::Ligne;
using model::params::TypeGenreNotation;
using webserver::TypeGenreEspace;
using L = THttpDonneesListePerdioesNotation;
namespace O = OptionsPeriodes;

// Rows 1 to 3 are the trimesters, 4 and 5 the semesters, 6 the year.
class ListePeriodes : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
    Racine = Doc.CreerRacine(u"R");
    Trimestrielle = ClasseDeGenre(u"3A", TypeGenreNotation::Trimestrielle);
    Semestrielle = ClasseDeGenre(u"2B", TypeGenreNotation::Semestrielle);
    Multiple = Ligne(Base->XiGroupe(), [](auto& g) {
      g.Nom = decltype(g.Nom)(u"Latin");
      g.GenreNotation = TypeGenreNotation::Multiple;
    });
    Stage = Periode(u"Stage");
    Brevet = Periode(u"Brevet blanc");
    Eleve_ = Eleve(u"Durand", u"Lea");
    Appartenance(Trimestrielle, Eleve_, kPremiere, kDerniere);
    L::EnsembleDesPeriodes(*Base, Toutes);
    Horloge(D(2026, 10, 5) + 0.4);
  }
  void TearDown() override {
    platform::InstallerHorloge(nullptr);
    TFixtureBase::TearDown();
  }
  Cardinal ClasseDeGenre(const String& ANom, TypeGenreNotation AGenre) {
    return Ligne(Base->XiClasse(), [&](auto& c) {
      c.Nom = decltype(c.Nom)(ANom);
      c.GenreNotation = AGenre;
    });
  }
  void Relation(Cardinal AClasse, Cardinal APeriode, std::function<void(model::assessment::TypeRelationPeriodeNotationClasse&)> AF) {
    Ligne(Base->XiRelationPeriodeNotationClasse(), [&](auto& r) {
      r.NumeroClasse = AClasse;
      r.NumeroPeriodeNotation = APeriode;
      // A new row is published by default; each test says what it publishes.
      r.RelevePublie = r.BulletinPublie = false;
      AF(r);
    });
  }
  void ReleverPublie(Cardinal APeriode, TDateTime ADate) {
    Relation(Trimestrielle, APeriode, [&](auto& r) {
      r.RelevePublie = true;
      r.DatePublicationReleve = ADate;
    });
  }
  static void Horloge(TDateTime AMaintenant) {
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(AMaintenant));
  }
  // The article numbers of the children of that name and genre, in order.
  static std::vector<Cardinal> Numeros(TNoeudXml ANoeud, core::StringView ANom, const char16_t* AGenre) {
    std::vector<Cardinal> r;
    for (auto n : ANoeud.Enfants(String(ANom)))
      if (n.AttributOu(u"G", u"") == AGenre) {
        Cardinal k = 0;
        TXmlDonneesPeriodeNotation::GetNumeroNoeud(k, n);
        r.push_back(k);
      }
    return r;
  }
  static TNoeudXml Onglet(TNoeudXml ANoeud, const char16_t* AGenre) {
    return ANoeud.SelectionnerNoeud(String(u"Onglet[@G='") + AGenre + u"']");
  }
  Cardinal Ident(Cardinal APeriode) const { return Base->XiPeriodeNotation()->Lire(APeriode)->Ident; }

  // The bindings read the served base; the fixture's set-up resets the process first.
  std::optional<essai::TBaseServieEssai> Servie;
  platform::DocumentXml Doc;
  TNoeudXml Racine;
  Cardinal Trimestrielle = 0, Semestrielle = 0, Multiple = 0, Stage = 0, Brevet = 0, Eleve_ = 0;
  TEnsemblePeriodes Toutes;
};

TEST_F(ListePeriodes, GraphTabGetsTheWholeYearOnlyWhenEveryTrimesterReportIsPublished) {
  const TDateTime t3 = D(2027, 6, 30) + 0.625;
  ReleverPublie(1, D(2026, 12, 10));
  ReleverPublie(2, D(2027, 3, 20));
  L::ListePourEleve(*Base, Eleve_, Racine, TypeGenreEspace::Espace_Eleve);
  TNoeudXml graphe = Onglet(Racine, u"38");
  ASSERT_FALSE(graphe.EstNul());
  EXPECT_TRUE(graphe.SelectionnerNoeud(u"Periode[@G='1']").EstNul());
  EXPECT_EQ(Numeros(graphe, u"Periode", u"2"), (std::vector<Cardinal>{1, 2}));

  ReleverPublie(3, t3);
  Racine.SupprimerEnfants();
  L::ListePourEleve(*Base, Eleve_, Racine, TypeGenreEspace::Espace_Eleve);
  graphe = Onglet(Racine, u"38");
  TNoeudXml annee = graphe.SelectionnerNoeud(u"Periode[@G='1']");
  ASSERT_FALSE(annee.EstNul());
  EXPECT_EQ(annee.AttributOu(u"L", u""), core::Traduire(u"EcnPeriodeAnnee3Trim"));
  EXPECT_FALSE(annee.AttributOu(u"L", u"").empty());
  EXPECT_EQ(annee.AttributOu(u"N", u""), u"0");
  TDateTime date = 0;
  ASSERT_FALSE(web::protocol::TXmlDonneesProduit::GetDateTime(date, annee, u"DatePublication", true));
  EXPECT_EQ(date, std::floor(t3));
  // The whole-year entry comes before the trimesters; no school period on the graph.
  EXPECT_EQ(graphe.Enfants(u"Periode").front(), annee);
  EXPECT_EQ(Numeros(graphe, u"Periode", u"2"), (std::vector<Cardinal>{1, 2, 3}));
  EXPECT_TRUE(graphe.SelectionnerNoeud(u"Periode[@G='4']").EstNul());
}

TEST_F(ListePeriodes, StudentWithoutReportGetsTheMessageAndCompanySpaceOnlyTwoTabs) {
  Relation(Trimestrielle, 1, [](auto& r) { r.BulletinPublie = true; });
  L::ListePourEleve(*Base, Eleve_, Racine, TypeGenreEspace::Espace_Eleve);
  TNoeudXml releve = Onglet(Racine, u"12");
  ASSERT_FALSE(releve.EstNul());
  ASSERT_FALSE(releve.Enfant(u"Message").EstNul());
  EXPECT_FALSE(releve.Enfant(u"Message").Texte().empty());
  EXPECT_EQ(releve.SelectionnerNoeud(u"Message").Texte(),
            core::Traduire(u"VlqHttpDonneesTraductions.Message.AucunRelevePourEleve"));
  EXPECT_TRUE(releve.Enfant(u"PeriodeParDefaut").EstNul());
  EXPECT_TRUE(releve.Enfant(u"Periode").EstNul());
  // The bulletin tab lists its published period and the default one, no message.
  TNoeudXml bulletin = Onglet(Racine, u"13");
  EXPECT_EQ(Numeros(bulletin, u"Periode", u"2"), (std::vector<Cardinal>{1}));
  EXPECT_FALSE(bulletin.Enfant(u"PeriodeParDefaut").EstNul());
  EXPECT_TRUE(bulletin.Enfant(u"Message").EstNul());
  EXPECT_EQ(Racine.Enfants(u"Onglet").size(), 4u);

  Racine.SupprimerEnfants();
  L::ListePourEleve(*Base, Eleve_, Racine, TypeGenreEspace::Espace_Entreprise);
  const auto onglets = Racine.Enfants(u"Onglet");
  ASSERT_EQ(onglets.size(), 2u);
  EXPECT_EQ(onglets[0].AttributOu(u"G", u""), u"12");
  EXPECT_EQ(onglets[1].AttributOu(u"G", u""), u"13");
}

TEST_F(ListePeriodes, DefaultPeriodIsTheTrimesterHoldingToday) {
  const std::pair<TDateTime, Cardinal> cas[] = {
      {kFinT1 + 0.99, 1}, {kFinT1 + 1.01, 2}, {kDerniere + 0.5, 3}, {kPremiere + 0.1, 1}};
  for (const auto& [maintenant, attendu] : cas) {
    Horloge(maintenant);
    Racine.SupprimerEnfants();
    L::ListePeriodesDeClasse(*Base, Racine, u"", -1, u"", 0, Toutes, 0, Trimestrielle);
    Cardinal n = 0;
    EXPECT_FALSE(TXmlDonneesPeriodeNotation::GetNumeroNoeud(n, Racine, u"PeriodeParDefaut"));
    EXPECT_EQ(n, attendu) << maintenant;
    EXPECT_EQ(Racine.Enfant(u"PeriodeParDefaut").AttributOu(u"G", u"none"), u"none");
  }
  // A semestrial class: the first semester ends on 1 February.
  Horloge(D(2027, 2, 2) + 0.3);
  Racine.SupprimerEnfants();
  L::ListePeriodesDeClasse(*Base, Racine, u"", -1, u"", 0, Toutes, 0, Semestrielle);
  Cardinal n = 0;
  TXmlDonneesPeriodeNotation::GetNumeroNoeud(n, Racine, u"PeriodeParDefaut");
  EXPECT_EQ(n, 5u);
  EXPECT_EQ(Numeros(Racine, u"Periode", u"2"), (std::vector<Cardinal>{4, 5}));
}

TEST_F(ListePeriodes, ClosedOrInactivePeriodsAreMarkedAndOptionsShapeTheList) {
  Relation(Trimestrielle, 2, [](auto& r) { r.NoteCloturee = true; });
  L::ListePeriodes(*Base, Racine, u"", -1, u"", O::Trimestres, 0, Trimestrielle, Toutes);
  const auto periodes = Racine.Enfants(u"Periode");
  // The three trimesters, then the school periods by label.
  ASSERT_EQ(periodes.size(), 5u);
  EXPECT_EQ(Numeros(Racine, u"Periode", u"2"), (std::vector<Cardinal>{1, 2, 3}));
  EXPECT_EQ(Numeros(Racine, u"Periode", u"4"), (std::vector<Cardinal>{Brevet, Stage}));
  EXPECT_EQ(periodes[3].AttributOu(u"L", u""), u"Brevet blanc");
  EXPECT_EQ(periodes[0].AttributOu(u"A", u"actif"), u"actif");
  EXPECT_EQ(periodes[1].AttributOu(u"A", u"actif"), u"false");
  EXPECT_TRUE(Racine.Enfant(u"PeriodeParDefaut").EstNul());

  // With a service, an open period is active only when the service's period row says so.
  const Cardinal service = Ligne(Base->XiService(), [&](auto& s) { s.NumeroClasse = Trimestrielle; });
  Ligne(Base->XiRelationPeriodeNotationService(), [&](auto& r) {
    r.NumeroService = service;
    r.NumeroPeriodeNotation = 1;
    r.PeriodeActive = true;
  });
  Racine.SupprimerEnfants();
  L::ListePeriodes(*Base, Racine, u"", -1, u"", O::Trimestres | O::SansPeriodesUtilisateur | O::TousLesDevoirs, service,
                   Trimestrielle, Toutes);
  const auto avecService = Racine.Enfants(u"Periode");
  ASSERT_EQ(avecService.size(), 4u);
  EXPECT_EQ(avecService[0].AttributOu(u"G", u""), u"0");
  EXPECT_EQ(avecService[0].AttributOu(u"N", u""), u"0");
  EXPECT_EQ(avecService[0].AttributOu(u"L", u""), core::Traduire(u"EcnPeriodeTousLesDevoirs"));
  EXPECT_EQ(avecService[1].AttributOu(u"A", u"actif"), u"actif");
  EXPECT_EQ(avecService[2].AttributOu(u"A", u"actif"), u"false");
  EXPECT_EQ(avecService[3].AttributOu(u"A", u"actif"), u"false");

  // Bulletin dates, written without time and only when set; a named category; a row gone is skipped.
  Relation(Trimestrielle, 1, [](auto& r) { r.DatePublicationBulletin = D(2026, 12, 12) + 0.7; });
  Racine.SupprimerEnfants();
  TEnsemblePeriodes avecAbsente = {1, 3, 999};
  L::ListePeriodes(*Base, Racine, u"Onglet", 13, u"", O::Trimestres | O::DatesBulletin | O::SansPeriodesUtilisateur, 0,
                   Trimestrielle, avecAbsente);
  TNoeudXml onglet = Onglet(Racine, u"13");
  ASSERT_EQ(Numeros(onglet, u"Periode", u"2"), (std::vector<Cardinal>{1, 3}));
  TDateTime date = 0;
  EXPECT_FALSE(web::protocol::TXmlDonneesProduit::GetDateTime(date, onglet.Enfant(u"Periode"), u"DatePublication", true));
  EXPECT_EQ(date, D(2026, 12, 12));
  EXPECT_TRUE(onglet.Enfants(u"Periode")[1].Enfant(u"DatePublication").EstNul());
}

TEST_F(ListePeriodes, WholeYearLabelFollowsTheSchemesAndAlwaysBitWritesItWithoutDate) {
  const std::pair<Cardinal, const char16_t*> cas[] = {{O::Trimestres, u"EcnPeriodeAnnee3Trim"},
                                                      {O::Semestres, u"EcnPeriodeAnnee2Semestres"},
                                                      {O::Trimestres | O::Semestres, u"EcnPeriodeAnneeComplete"}};
  for (const auto& [bits, cle] : cas) {
    Racine.SupprimerEnfants();
    L::ListePeriodes(*Base, Racine, u"", -1, u"", bits | O::AnneeToujours, 0, 0, Toutes);
    TNoeudXml annee = Racine.SelectionnerNoeud(u"Periode[@G='1']");
    ASSERT_FALSE(annee.EstNul()) << bits;
    EXPECT_EQ(annee.AttributOu(u"L", u""), core::Traduire(cle));
    EXPECT_FALSE(annee.AttributOu(u"L", u"").empty());
    EXPECT_TRUE(annee.Enfant(u"DatePublication").EstNul());
  }
  Racine.SupprimerEnfants();
  L::ListePeriodes(*Base, Racine, u"", -1, u"", O::Annuelles | O::AnneeToujours, 0, 0, Toutes);
  EXPECT_TRUE(Racine.SelectionnerNoeud(u"Periode[@G='1']").EstNul());
  EXPECT_EQ(Numeros(Racine, u"Periode", u"2"), (std::vector<Cardinal>{6}));
}

TEST_F(ListePeriodes, MultipleGroupTakesEachSchemeTheClassesOfTheBaseUse) {
  L::ListePeriodesDeGroupe(*Base, Racine, u"", -1, 0, Toutes, Multiple);
  EXPECT_EQ(Numeros(Racine, u"Periode", u"2"), (std::vector<Cardinal>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Numeros(Racine, u"Periode", u"4"), (std::vector<Cardinal>{Brevet, Stage}));
  EXPECT_FALSE(Racine.Enfant(u"PeriodeParDefaut").EstNul());

  // Without any class of a scheme, a Multiple group lists only the school periods.
  Racine.SupprimerEnfants();
  for (Cardinal c : {Trimestrielle, Semestrielle}) {
    auto r = *Base->XiClasse()->Lire(c);
    r.GenreNotation = TypeGenreNotation::Annuelle;
    ASSERT_TRUE(Base->XiClasse()->ModifierArticle_Untyped(c, &r));
  }
  L::AjouterPeriodesDeGroupe(*Base, Racine, Multiple, true);
  EXPECT_EQ(Numeros(Racine, u"Periode", u"2"), (std::vector<Cardinal>{6}));
  EXPECT_TRUE(Racine.SelectionnerNoeud(u"Periode[@G='1']").EstNul());
}

TEST_F(ListePeriodes, EveryRoutineLeavesCursorsTeacherAndCalculationPeriodAsTheyWere) {
  ReleverPublie(1, D(2026, 12, 10));
  Relation(Trimestrielle, 2, [](auto& r) { r.NoteCloturee = true; });
  const Cardinal service = Ligne(Base->XiService(), [&](auto& s) { s.NumeroClasse = Trimestrielle; });
  essai::PlacerCurseurs(*Base);
  business::assessment::ChangerProfesseurCourant(1);
  auto& periode = business::assessment::TContextePeriodeNotation::Courant();
  periode.NumeroPeriodeNotationCourante = 2;
  const essai::TCurseurs avant = essai::ReleverCurseurs(*Base);
  ASSERT_GT(avant.size(), 50u);
  // As the login calls it, over the served base.
  L::ListePourEleve(BaseServie(), Eleve_, Racine, TypeGenreEspace::Espace_Eleve);
  L::ListePeriodes(*Base, Racine, u"Onglet", 3, u"m", 0x3FF, service, Trimestrielle, Toutes);
  L::AjouterPeriodesDeClasse(*Base, Racine, Semestrielle, service, true);
  L::AjouterPeriodesDeGroupe(*Base, Racine, Multiple, true);
  EXPECT_TRUE(essai::ReleverCurseurs(*Base) == avant);
  EXPECT_EQ(business::assessment::GetNumeroProfesseurCourant(), 1u);
  EXPECT_EQ(periode.NumeroPeriodeNotationCourante, 2u);
}

}  // namespace
}  // namespace web::pages::vlq_http_donnees_liste_periodes_test
