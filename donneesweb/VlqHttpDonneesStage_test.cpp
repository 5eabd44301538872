#include "donneesweb/VlqHttpDonneesStage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/assessment/ContexteCalculMoyenne.h"
#include "business/assessment/ContextePeriodeNotation.h"
#include "business/people/EssaiBasePeople_test.h"
#include "core/Traduction.h"
#include "donneesweb/EssaiCurseurs_test.h"
#include "donneesweb/EssaiTextes_test.h"
#include "donneesweb/LiaisonsXml.h"
#include "donneesweb/VlqHttpDivers.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/shared/TableQdr_ClasseHistorique.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "platform/Texte.h"

namespace donneesweb {
namespace {

using business::assessment::ConstruireNote;
using business::assessment::TContextePeriodeNotation;
using business::assessment::TypeNote;
using business::people::essai::D;
using business::people::essai::kDerniere;
using business::people::essai::kPremiere;
using business::people::essai::Ligne;
using core::Cardinal;
using core::String;
using webclient::TNoeudXml;
namespace a = model::assessment;
namespace s = model::shared;

using essai::Texte;
using essai::TexteNote;

// A student of trimester class "4B" this year (2026) with two meta-subjects, each of
// one subject; a past class "5B" of the history.
class PageSuiviPluriannuel : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Classe_ = Ligne(Base->XiClasse(), [](a::TypeClasse& c) {
      c.Nom = decltype(c.Nom)(u"4B");
      c.GenreNotation = business::assessment::TypeGenreNotation::Trimestrielle;
    });
    Passee = Ligne(Base->XiClasseHistorique(), [](s::TypeClasseHistorique& c) { c.Nom = u"5B"; });
    Eleve_ = Eleve(u"DURAND", u"Paul");
    Appartenance(Classe_, Eleve_, kPremiere, kDerniere);
    Maths = MetaMatiere(u"MATHS");
    Lettres = MetaMatiere(u"LETTRES");
  }
  void TearDown() override {
    TContextePeriodeNotation::Reinitialiser();
    business::assessment::TContexteCalculMoyenne::Reinitialiser();
    TFixtureBase::TearDown();
  }

  Cardinal MetaMatiere(const String& ALibelle) {
    return Ligne(Base->XiMetaMatiere(), [&](s::TypeMetaMatiere& m) {
      m.Libelle = decltype(m.Libelle)(ALibelle);
      m.LibelleLong = decltype(m.LibelleLong)(ALibelle + u" long");
    });
  }
  // A subject service of the class in the meta-subject, with the student's
  // grade on one assignment of October.
  Cardinal Service(Cardinal AMetaMatiere, TypeNote ANote) {
    const Cardinal matiere = Ligne(Base->XiMatiere(), [&](s::TypeMatiere& m) {
      m.Libelle = u"M" + Texte(AMetaMatiere);
      m.NumeroMetaMatiere = AMetaMatiere;
    });
    const Cardinal service = Ligne(Base->XiService(), [&](a::TypeService& r) {
      r.GenreService = a::TypeGenreService::GS_Matiere;
      r.NumeroMatiere = matiere;
      r.NumeroClasse = Classe_;
      r.IdentServicePere = r.Ident;
    });
    // Active over the trimesters of the class and the year.
    for (const auto p : {s::TypeGenrePeriodeNotation::pnTrimestre1, s::TypeGenrePeriodeNotation::pnTrimestre2,
                         s::TypeGenrePeriodeNotation::pnTrimestre3, s::TypeGenrePeriodeNotation::pnAnnuelle})
      Ligne(Base->XiRelationPeriodeNotationService(), [&](a::TypeRelationPeriodeNotationService& r) {
        r.NumeroService = service;
        r.NumeroPeriodeNotation = Base->XiPeriodeNotation()->GetPeriodeStd(p);
        r.PeriodeActive = true;
      });
    const Cardinal devoir = Ligne(Base->XiDevoir(), [&](a::TypeDevoir& d) {
      d.NumeroService = service;
      d.DateDevoir = D(2026, 10, 5);
      d.Coefficient = ConstruireNote(1, 0);
      d.Bareme = ConstruireNote(20, 0);
    });
    Ligne(Base->XiRelationDevoirService(), [&](a::TypeRelationDevoirService& r) {
      r.NumeroDevoir = devoir;
      r.NumeroService = service;
      r.NumeroPeriodeNotationPrincipale = Base->XiPeriodeNotation()->GetPeriodeStd(s::TypeGenrePeriodeNotation::pnTrimestre1);
    });
    Ligne(Base->XiNoteDEleve(), [&](a::TypeNoteDEleve& n) {
      n.NumeroDevoir = devoir;
      n.NumeroEleve = Eleve_;
      n.Note = ANote;
    });
    return service;
  }
  Cardinal Historique(Cardinal AAnnee, Cardinal AMetaMatiere, TypeNote AEleve, TypeNote AClasse,
                      bool AClasseHistorique = true, bool AEstPere = true, Cardinal AEleveHistorique = 0) {
    return Ligne(Base->XiHistorique(), [&](a::TypeHistorique& h) {
      h.EstPere = AEstPere;
      h.Annee = AAnnee;
      h.NumeroEleve = AEleveHistorique ? AEleveHistorique : Eleve_;
      h.NumeroMetaMatiere = AMetaMatiere;
      h.GenreClasseHistorique = AClasseHistorique ? a::TypeGenreClasseHistorique::CH_ClasseHistorique
                                                  : a::TypeGenreClasseHistorique::CH_Classe;
      h.NumeroClasse = AClasseHistorique ? Passee : Classe_;
      h.MoyenneEleve = AEleve;
      h.MoyenneClasse = AClasse;
    });
  }

