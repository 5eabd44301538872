// Sanctions: the half-day exclusions and the conversion to days, the
// exclusion covering a date by genre, the overlap with two places, the
// duration texts, whether a kind may change its genre, the corrections of
// an old base, the option record of the lists and the service wrappers.
#include "business/people/VlqSanction.h"

#include <gmock/gmock.h>

#include <cmath>

#include "business/people/EssaiDiscipline_test.h"
#include "business/people/EssaiLangue_test.h"
#include "business/people/ServiceVlq_Sanction.h"
#include "business/people/VlqNatureSanction.h"
#include "core/FormatNombres.h"
#include "model/queries/Requetes_Places.h"

namespace business::people::essai::vlq_sanction_test {
namespace {

using business::assessment::essai::kReponses;
using model::params::TypeDemiJournee;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace sl = model::schoollife;
using G = TypeGenreSanction;
using GD = TypeGenreDureeSanction;

// A Thursday of the first term, and the days around it.
const TDateTime kJour = D(2026, 10, 15);

class Sanctions : public TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Service = core::CreerRef<TServiceSanctionsEssai>(Base->XiSanction());
    Proxies = std::make_unique<business::assessment::essai::TListeUnService<mc::IServiceSanction>>(
        static_cast<mc::IServiceSanction*>(Service.Get()));
    objectdb::TBaseXi::SetListeProxies(*Base, &Proxies->Liste);
    Objet = Ligne(Base->XiObjetDossier(), [](model::shared::TypeObjetDossier& o) { o.Libelle = u"Insolence"; });
    Eleve1 = Eleve(u"DURAND");
    Eleve2 = Eleve(u"MARTIN");
  }
  void TearDown() override {
    objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
    TFixtureBase::TearDown();
  }
  Cardinal Nature(const String& ALibelle, G AGenre) {
    return Ligne(Base->XiNatureSanction(), [&](sl::TypeNatureSanction& n) {
      n.Libelle = model::shared::TypeChaineCourte50(ALibelle);
      n.GenreSanction = AGenre;
    });
  }
  template <class F>
  Cardinal Sanction(Cardinal ANature, Cardinal AEleve, F ARemplir) {
    return Ligne(Base->XiSanction(), [&](sl::TypeSanction& s) {
      s.NumeroNatureSanction = ANature;
      s.NumeroObjetDossier = Objet;
      s.NumeroEleve = AEleve;
      s.DateDemande = kJour - 2 + 0.01 * static_cast<double>(Base->XiSanction()->NombreArticles());
      ARemplir(s);
    });
  }
  // An exclusion over [ADebut, AFin] of the length, starting on the half-day.
  Cardinal Exclusion(Cardinal ANature, TDateTime ADebut, TDateTime AFin, float ADuree, GD AGenreDuree,
                     TypeDemiJournee ADemi = TypeDemiJournee::Matin, Cardinal AEleve = 0) {
    return Sanction(ANature, AEleve ? AEleve : Eleve1, [&](sl::TypeSanction& s) {
      s.DateDebut = ADebut;
      s.DateFin = AFin;
      s.Duree = ADuree;
      s.GenreDuree = AGenreDuree;
      s.DemiJourneeDebut = ADemi;
    });
  }
  // The first place of the day, and its first afternoon place.
  Cardinal Matin(TDateTime ADate) { return static_cast<Cardinal>(Base->RequetesPlaces()->DateEnPlaceAnnuelle(ADate)); }
  Cardinal ApresMidi(TDateTime ADate) {
    Cardinal p = Matin(ADate);
    while (Base->RequetesPlaces()->PlaceAnnuelleEnDemiJournee(p) != TypeDemiJournee::ApresMidi) ++p;
    return p;
  }

  core::TRef<TServiceSanctionsEssai> Service;
  std::unique_ptr<business::assessment::essai::TListeUnService<mc::IServiceSanction>> Proxies;
  Cardinal Objet = 0, Eleve1 = 0, Eleve2 = 0;
};

