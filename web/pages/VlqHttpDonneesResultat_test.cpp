#include "web/pages/VlqHttpDonneesResultat.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/people/EssaiBasePeople_test.h"
#include "business/people/VlqMoyenne2.h"
#include "business/people/VlqPeriodeNotation.h"
#include "core/Traduction.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/EssaiCurseurs_test.h"
#include "web/pages/EssaiTextes_test.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDivers.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_Mention.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationEleve.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "platform/Texte.h"

namespace web::pages::vlq_http_donnees_resultat_test {
namespace {

using business::assessment::ConstruireNote;
using business::assessment::TContextePeriodeNotation;
using business::assessment::TypeNote;
using business::people::essai::D;
using business::people::essai::kDerniere;
using business::people::essai::kPremiere;
using business::people::essai::Ligne;
using core::Cardinal;
using core::Integer;
using core::String;
using model::assessment::TypeAppreciationGenerale;
using web::protocol::TNoeudXml;
using X = web::protocol::TXmlDonneesProduit;
namespace a = model::assessment;

using essai::Texte;
using essai::TexteNote;

TEST(CreerMoyenneEleve, AMarkIsWrittenAsItIsOnlyWithAnnotationsAGradeAlways) {
  const struct {
    TypeNote Moyenne;
    bool AvecAnnotation;
    TypeNote Ecrite;
  } cas[] = {
      {ConstruireNote(12, 50), false, ConstruireNote(12, 50)},
      {ConstruireNote(0, 0), false, ConstruireNote(0, 0)},
      {business::assessment::NoteAbsent, true, business::assessment::NoteAbsent},
      {business::assessment::NoteAbsent, false, business::assessment::NoteSansValeur},
      {business::assessment::NoteNonRendu, false, business::assessment::NoteSansValeur},
      {business::assessment::NoteVide, false, business::assessment::NoteSansValeur},
      {business::assessment::NoteVide, true, business::assessment::NoteVide},
      {business::assessment::Marque(-8), false, business::assessment::Marque(-8)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Moyenne);
    platform::DocumentXml doc;
    const TNoeudXml n = THttpDonneesResultat::CreerMoyenneEleve(doc.CreerRacine(u"Eleve"), c.Moyenne, c.AvecAnnotation);
    EXPECT_EQ(n.Nom(), u"MoyenneEleve");
    EXPECT_EQ(n.AttributOu(u"T", u""), u"10");
    EXPECT_EQ(n.Texte(), TexteNote(c.Ecrite));
  }
}

// A trimester class with its bulletin for the second trimester (council
// slots shown but autonomy, the first comment, school life hidden), three
// students (one left before the period, one joined during it), two
// mentions, and a service of the class with one grade.
class PageAppreciationsGenerales : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
    T2 = Base->XiPeriodeNotation()->GetPeriodeStd(model::shared::TypeGenrePeriodeNotation::pnTrimestre2);
    Classe_ = Ligne(Base->XiClasse(), [](a::TypeClasse& c) {
      c.Nom = decltype(c.Nom)(u"3A");
      c.GenreNotation = business::assessment::TypeGenreNotation::Trimestrielle;
    });
    Prof = Ligne(Base->XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = decltype(p.Nom)(u"MARTIN"); });
    Bulletin = Ligne(Base->XiBulletin(), [](a::TypeBulletin& b) {
      b.Nom = decltype(b.Nom)(u"Standard");
      const std::pair<const char16_t*, bool> slots[] = {
          {u"Assiduit\u00E9", true},  {u"Autonomie", false},    {u"Appr\u00E9ciation globale", true},
          {u"Commentaire 1", true},  {u"Commentaire 2", false}, {u"Commentaire 3", true},
          {u"Vie scolaire", false},  {u"Mention", true}};
      for (int s = 0; s < 8; ++s) {
        auto& i = b.AppreciationsGenerales[static_cast<TypeAppreciationGenerale>(s)];
        i.IntituleBulletin = decltype(i.IntituleBulletin)(slots[s].first);
        i.Affiche = slots[s].second;
      }
    });
    Ligne(Base->XiRelationPeriodeNotationClasse(), [&](a::TypeRelationPeriodeNotationClasse& r) {
      r.NumeroClasse = Classe_;
      r.NumeroPeriodeNotation = T2;
      r.NumeroBulletin = Bulletin;
      r.AppCloturee = true;
    });
    Felicitations = Mention(u"F\u00E9licitations");
    Encouragements = Mention(u"Encouragements");