  // AIdent: an Ident of the request instead of the student's.
  TNoeudXml Page(Cardinal AIdent = 0) {
    const TNoeudXml requete = DocRequete.CreerRacine(u"PageSuiviPluriannuel");
    if (AIdent)
      webclient::TXmlDonneesProduit::CreerCategorie(requete, u"Eleve", -1, AIdent);
    else
      TXmlDonneesEleve::CreerNoeud(requete, u"Eleve", Eleve_, -1, u"");
    const TNoeudXml racine = DocReponse.CreerRacine(u"PageSuiviPluriannuelReponse");
    THttpDonneesStage::PageSuiviPluriannuel(racine, requete, webserver::TypeGenreEspace::Espace_Parent);
    return racine;
  }
  static std::vector<String> Genres(const std::vector<TNoeudXml>& ANoeuds) {
    std::vector<String> g;
    for (const auto& n : ANoeuds) g.push_back(n.AttributOu(u"G", u"?"));
    return g;
  }
  TNoeudXml Matiere(TNoeudXml AReponse, Cardinal AMetaMatiere) const {
    for (const auto& m : AReponse.Enfants(u"Matiere"))
      if (m.AttributOu(u"N", u"") == Texte(Base->XiMetaMatiere()->NumeroEnIdent(AMetaMatiere))) return m;
    return {};
  }

  platform::DocumentXml DocRequete, DocReponse;
  Cardinal Classe_ = 0, Passee = 0, Eleve_ = 0, Maths = 0, Lettres = 0;
};

TEST_F(PageSuiviPluriannuel, WithoutAnyFatherRowOnlyTheMessageIsAnswered) {
  Service(Maths, ConstruireNote(14, 0));
  // A son alone is no follow-up.
  Historique(2025, Maths, ConstruireNote(11, 0), ConstruireNote(10, 0), true, false);
  const TNoeudXml r = Page();
  const auto enfants = r.Enfants();
  ASSERT_EQ(enfants.size(), 1u);
  EXPECT_EQ(enfants[0].Nom(), u"Message");
  EXPECT_EQ(enfants[0].Texte(), core::Traduire(u"VlqHttpDonneesTraductions.Message.PasDeSuiviPluriannuel"));
}

TEST_F(PageSuiviPluriannuel, AStudentThatDoesNotExistGetsAnEmptyAnswer) {
  Historique(2025, Maths, ConstruireNote(11, 0), ConstruireNote(10, 0));
  EXPECT_TRUE(Page(Base->XiEleve()->NumeroEnIdent(Eleve_) + 1000).Enfants().empty());
}