TEST_F(Sanctions, HalfAWeekIsAHalfDayExclusionButCoversWholeDaysOnceConverted) {
  const Cardinal temporaire = Nature(u"Exclusion temporaire", G::GS_ExclusionTemporaire);
  const Cardinal semaine =
      Exclusion(temporaire, kJour, kJour + 3, 0.5f, GD::DS_Semaine, TypeDemiJournee::ApresMidi, Eleve1);
  const Cardinal demiJour = Exclusion(temporaire, kJour, kJour, 0.5f, GD::DS_Jour, TypeDemiJournee::ApresMidi, Eleve2);
  EXPECT_TRUE(TSanction::EstUneExclusionDemiJournee(semaine));
  EXPECT_TRUE(TSanction::EstUneExclusionDemiJournee(demiJour));
  EXPECT_FLOAT_EQ(DureeSanctionEnJours(GD::DS_Semaine, 0.5f), 3.5f);
  // 3.5 days: the morning is covered although the exclusion starts in the afternoon.
  EXPECT_EQ(SanctionDeLEleveDeGenreALaDate(Eleve1, G::GS_ExclusionTemporaire, 1, kJour), semaine);
  // A real half-day covers only its own half-day, or the whole day asked.
  EXPECT_EQ(SanctionDeLEleveDeGenreALaDate(Eleve2, G::GS_ExclusionTemporaire, 1, kJour), 0u);
  EXPECT_EQ(SanctionDeLEleveDeGenreALaDate(Eleve2, G::GS_ExclusionTemporaire, 2, kJour), demiJour);
  EXPECT_EQ(SanctionDeLEleveDeGenreALaDate(Eleve2, G::GS_ExclusionTemporaire, 3, kJour + 0.6), demiJour);
  EXPECT_EQ(SanctionDeLEleveDeGenreALaDate(Eleve2, G::GS_ExclusionTemporaire, 3, kJour + 1), 0u);
}

TEST_F(Sanctions, TheExclusionCoveringADateFollowsTheRulesOfItsGenre) {
  const Cardinal definitive = Nature(u"Exclusion définitive", G::GS_ExclusionDefinitive);
  const Cardinal internat = Nature(u"Exclusion internat", G::GS_ExclusionInternat);
  const Cardinal avertissement = Nature(u"Avertissement", G::GS_Avertissement);
  const Cardinal sansDebut = Exclusion(definitive, 0, 0, 0, GD::DS_Jour);
  Exclusion(avertissement, kJour, kJour + 5, 1, GD::DS_Jour);
  const Cardinal nuits = Exclusion(internat, kJour, kJour + 2, 3, GD::DS_Jour);
  Exclusion(internat, kJour, 0, 1, GD::DS_Jour, TypeDemiJournee::Matin, Eleve2);
  const Cardinal demiNuit = Exclusion(internat, kJour + 10, kJour + 10, 0.5f, GD::DS_Jour, TypeDemiJournee::ApresMidi);
  struct TCas {
    G Genre;
    Byte Demi;
    TDateTime Date;
    Cardinal Eleve;
    Cardinal Attendu;
  };
  const TCas cas[] = {
      {G::GS_ExclusionDefinitive, 3, kJour + 100, Eleve1, 0},  // no start date: never
      {G::GS_Avertissement, 3, kJour, Eleve1, 0},              // not an exclusion genre
      {G::GS_ExclusionInternat, 3, kJour - 1, Eleve1, 0},
      {G::GS_ExclusionInternat, 3, kJour + 2, Eleve1, nuits},
      {G::GS_ExclusionInternat, 1, kJour + 1, Eleve1, nuits},
      {G::GS_ExclusionInternat, 3, kJour, Eleve2, 0},  // no end date
      {G::GS_ExclusionInternat, 1, kJour + 10, Eleve1, 0},
      {G::GS_ExclusionInternat, 2, kJour + 10, Eleve1, demiNuit},
      {G::GS_ExclusionInternat, 3, kJour + 10, Eleve1, demiNuit},
  };
  for (const TCas& c : cas)
    EXPECT_EQ(SanctionDeLEleveDeGenreALaDate(c.Eleve, c.Genre, c.Demi, c.Date), c.Attendu)
        << static_cast<int>(c.Genre) << " " << int(c.Demi) << " " << c.Date - kJour;

  // Once dated, the definitive exclusion covers every later day.
  auto r = Base->XiSanction()->Get(sansDebut);
  r.DateDebut = kJour + 0.4;
  Base->XiSanction()->ModifierArticle(sansDebut, r);
  EXPECT_EQ(SanctionDeLEleveDeGenreALaDate(Eleve1, G::GS_ExclusionDefinitive, 1, kJour - 1), 0u);
  EXPECT_EQ(SanctionDeLEleveDeGenreALaDate(Eleve1, G::GS_ExclusionDefinitive, 1, kJour), sansDebut);
  EXPECT_EQ(SanctionDeLEleveDeGenreALaDate(Eleve1, G::GS_ExclusionDefinitive, 1, kJour + 300), sansDebut);

  // The current student's form positions the table on the one found.
  Base->XiEleve()->AccederParNumero(Eleve1);
  Base->XiSanction()->AccederParNumero(demiNuit);
  EXPECT_TRUE(ChercherSanctionDeLEleveCouranteDeGenreALaDate(G::GS_ExclusionInternat, 3, kJour + 1));
  EXPECT_EQ(Base->XiSanction()->NumArticleCourant, nuits);
  EXPECT_FALSE(ChercherSanctionDeLEleveCouranteDeGenreALaDate(G::GS_ExclusionDP, 3, kJour + 1));
  EXPECT_EQ(Base->XiSanction()->NumArticleCourant, nuits);
}