    Caron = Eleve(u"CARON", u"Chlo\u00E9");
    Albert = Eleve(u"ALBERT", u"Alice");
    Bernard = Eleve(u"BERNARD", u"Bruno");
    Appartenance(Classe_, Albert, kPremiere, kDerniere);
    Appartenance(Classe_, Bernard, kPremiere, D(2026, 11, 1));
    Appartenance(Classe_, Caron, D(2027, 1, 10), kDerniere);

    // One grade of 12 for Alice in the period; Chloe's is an absence.
    const Cardinal matiere = Ligne(Base->XiMatiere(), [](model::shared::TypeMatiere& m) { m.Libelle = u"Maths"; });
    const Cardinal service = Ligne(Base->XiService(), [&](a::TypeService& s) {
      s.GenreService = a::TypeGenreService::GS_Matiere;
      s.NumeroMatiere = matiere;
      s.NumeroClasse = Classe_;
      s.NumeroProfesseur = Prof;
      s.IdentServicePere = s.Ident;
    });
    Ligne(Base->XiRelationPeriodeNotationService(), [&](a::TypeRelationPeriodeNotationService& r) {
      r.NumeroService = service;
      r.NumeroPeriodeNotation = T2;
    });
    const Cardinal devoir = Ligne(Base->XiDevoir(), [&](a::TypeDevoir& d) {
      d.NumeroService = service;
      d.DateDevoir = D(2027, 2, 1);
      d.Coefficient = ConstruireNote(1, 0);
      d.Bareme = ConstruireNote(20, 0);
    });
    Ligne(Base->XiRelationDevoirService(), [&](a::TypeRelationDevoirService& r) {
      r.NumeroDevoir = devoir;
      r.NumeroService = service;
      r.NumeroPeriodeNotationPrincipale = T2;
    });
    for (const auto& cas : {std::pair{Albert, ConstruireNote(12, 0)},
                            std::pair{Caron, business::assessment::NoteAbsent}})
      Ligne(Base->XiNoteDEleve(), [&](a::TypeNoteDEleve& n) {
        n.NumeroDevoir = devoir;
        n.NumeroEleve = cas.first;
        n.Note = cas.second;
      });