TEST_F(PageSuiviPluriannuel, ClassesOfEachYearThenEachMetaSubjectsPastAndCurrentAverages) {
  Service(Maths, ConstruireNote(14, 0));
  Service(Lettres, ConstruireNote(9, 50));
  Historique(2024, Maths, ConstruireNote(8, 0), ConstruireNote(9, 0), false);
  Historique(2025, Maths, ConstruireNote(12, 50), ConstruireNote(11, 25));
  Historique(2025, Lettres, ConstruireNote(13, 0), ConstruireNote(12, 0));
  // Another student's rows are not his.
  Historique(2023, Maths, ConstruireNote(5, 0), ConstruireNote(6, 0), true, true, Eleve(u"AUTRE"));

  essai::PlacerCurseurs(*Base);
  const auto curseurs = essai::ReleverCurseurs(*Base);
  const TNoeudXml r = Page();
  EXPECT_EQ(essai::ReleverCurseurs(*Base), curseurs);

  // The past years latest first, then the current one.
  const auto annees = r.Enfants(u"Annee");
  ASSERT_EQ(Genres(annees), (std::vector<String>{u"2025", u"2024", u"2026"}));
  const auto classeDe = [](TNoeudXml AAnnee) { return AAnnee.Enfant(u"Classe").AttributOu(u"N", u""); };
  EXPECT_EQ(classeDe(annees[0]), Texte(Base->XiClasseHistorique()->NumeroEnIdent(Passee)));
  EXPECT_EQ(classeDe(annees[1]), Texte(Base->XiClasse()->NumeroEnIdent(Classe_)));
  EXPECT_EQ(classeDe(annees[2]), Texte(Base->XiClasse()->NumeroEnIdent(Classe_)));
  EXPECT_EQ(annees[2].Enfant(u"Classe").AttributOu(u"L", u""), u"4B");

  const TNoeudXml maths = Matiere(r, Maths);
  ASSERT_FALSE(maths.EstNul());
  EXPECT_EQ(maths.AttributOu(u"L", u""), u"MATHS");
  const auto ans = maths.Enfants(u"Annee");
  ASSERT_EQ(Genres(ans), (std::vector<String>{u"2025", u"2024", u"2026"}));
  // On the base's scale of 20 a stored average goes as it is.
  EXPECT_EQ(ans[0].Enfant(u"MoyenneEleve").Texte(), TexteNote(ConstruireNote(12, 50)));
  EXPECT_EQ(ans[0].Enfant(u"MoyenneClasse").Texte(), TexteNote(ConstruireNote(11, 25)));
  EXPECT_EQ(ans[1].Enfant(u"MoyenneEleve").Texte(), TexteNote(ConstruireNote(8, 0)));
  EXPECT_EQ(ans[2].Enfant(u"MoyenneEleve").Texte(), TexteNote(ConstruireNote(14, 0)));
  EXPECT_EQ(ans[2].Enfant(u"MoyenneClasse").Texte(), TexteNote(ConstruireNote(14, 0)));
  const auto lettres = Matiere(r, Lettres).Enfants(u"Annee");
  ASSERT_EQ(Genres(lettres), (std::vector<String>{u"2025", u"2026"}));
  EXPECT_EQ(lettres[1].Enfant(u"MoyenneEleve").Texte(), TexteNote(ConstruireNote(9, 50)));
  EXPECT_EQ(r.Enfants(u"Matiere").size(), 2u);
}

TEST_F(PageSuiviPluriannuel, AMetaSubjectOfSeveralServicesGetsOneCurrentYearFromTheFirst) {
  Service(Maths, ConstruireNote(14, 0));
  Service(Maths, ConstruireNote(6, 0));
  Historique(2025, Lettres, ConstruireNote(13, 0), ConstruireNote(12, 0));
  const TNoeudXml r = Page();
  const auto ans = Matiere(r, Maths).Enfants(u"Annee");
  ASSERT_EQ(Genres(ans), std::vector<String>{u"2026"});
  // Over the meta-subject: both services' grades.
  EXPECT_EQ(ans[0].Enfant(u"MoyenneEleve").Texte(), TexteNote(ConstruireNote(10, 0)));
}

TEST_F(PageSuiviPluriannuel, APastYearTwiceGivesOneClassYearAndTwoAverageYears) {
  Historique(2025, Maths, ConstruireNote(12, 0), ConstruireNote(11, 0));
  Historique(2025, Maths, ConstruireNote(7, 0), ConstruireNote(10, 0), false);
  const TNoeudXml r = Page();
  const auto annees = r.Enfants(u"Annee");
  ASSERT_EQ(Genres(annees), (std::vector<String>{u"2025", u"2026"}));
  // The first row of the year gives the class.
  EXPECT_EQ(annees[0].Enfant(u"Classe").AttributOu(u"N", u""), Texte(Base->XiClasseHistorique()->NumeroEnIdent(Passee)));
  const auto ans = Matiere(r, Maths).Enfants(u"Annee");
  ASSERT_EQ(Genres(ans), (std::vector<String>{u"2025", u"2025"}));
  EXPECT_EQ(ans[0].Enfant(u"MoyenneEleve").Texte(), TexteNote(ConstruireNote(12, 0)));
  EXPECT_EQ(ans[1].Enfant(u"MoyenneEleve").Texte(), TexteNote(ConstruireNote(7, 0)));
}

TEST_F(PageSuiviPluriannuel, AStoredAverageIsBroughtToTheBasesScale) {
  business::assessment::TContexteCalculMoyenne::FixerBareme(ConstruireNote(10, 0));
  Historique(2025, Maths, ConstruireNote(12, 50), ConstruireNote(15, 0));
  const auto ans = Matiere(Page(), Maths).Enfants(u"Annee");
  ASSERT_EQ(ans.size(), 1u);
  EXPECT_EQ(ans[0].Enfant(u"MoyenneEleve").Texte(), TexteNote(ConstruireNote(6, 25)));
  EXPECT_EQ(ans[0].Enfant(u"MoyenneClasse").Texte(), TexteNote(ConstruireNote(7, 50)));
}

}  // namespace
}  // namespace donneesweb