TEST_F(Sanctions, HalfDayExclusionsOverlapTwoPlacesOnlyInTheirHalfDay) {
  const Cardinal temporaire = Nature(u"Exclusion temporaire", G::GS_ExclusionTemporaire);
  const Cardinal definitive = Nature(u"Exclusion définitive", G::GS_ExclusionDefinitive);
  const Cardinal dp = Nature(u"Exclusion DP", G::GS_ExclusionDP);
  const Cardinal blame = Nature(u"Blâme", G::GS_Blame);
  const Cardinal demi = Exclusion(temporaire, kJour, kJour, 0.5f, GD::DS_Jour, TypeDemiJournee::ApresMidi);
  const Cardinal jours = Exclusion(temporaire, kJour - 1, kJour + 1, 3, GD::DS_Jour);
  const Cardinal avant = Exclusion(temporaire, kJour - 5, kJour - 1 + 0.9, 3, GD::DS_Jour);
  const Cardinal def = Exclusion(definitive, kJour + 0.3, kJour + 900, 0, GD::DS_Jour);
  const Cardinal cantine = Exclusion(dp, kJour, kJour, 0.5f, GD::DS_Jour);
  Exclusion(blame, kJour, kJour, 1, GD::DS_Jour);
  Exclusion(temporaire, kJour, kJour, 1, GD::DS_Jour, TypeDemiJournee::Matin, Eleve2);

  const Cardinal matin = Matin(kJour), apresMidi = ApresMidi(kJour);
  EXPECT_THAT(TSanction::ListeExclusionDEleve(Eleve1, matin, matin), ElementsAre(jours, def));
  EXPECT_THAT(TSanction::ListeExclusionDEleve(Eleve1, matin, apresMidi), ElementsAre(demi, jours, def));
  EXPECT_THAT(TSanction::ListeExclusionTemporaireDEleve(Eleve1, apresMidi, apresMidi), ElementsAre(demi, jours));
  EXPECT_THAT(TSanction::ListeExclusionTemporaireDEleve(Eleve1, Matin(kJour - 1), Matin(kJour - 1)),
              ElementsAre(jours, avant));
  // The genre form has no half-day test.
  EXPECT_THAT(TSanction::ListeExclusionDemiPensionDEleve(Eleve1, apresMidi, apresMidi), ElementsAre(cantine));
  EXPECT_THAT(TSanction::ListeExclusionInternatDEleve(Eleve1, matin, apresMidi), IsEmpty());
  EXPECT_THAT(TSanction::ListeExclusionDEleveDeGenre(Eleve1, matin, matin, G::GS_ExclusionTemporaire),
              ElementsAre(demi, jours));
}