    // Alice's appraisals, one of a hidden slot; Bruno's, who is not shown.
    Ponctuelle = Appreciation(Albert, 1, u"Ponctuelle");
    Appreciation(Albert, 2, u"Autonome");
    Globale = Appreciation(Albert, 3, u"Tr\u00E8s bon trimestre");
    Appreciation(Albert, 1, u"Autre classe", Classe_ + 100);
    Appreciation(Bernard, 1, u"Parti");
    Ligne(Base->XiRelationPeriodeNotationEleve(), [&](a::TypeRelationPeriodeNotationEleve& r) {
      r.NumeroEleve = Albert;
      r.NumeroPeriodeNotation = T2;
      r.NumeroMention = Encouragements;
    });
  }
  void TearDown() override {
    TContextePeriodeNotation::Reinitialiser();
    TFixtureBase::TearDown();
  }

  Cardinal Mention(const String& ALibelle) {
    return Ligne(Base->XiMention(), [&](a::TypeMention& m) { m.Libelle = decltype(m.Libelle)(ALibelle); });
  }
  Cardinal Appreciation(Cardinal AEleve, Cardinal ARang, const String& ATexte, Cardinal AClasse = 0) {
    return Ligne(Base->XiAppreciation(), [&](a::TypeAppreciation& r) {
      r.NumeroEleve = AEleve;
      r.NumeroClasse = AClasse ? AClasse : Classe_;
      r.NumeroPeriodeNotation = T2;
      r.Rang = ARang;
      r.Intitule = ATexte;
    });
  }
  TNoeudXml Page(Integer AGroupe, Integer ASlot, bool AAvecAppreciation = true, Cardinal APeriode = 0) {
    const TNoeudXml requete = DocRequete.CreerRacine(u"PageAppreciationsGenerales");
    TXmlDonneesProfesseur::CreerNoeud(requete, u"Professeur", Prof, -1, u"");
    TXmlDonneesPeriodeNotation::CreerNoeud(requete, u"Periode", APeriode ? APeriode : T2, 2, u"");
    TXmlDonneesClasse::CreerNoeud(requete, u"Classe", Classe_, -1, u"");
    if (AAvecAppreciation) X::CreerCategorie(requete, u"Appreciation", ASlot, AGroupe);
    const TNoeudXml racine = DocReponse.CreerRacine(u"PageAppreciationsGeneralesReponse");
    THttpDonneesAppreciationsGenerales::Page(
        racine, requete, essai::ContexteEssai(*Base, webserver::TypeGenreEspace::Espace_Professeur, Prof));
    return racine;
  }
  static std::vector<String> Noms(TNoeudXml ANoeud) {
    std::vector<String> n;
    for (const auto& e : ANoeud.Enfants()) n.push_back(e.Nom());
    return n;
  }
  static std::vector<String> Genres(const std::vector<TNoeudXml>& ANoeuds) {
    std::vector<String> g;
    for (const auto& n : ANoeuds) g.push_back(n.AttributOu(u"G", u"?"));
    return g;
  }
  template <class T>
  String Ident(T* ATable, Cardinal ANumero) {
    return Texte(ATable->Get(ANumero).Ident);
  }

  // The bindings read the served base; the fixture's set-up resets the process first.
  std::optional<essai::TBaseServieEssai> Servie;
  platform::DocumentXml DocRequete, DocReponse;
  Cardinal T2 = 0, Classe_ = 0, Prof = 0, Bulletin = 0, Felicitations = 0, Encouragements = 0;
  Cardinal Albert = 0, Bernard = 0, Caron = 0, Ponctuelle = 0, Globale = 0;
};