TEST_F(Sanctions, TheDurationTextTakesTheUnitTheGenreAndTheDecimalSeparator) {
  const TModuleLangue langue(
      "<chaine cle=\"VlqDureeSanctionJour\">JOUR</chaine>\r\n"
      "<chaine cle=\"VlqDureeSanctionJours\">JOURS</chaine>\r\n"
      "<chaine cle=\"VlqDureeSanctionJournee\">JOURNEE</chaine>\r\n"
      "<chaine cle=\"VlqDureeSanctionSemaine\">SEMAINE</chaine>\r\n"
      "<chaine cle=\"VlqDureeSanctionSemaines\">SEMAINES</chaine>\r\n"
      "<chaine cle=\"VlqDureeSanctionMois\">MOIS</chaine>\r\n");
  const Cardinal temporaire = Nature(u"Exclusion temporaire", G::GS_ExclusionTemporaire);
  const Cardinal internat = Nature(u"Exclusion internat", G::GS_ExclusionInternat);
  struct TCas {
    Cardinal Nature;
    float Duree;
    GD Genre;
    String Attendu;
  };
  const TCas cas[] = {
      {internat, 1, GD::DS_Jour, u"1 nuit"},           {temporaire, 1, GD::DS_Jour, u"1 JOUR"},
      {temporaire, 0.5f, GD::DS_Jour, u"1/2 JOURNEE"}, {internat, 0.5f, GD::DS_Jour, u"1/2 JOURNEE"},
      {internat, 3, GD::DS_Jour, u"3 nuits"},          {temporaire, 2, GD::DS_Jour, u"2 JOURS"},
      {temporaire, 1.5f, GD::DS_Jour, u"1,5 JOUR"},    {temporaire, 1.5f, GD::DS_Semaine, u"1,5 SEMAINE"},
      {temporaire, 2, GD::DS_Semaine, u"2 SEMAINES"},  {temporaire, 0.25f, GD::DS_Mois, u"0,25 MOIS"},
      {temporaire, 1, static_cast<GD>(7), u""},
  };
  for (const TCas& c : cas) {
    const Cardinal s = Exclusion(c.Nature, kJour, kJour, c.Duree, c.Genre);
    EXPECT_EQ(TSanction::StrDuree(s), c.Attendu) << c.Duree;
  }
  core::FormatNombres().SeparateurDecimal = u'.';
  EXPECT_EQ(TSanction::StrDuree(Exclusion(temporaire, kJour, kJour, 1.5f, GD::DS_Semaine)), u"1.5 SEMAINE");
  EXPECT_EQ(TSanction::StrDuree(999), u"");
}

TEST_F(Sanctions, AKindChangesItsGenreOnlyWhileNothingTiesIt) {
  const Cardinal autreExclusion = Nature(u"Mise à pied", G::GS_Autre_Exclusion);
  const Cardinal libre = Nature(u"Exclusion de sortie", G::GS_Autre_Exclusion);
  const Cardinal autre = Nature(u"Travail", G::GS_Autre_Sanction);
  const Cardinal blame = Nature(u"Blâme", G::GS_Blame);
  const Cardinal integree = Nature(u"Avertissement", G::GS_Avertissement);
  Base->XiNatureSanction()->AjouterPreExistants(integree);
  Exclusion(autreExclusion, 0, 0, 2, GD::DS_Jour);
  Exclusion(libre, 0, 0, 0, GD::DS_Jour);
  Exclusion(autre, kJour, kJour, 3, GD::DS_Jour);
  EXPECT_FALSE(TNatureSanction::LeGenreNatureSanctionNumeroEstModifiable(autreExclusion));
  EXPECT_TRUE(TNatureSanction::LeGenreNatureSanctionNumeroEstModifiable(libre));
  EXPECT_TRUE(TNatureSanction::LeGenreNatureSanctionNumeroEstModifiable(autre));
  EXPECT_FALSE(TNatureSanction::LeGenreNatureSanctionNumeroEstModifiable(blame));
  EXPECT_FALSE(TNatureSanction::LeGenreNatureSanctionNumeroEstModifiable(integree));
  EXPECT_FALSE(TNatureSanction::LeGenreNatureSanctionNumeroEstModifiable(999));
  // A dated sanction ties the kind too.
  Exclusion(libre, kJour, 0, 0, GD::DS_Jour);
  EXPECT_FALSE(TNatureSanction::LeGenreNatureSanctionNumeroEstModifiable(libre));
  EXPECT_TRUE(TNatureSanction::SuppressionArticleImpossible(libre));
  EXPECT_TRUE(TNatureSanction::SuppressionArticleImpossible(integree));
  EXPECT_FALSE(TNatureSanction::SuppressionArticleImpossible(blame));
}

TEST_F(Sanctions, AMissingKindIsOfTheOtherExclusionGenreAndNoExclusion) {
  const Cardinal temporaire = Nature(u"Exclusion temporaire", G::GS_ExclusionTemporaire);
  const Cardinal s = Exclusion(temporaire, kJour, kJour, 1, GD::DS_Jour);
  EXPECT_TRUE(TSanction::EstUneExclusion(s));
  EXPECT_EQ(TSanction::StrNatureSanction(s), u"Exclusion temporaire");
  EXPECT_TRUE(TNatureSanction::EstDeTypeExclusion(temporaire));
  Base->XiSanction()->SetAutoriserTousReferencementsNuls(true);
  Base->XiNatureSanction()->DetruireArticle(temporaire);
  EXPECT_EQ(TNatureSanction::EstDeGenre(temporaire), G::GS_Autre_Exclusion);
  EXPECT_EQ(GenreSanctionDeNatureNumero(temporaire), G::GS_Autre_Exclusion);
  EXPECT_FALSE(TNatureSanction::EstDeTypeExclusion(temporaire));
  EXPECT_FALSE(TSanction::EstUneExclusion(s));
  EXPECT_FALSE(TSanction::EstUneExclusionTemporaire(s));
  EXPECT_EQ(TSanction::StrNatureSanction(s), u"");
}

TEST_F(Sanctions, ListsLookupsAndCountsByStudentDateAndKind) {
  const Cardinal temporaire = Nature(u"Exclusion temporaire", G::GS_ExclusionTemporaire);
  const Cardinal blame = Nature(u"Blâme", G::GS_Blame);
  const Cardinal b2 = Sanction(blame, Eleve2, [](sl::TypeSanction& s) { s.DateDemande = kJour; });
  const Cardinal t1 = Sanction(temporaire, Eleve1, [](sl::TypeSanction& s) { s.DateDemande = kJour + 0.5; });
  const Cardinal b1 = Sanction(blame, Eleve1, [](sl::TypeSanction& s) {
    s.DateDemande = kJour - 3;
    s.LettreEnvoyee = true;
    s.Commentaire = u"Retards\r\nrépétés\r\n";
  });
  EXPECT_THAT(TSanction::ListeSanctions(), ElementsAre(b1, t1, b2));
  EXPECT_THAT(TSanction::ListeSanctionsDEleve(Eleve1), ElementsAre(b1, t1));
  EXPECT_EQ(TSanction::NombreSanctionsDEleve(Eleve2), 1u);
  EXPECT_THAT(TSanction::ListeSanctionsDeGenre(G::GS_Blame), ElementsAre(b1, b2));
  EXPECT_THAT(TSanction::ListeSanctionsDeNature(temporaire), ElementsAre(t1));
  EXPECT_TRUE(TSanction::AUneLettreEnvoyee(b1));
  EXPECT_FALSE(TSanction::AUnSMSEnvoye(b1));

  sl::TypeSanction cle;
  cle.NumeroEleve = Eleve1;
  cle.DateDemande = kJour + 0.5;
  EXPECT_EQ(TSanction::GetArticleNumero(cle), t1);
  cle.DateDemande = kJour;
  EXPECT_EQ(TSanction::GetArticleNumero(cle), 0u);

  Base->XiEleve()->AccederParNumero(Eleve1);
  EXPECT_EQ(NombreSanctionsDeLEleveCourantEntreLesDates(kJour - 3, kJour + 0.5), 2u);
  EXPECT_EQ(NombreSanctionsDeLEleveCourantEntreLesDates(kJour - 2.9, kJour + 0.5), 1u);
  EXPECT_EQ(NombreSanctionsDeLEleveCourantEntreLesDates(kJour + 1, kJour), 0u);

  EXPECT_EQ(StrCommentaireDeSanctionNumero(b1, true), u"Retards répétés ");
  EXPECT_EQ(StrCommentaireDeSanctionNumero(b1, false), u"Retards\r\nrépétés\r\n");
  Base->XiSanction()->AccederParNumero(b1);
  EXPECT_EQ(StrCommentaireDeLaSanctionCourante(true), u"Retards répétés ");

  std::vector<Cardinal> vus;
  Base->XiNatureSanction()->AccederParNumero(blame);
  Base->XiSanction()->AccederParNumero(t1);
  ParcourirSanctionsDeLaNatureCourante([&] {
    vus.push_back(Base->XiSanction()->NumArticleCourant);
    return false;
  });
  EXPECT_THAT(vus, ElementsAre(b2, b1));
  EXPECT_EQ(Base->XiSanction()->NumArticleCourant, t1);
}