TEST_F(PageAppreciationsGenerales, TheCouncilGroupTheShownSlotsTitlesAndEachStudentsAppraisals) {
  const TNoeudXml page = Page(1, 0);
  EXPECT_EQ(Noms(page), (std::vector<String>{u"Cloture", u"Mentions", u"IntituleAppreciation", u"LibelleAppreciation",
                                             u"LibelleAppreciation", u"LibelleAppreciation", u"Eleve", u"Eleve"}));
  EXPECT_EQ(page.Enfant(u"Cloture").Texte(), u"true");
  EXPECT_EQ(page.Enfant(u"IntituleAppreciation").AttributOu(u"L", u""),
            core::Traduire(u"EcnAffAppPiedBulletinConseil"));
  // Autonomy (slot 1) is hidden: neither its title nor any student's appraisal.
  const auto libelles = page.Enfants(u"LibelleAppreciation");
  EXPECT_EQ(Genres(libelles), (std::vector<String>{u"1", u"3", u"8"}));
  EXPECT_EQ(libelles[0].AttributOu(u"L", u""), u"Assiduit\u00E9");
  EXPECT_EQ(libelles[2].AttributOu(u"L", u""), u"Mention");

  // Bruno left before the period; Chloe, who joined during it, is there; by name.
  const auto eleves = page.Enfants(u"Eleve");
  EXPECT_EQ(eleves[0].AttributOu(u"N", u""), Ident(Base->XiEleve(), Albert));
  EXPECT_EQ(eleves[0].AttributOu(u"L", u""), u"ALBERT Alice");
  EXPECT_EQ(eleves[1].AttributOu(u"N", u""), Ident(Base->XiEleve(), Caron));
  EXPECT_NE(eleves[0].AttributOu(u"P", u""), u"");

  EXPECT_EQ(Noms(eleves[0]), (std::vector<String>{u"MoyenneEleve", u"Appreciation", u"Appreciation", u"Appreciation"}));
  EXPECT_EQ(eleves[0].Enfant(u"MoyenneEleve").Texte(), TexteNote(ConstruireNote(12, 0)));
  const auto alice = eleves[0].Enfants(u"Appreciation");
  EXPECT_EQ(Genres(alice), (std::vector<String>{u"1", u"3", u"8"}));
  EXPECT_EQ(alice[0].AttributOu(u"N", u""), Ident(Base->XiAppreciation(), Ponctuelle));
  EXPECT_EQ(alice[0].AttributOu(u"L", u""), u"Ponctuelle");
  EXPECT_EQ(X::GetVariable(alice[0], u"Intitule").Texte(), u"Assiduit\u00E9");
  EXPECT_EQ(alice[1].AttributOu(u"N", u""), Ident(Base->XiAppreciation(), Globale));
  EXPECT_EQ(alice[2].AttributOu(u"N", u""), Ident(Base->XiMention(), Encouragements));
  EXPECT_EQ(alice[2].AttributOu(u"L", u""), u"Encouragements");
  EXPECT_EQ(X::GetVariable(alice[2], u"Intitule").Texte(), u"Mention");

  // Without rows: empty categories carrying the slot, so that one can be entered.
  const auto chloe = eleves[1].Enfants(u"Appreciation");
  EXPECT_EQ(Genres(chloe), (std::vector<String>{u"1", u"3", u"8"}));
  for (const auto& c : chloe) {
    EXPECT_EQ(c.AttributOu(u"N", u"none"), u"none");
    EXPECT_EQ(Noms(c), std::vector<String>{u"Intitule"});
  }
}

TEST_F(PageAppreciationsGenerales, TheMentionsStartWithNoneThenEveryMentionInTableOrder) {
  const auto mentions = Page(1, 0).Enfant(u"Mentions").Enfants();
  ASSERT_EQ(mentions.size(), 3u);
  EXPECT_EQ(mentions[0].Nom(), u"Mention");
  EXPECT_EQ(mentions[0].AttributOu(u"N", u""), u"0");
  EXPECT_EQ(mentions[0].AttributOu(u"L", u""), u"Aucune");
  EXPECT_EQ(mentions[1].AttributOu(u"N", u""), Ident(Base->XiMention(), Felicitations));
  EXPECT_EQ(mentions[1].AttributOu(u"L", u""), u"F\u00E9licitations");
  EXPECT_EQ(mentions[2].AttributOu(u"N", u""), Ident(Base->XiMention(), Encouragements));
}

TEST_F(PageAppreciationsGenerales, AnAverageThatIsAMarkIsWrittenAsTheMark) {
  Base->XiEleve()->AccederParNumero(Caron);
  TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante = T2;
  TContextePeriodeNotation::Courant().ChoixNotationCourant = business::assessment::TypeChoixNotation::ParPeriode;
  TContextePeriodeNotation::Courant().PeriodeNotationCalculCourante = business::people::PeriodeCalculCourante();
  const TypeNote marque = business::people::CalculerMoyenneGeneraleEleve(0, Classe_).Nette;
  TContextePeriodeNotation::Reinitialiser();
  ASSERT_NE(marque, business::assessment::NoteSansValeur);
  ASSERT_TRUE(static_cast<core::SmallInt>(marque) < 0);
  const auto eleves = Page(2, 0).Enfants(u"Eleve");
  ASSERT_EQ(eleves.size(), 2u);
  EXPECT_EQ(eleves[1].Enfant(u"MoyenneEleve").Texte(), TexteNote(marque));
}