TEST_F(Sanctions, AKindIsFoundByItsLabelIgnoringCaseAccentsAndBlanks) {
  const Cardinal blame = Nature(u"Blâme", G::GS_Blame);
  Nature(u"Blâme écrit", G::GS_Blame);
  EXPECT_EQ(TNatureSanction::GetArticleNumero(u"  BLAME "), blame);
  EXPECT_TRUE(TNatureSanction::Existe(u"blame ecrit"));
  EXPECT_FALSE(TNatureSanction::Existe(u"Blam"));
  EXPECT_EQ(TNatureSanction::StrLibelle(blame), u"Blâme");
  EXPECT_EQ(TNatureSanction::StrLibelle(0), u"");
}

TEST_F(Sanctions, AnOldBaseGetsItsPeriodsCutToWholeDaysOncePerVersionItIsOlderThan) {
  const Cardinal temporaire = Nature(u"Exclusion temporaire", G::GS_ExclusionTemporaire);
  const Cardinal s1 = Exclusion(temporaire, kJour + 0.25, kJour + 2.75, 3, GD::DS_Jour);
  const Cardinal s2 = Exclusion(temporaire, kJour + 5.5, kJour + 5.5, 1, GD::DS_Jour);
  struct TCas {
    core::TypeVersion Version;
    size_t Passes;
  };
  const TCas cas[] = {{core::TypeVersion(9, 0, 0, 8), 2},
                      {core::TypeVersion(9, 0, 0, 9), 1},
                      {core::TypeVersion(11, 0, 0, 8), 1},
                      {core::TypeVersion(11, 0, 0, 9), 0}};
  for (const TCas& c : cas) {
    Service->Appels.clear();
    CorrigerSanctionsApresChargement(c.Version);
    std::vector<std::string> attendus;
    for (size_t p = 0; p < c.Passes; ++p)
      for (const Cardinal s : {s1, s2}) {
        attendus.push_back("ModifierDateDebut " + std::to_string(s));
        attendus.push_back("ModifierDateFin " + std::to_string(s));
      }
    EXPECT_EQ(Service->Appels, attendus) << c.Version.NoVersion << "." << c.Version.NoSousRelease;
  }
  EXPECT_EQ(Base->XiSanction()->Get(s1).DateDebut, kJour);
  EXPECT_EQ(Base->XiSanction()->Get(s1).DateFin, kJour + 2);
  EXPECT_EQ(Base->XiSanction()->Get(s2).DateFin, kJour + 5);
}

TEST_F(Sanctions, WrappersReportTheServicesAnswerAndNeverRaise) {
  const Cardinal temporaire = Nature(u"Exclusion temporaire", G::GS_ExclusionTemporaire);
  const Cardinal s = Exclusion(temporaire, kJour, kJour, 1, GD::DS_Jour);
  for (const auto& r : kReponses) {
    Service->Reponse = r.Reponse;
    Service->Appels.clear();
    EXPECT_EQ(ModifierDateDebutSanction(s, kJour - 1), r.Attendu);
    EXPECT_EQ(ModifierDateFinSanction(s, kJour + 1), r.Attendu);
    EXPECT_EQ(DepersonnaliserSanctions({s, 7}), r.Attendu);
    EXPECT_EQ(SupprimerToutesLesSanctions(), r.Attendu);
    EXPECT_THAT(Service->Appels,
                ElementsAre("ModifierDateDebut " + std::to_string(s), "ModifierDateFin " + std::to_string(s),
                            "DepersonnaliserTableau " + std::to_string(s) + ",7",
                            "SupprimerToutes " + std::to_string(static_cast<int>(
                                                     objectdb::TypeOptionOperationTableau::OOT_ContinuerSiErreur))));
  }
  Service->Reponse = TypeReponse::Nil;
  Base->XiSanction()->AccederParNumero(s);
  EXPECT_TRUE(ModifierDateFinDeLaSanctionCourante(kJour + 4));
  EXPECT_EQ(Base->XiSanction()->Get(s).DateFin, kJour + 4);
  objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
  EXPECT_FALSE(ModifierDateDebutDeLaSanctionCourante(kJour));
  EXPECT_FALSE(SupprimerToutesLesSanctions());
}