TEST_F(PageAppreciationsGenerales, EachGroupOrSingleSlotGivesItsTitleAndItsShownSlots) {
  const struct {
    Integer Groupe, Slot;
    String Titre;
    std::vector<String> Libelles;  // "LibelleAppreciation" genres
    std::vector<String> Appreciations;  // a student's genres
  } cas[] = {
      {2, 0, core::Traduire(u"EcnAffAppPiedBulletinCommentaire"), {u"4", u"6"}, {u"4", u"6"}},
      {3, 0, core::Traduire(u"EcnAffAppPiedBulletinVieScolaire"), {}, {}},
      {0, 2, u"Appr\u00E9ciation globale", {}, {u"3"}},
      {0, 7, u"Mention", {}, {u"8"}},
      {0, 1, u"Autonomie", {}, {}},  // hidden
      {4, 0, u"", {}, {}},
      {0, 8, u"", {}, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Groupe << " " << c.Slot);
    const TNoeudXml page = Page(c.Groupe, c.Slot);
    EXPECT_EQ(page.Enfant(u"IntituleAppreciation").AttributOu(u"L", u""), c.Titre);
    EXPECT_EQ(Genres(page.Enfants(u"LibelleAppreciation")), c.Libelles);
    const auto eleves = page.Enfants(u"Eleve");
    ASSERT_EQ(eleves.size(), 2u);
    EXPECT_EQ(Genres(eleves[0].Enfants(u"Appreciation")), c.Appreciations);
  }
  // No "Appreciation" in the request: slot 0 alone.
  const TNoeudXml seul = Page(0, 0, false);
  EXPECT_EQ(seul.Enfant(u"IntituleAppreciation").AttributOu(u"L", u""), u"Assiduit\u00E9");
  EXPECT_EQ(Genres(seul.Enfants(u"Eleve")[0].Enfants(u"Appreciation")), std::vector<String>{u"1"});
}

// No class of the base in the request (an empty or unreadable parameter, or
// a number no class has): nothing is selected, the answer is empty.
TEST_F(PageAppreciationsGenerales, ARequestNamingNoClassAnswersNothing) {
  const auto page = [&](const std::function<void(TNoeudXml)>& ARemplir) {
    const TNoeudXml requete = DocRequete.CreerRacine(u"PageAppreciationsGenerales");
    ARemplir(requete);
    const TNoeudXml racine = DocReponse.CreerRacine(u"PageAppreciationsGeneralesReponse");
    THttpDonneesAppreciationsGenerales::Page(
        racine, requete, essai::ContexteEssai(*Base, webserver::TypeGenreEspace::Espace_Professeur, Prof));
    return racine;
  };
  EXPECT_TRUE(Noms(page([](TNoeudXml) {})).empty());
  EXPECT_TRUE(Noms(page([&](TNoeudXml r) {
                TXmlDonneesPeriodeNotation::CreerNoeud(r, u"Periode", T2, 2, u"");
                X::CreerCategorie(r, u"Classe", -1, 987654321);
              })).empty());
  EXPECT_EQ(business::assessment::GetNumeroProfesseurCourant(), 0u);
}

TEST_F(PageAppreciationsGenerales, CursorsTeacherAndPeriodComeBackAClassWithoutBulletinRaises) {
  essai::PlacerCurseurs(*Base);
  const auto curseurs = essai::ReleverCurseurs(*Base);
  const Cardinal t1 = Base->XiPeriodeNotation()->GetPeriodeStd(model::shared::TypeGenrePeriodeNotation::pnTrimestre1);
  TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante = t1;
  Page(1, 0);
  EXPECT_EQ(essai::ReleverCurseurs(*Base), curseurs);
  EXPECT_EQ(business::assessment::GetNumeroProfesseurCourant(), 0u);
  EXPECT_EQ(TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante, t1);
  // No bulletin row for the first trimester.
  EXPECT_ANY_THROW(Page(1, 0, true, t1));
  EXPECT_EQ(essai::ReleverCurseurs(*Base), curseurs);
  EXPECT_EQ(business::assessment::GetNumeroProfesseurCourant(), 0u);
  EXPECT_EQ(TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante, t1);
}

}  // namespace
}  // namespace web::pages::vlq_http_donnees_resultat_test