class OptionsSanctions : public Sanctions {
 protected:
  void Aujourdhui(TDateTime ADate) {
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(ADate + 0.4));
  }
  TDateTime PremiereSemaine() const { return Base->ParametresAnnee()->DateDebutPremiereSemaine(); }
};

TEST_F(OptionsSanctions, BeforeTheYearTheListsProposeItsSecondWeek) {
  Aujourdhui(PremiereSemaine() - 3);
  TypeSanctionParDefaut o;
  InitialiserSanctionParDefaut(o);
  EXPECT_EQ(o.DateDebut, PremiereSemaine() + 7);
  EXPECT_EQ(platform::JourDeLaSemaine(o.DateDebut), platform::JourDeLaSemaine(PremiereSemaine()));
  EXPECT_EQ(o.DateFin, Base->ParametresGrille()->DatePlusXJoursOuvres(o.DateDebut,
                                                                      Base->ParametresGrille()->JoursParSemaine() - 1));
  EXPECT_GT(o.DateFin, o.DateDebut);
  EXPECT_LT(o.DateFin, o.DateDebut + 7);
  // After the year's 365 days too.
  Aujourdhui(PremiereSemaine() + 365);
  InitialiserSanctionParDefaut(o);
  EXPECT_EQ(o.DateDebut, PremiereSemaine() + 7);
}

TEST_F(OptionsSanctions, DuringTheYearTheListsProposeTheWeekOfToday) {
  Aujourdhui(PremiereSemaine() + 7 * 6 + 3);
  TypeSanctionParDefaut o;
  InitialiserSanctionParDefaut(o);
  EXPECT_EQ(o.DateDebut, PremiereSemaine() + 7 * 6);
  Aujourdhui(PremiereSemaine() + 364);
  InitialiserSanctionParDefaut(o);
  EXPECT_EQ(o.DateDebut, PremiereSemaine() + 7 * 52);
}

TEST_F(OptionsSanctions, TheListsProposeTheStaffAllowedToSanctionEveryClassAndKind) {
  const auto personnel = [&](const String& ANom, bool AAutorise) {
    return Ligne(Base->XiPersonnel(), [&](model::shared::TypePersonnel& p) {
      p.Nom = ANom;
      p.AutoriseSanction = AAutorise;
    });
  };
  const Cardinal p1 = personnel(u"ZOLA", true);
  personnel(u"HUGO", false);
  const Cardinal p3 = personnel(u"ABEL", true);
  const Cardinal c1 = Classe(u"6A");
  const Cardinal c2 = Classe(u"5B");
  const Cardinal n1 = Nature(u"Blâme", G::GS_Blame);
  const Cardinal n2 = Nature(u"Avertissement", G::GS_Avertissement);
  Aujourdhui(kJour);
  TContexteSanctionParDefaut::Initialiser();
  TContexteSanctionParDefaut::Initialiser();  // released first: nothing twice
  const TypeSanctionParDefaut& o = TContexteSanctionParDefaut::Options();
  EXPECT_THAT(ValeursTableau(o.Personnels), ElementsAre(0u, p1, p3));
  EXPECT_THAT(ValeursTableau(o.Classes), ElementsAre(c1, c2));
  EXPECT_THAT(ValeursTableau(o.Natures), ElementsAre(0u, n1, n2));
  EXPECT_EQ(o.DateDebut,
            std::floor(kJour) - (platform::JourDeLaSemaine(kJour) - platform::JourDeLaSemaine(PremiereSemaine())));
  TContexteSanctionParDefaut::Liberer();
  EXPECT_THAT(ValeursTableau(o.Personnels), IsEmpty());
  EXPECT_THAT(ValeursTableau(o.Natures), IsEmpty());
  EXPECT_EQ(o.DateDebut, 0);
}

}  // namespace
}  // namespace business::people::essai::vlq_sanction_test
