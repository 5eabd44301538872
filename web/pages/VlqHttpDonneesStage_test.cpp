#include "web/pages/VlqHttpDonneesStage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "business/assessment/ContexteCalculMoyenne.h"
#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/people/EssaiBasePeople_test.h"
#include "core/Traduction.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/EssaiCurseurs_test.h"
#include "web/pages/EssaiTextes_test.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDivers.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/schoollife/TableVlq_RelationStageMaitreDeStage.h"
#include "model/schoollife/TableVlq_RelationStageProfesseur.h"
#include "model/schoollife/TableVlq_SessionDeStage.h"
#include "model/schoollife/TableVlq_Stage.h"
#include "model/schoollife/TableVlq_SuiviStage.h"
#include "model/schoollife/TableVlq_TypeDeStage.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_ClasseHistorique.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "platform/Texte.h"

namespace web::pages::vlq_http_donnees_stage_test {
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
using web::protocol::TNoeudXml;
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
    Servie.emplace(*Base);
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
      web::protocol::TXmlDonneesProduit::CreerCategorie(requete, u"Eleve", -1, AIdent);
    else
      TXmlDonneesEleve::CreerNoeud(requete, u"Eleve", Eleve_, -1, u"");
    const TNoeudXml racine = DocReponse.CreerRacine(u"PageSuiviPluriannuelReponse");
    THttpDonneesStage::PageSuiviPluriannuel(racine, requete,
                                            essai::ContexteEssai(*Base, webserver::TypeGenreEspace::Espace_Parent));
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

  // The bindings read the served base; the fixture's set-up resets the process first.
  std::optional<essai::TBaseServieEssai> Servie;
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

TEST_F(PageSuiviPluriannuel, TheYearsAveragesAreComputedOverTheYearAndTheCallersTeacherAndPeriodAreBack) {
  Service(Maths, ConstruireNote(14, 0));  // graded on 5 October, outside the caller's two days
  Historique(2025, Lettres, ConstruireNote(13, 0), ConstruireNote(12, 0));
  const Cardinal t1 = Base->XiPeriodeNotation()->GetPeriodeStd(s::TypeGenrePeriodeNotation::pnTrimestre1);
  auto& periode = TContextePeriodeNotation::Courant();
  periode.NumeroPeriodeNotationCourante = t1;
  periode.ChoixNotationCourant = business::assessment::TypeChoixNotation::ParPeriode;
  periode.PeriodeNotationCalculCourante.DateDebutNotation = kPremiere;
  periode.PeriodeNotationCalculCourante.DateFinNotation = kPremiere + 1;
  business::assessment::ChangerProfesseurCourant(7);
  const auto ans = Matiere(Page(), Maths).Enfants(u"Annee");
  ASSERT_EQ(ans.size(), 1u);
  EXPECT_EQ(ans[0].Enfant(u"MoyenneEleve").Texte(), TexteNote(ConstruireNote(14, 0)));
  EXPECT_EQ(periode.NumeroPeriodeNotationCourante, t1);
  EXPECT_EQ(periode.ChoixNotationCourant, business::assessment::TypeChoixNotation::ParPeriode);
  EXPECT_EQ(periode.PeriodeNotationCalculCourante.DateFinNotation, kPremiere + 1);
  EXPECT_EQ(business::assessment::GetNumeroProfesseurCourant(), 7u);
}

// One internship of a student in a company, with two tutors, a referent
// teacher, and two follow-up events, one of them of a deleted file object.
class PagesStage : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
    namespace sl = model::schoollife;
    Pays = Ligne(Base->XiPays(), [](s::TypePays& p) { p.Nom = u"Belgique"; });
    Entreprise = Ligne(Base->XiEntreprise(), [&](sl::TypeEntreprise& e) {
      e.RaisonSociale = u"Garage Dupont";
      e.Adresse1 = u"1 rue du Port";
      e.Ville = u"Lille";
      e.NumeroPays = Pays;
    });
    Type = Ligne(Base->XiTypeDeStage(), [](sl::TypeTypeDeStage& t) { t.Libelle = u"Stage en entreprise"; });
    Session = Ligne(Base->XiSessionDeStage(), [&](sl::TypeSessionDeStage& t) {
      t.Libelle = u"Novembre";
      t.NumeroTypeDeStage = Type;
    });
    Stagiaire = Eleve(u"MARTIN", u"Paul");
    AutreEleve = Eleve(u"DURAND", u"Luc");
    Stage = Ligne(Base->XiStage(), [&](sl::TypeStage& t) {
      t.NumeroEleve = Stagiaire;
      t.NumeroEntreprise = Entreprise;
      t.NumeroSessionDeStage = Session;
      t.DateDebut = D(2026, 11, 2);
      t.DateFin = D(2026, 11, 20);
      t.SujetDetaille = u"Mécanique";
      t.SignatureConvention = true;
    });
    for (const char16_t* nom : {u"DUPONT", u"DUVAL"}) {
      const Cardinal m = Ligne(Base->XiMaitreDeStage(), [&](sl::TypeMaitreDeStage& t) {
        t.Nom = nom;
        t.Prenoms = u"Jean";
        t.NumeroEntreprise = Entreprise;
      });
      Maitres.push_back(m);
      Ligne(Base->XiRelationStageMaitreDeStage(), [&](sl::TypeRelationStageMaitreDeStage& r) {
        r.NumeroStage = Stage;
        r.NumeroMaitreDeStage = m;
        r.Appreciation = String(u"Bien, dit ") + nom;
      });
    }
    Referent = Ligne(Base->XiProfesseur(), [](s::TypeProfesseur& p) { p.Nom = u"LEGRAND"; });
    Ligne(Base->XiRelationStageProfesseur(), [&](sl::TypeRelationStageProfesseur& r) {
      r.NumeroStage = Stage;
      r.NumeroProfesseur = Referent;
    });
    Visite = Ligne(Base->XiObjetDossier(), [](s::TypeObjetDossier& o) {
      o.Libelle = u"Visite";
      o.GenreCategorieDossier = s::TypeGenreCategorieDossier::CD_Stage;
      o.Couleur = 0x000080;  // dark red
    });
    const Cardinal perdu = Ligne(Base->XiObjetDossier(), [](s::TypeObjetDossier& o) {
      o.Libelle = u"Appel";
      o.GenreCategorieDossier = s::TypeGenreCategorieDossier::CD_Stage;
      o.Couleur = 0x000080;
    });
    Ligne(Base->XiObjetDossier(), [](s::TypeObjetDossier& o) { o.Libelle = u"Bagarre"; });
    Atelier = Ligne(Base->XiLieuDossier(), [](s::TypeLieuDossier& l) { l.Nom = u"Atelier"; });
    Ligne(Base->XiLieuDossier(), [](s::TypeLieuDossier& l) {
      l.Nom = u"Cour";
      l.GenreLieu = s::TypeGenreLieuDossier::LD_VieScolaire;
    });
    for (const Cardinal o : {Visite, perdu})
      Ligne(Base->XiSuiviStage(), [&](sl::TypeSuiviStage& v) {
        v.NumeroStage = Stage;
        v.NumeroObjetDossier = o;
        v.Date = D(2026, 11, 10);
        v.NumeroLieuDossier = Atelier;
        v.Commentaire = u"RAS";
      });
    ASSERT_TRUE(Base->XiObjetDossier()->DetruireArticle(perdu));
  }
  // The follow-up sheet asked for in that space by that user about that student.
  TNoeudXml Suivi(webserver::TypeGenreEspace AEspace, TypeLiaisonXml AUtilisateur, Cardinal ANumero, Cardinal AEleve,
                  Cardinal AStage = 0) {
    DocRequete = platform::DocumentXml();
    DocReponse = platform::DocumentXml();
    const TNoeudXml q = DocRequete.CreerRacine(u"PageAppreciationFinDeStage");
    TXmlDonneesStage::CreerNoeud(q, u"Stage", AStage ? AStage : Stage, -1, u"");
    TXmlDonneesEleve::CreerNoeud(q, u"Eleve", AEleve, -1, u"");
    if (AUtilisateur == TypeLiaisonXml::Professeur) TXmlDonneesProfesseur::CreerNoeud(q, u"Utilisateur", ANumero, -1, u"");
    if (AUtilisateur == TypeLiaisonXml::MaitreDeStage)
      TXmlDonneesMaitreDeStage::CreerNoeud(q, u"Utilisateur", ANumero, -1, u"");
    const TNoeudXml r = DocReponse.CreerRacine(u"R");
    THttpDonneesStage::PageSuivi(r, q, essai::ContexteEssai(*Base, AEspace));
    return r;
  }
  static std::vector<String> Noms(TNoeudXml ANoeud) {
    std::vector<String> r;
    for (const auto& n : ANoeud.Enfants()) r.push_back(n.Nom());
    return r;
  }
  static String Couleur(TNoeudXml ANoeud, core::StringView ANom) {
    return web::protocol::TXmlDonneesProduit::GetVariable(ANoeud, ANom).Texte();
  }
  // A teacher with a rights profile whose web right to follow internships is AAutorise.
  Cardinal ProfesseurAvecProfil(bool AAutorise) {
    const Cardinal profil = Ligne(Base->XiAutorisationProfesseur(), [&](s::TypeAutorisationProfesseur& a) {
      a.Libelle = AAutorise ? u"Suivi" : u"Sans suivi";
      a.AutInternet.AutStage.SaisieSuivi = AAutorise;
      a.AutModeEnseignant.AutStage.SaisieSuivi = !AAutorise;  // the desktop right does not count
    });
    return Ligne(Base->XiProfesseur(), [&](s::TypeProfesseur& p) {
      p.Nom = AAutorise ? u"AVEC" : u"SANS";
      p.NumeroAutorisation = profil;
    });
  }

  // The bindings read the served base; the fixture's set-up resets the process first.
  std::optional<essai::TBaseServieEssai> Servie;
  platform::DocumentXml DocRequete, DocReponse;
  Cardinal Pays = 0, Entreprise = 0, Type = 0, Session = 0, Stagiaire = 0, AutreEleve = 0, Stage = 0, Referent = 0, Visite = 0, Atelier = 0;
  std::vector<Cardinal> Maitres;
};

TEST_F(PagesStage, ATeachersSheetHoldsEverythingInOrderWithTheCompanysAddress) {
  using E = webserver::TypeGenreEspace;
  const TNoeudXml r = Suivi(E::Espace_Professeur, TypeLiaisonXml::Professeur, Referent, Stagiaire);
  const TNoeudXml stage = r.Enfant(u"Stage");
  ASSERT_FALSE(stage.EstNul());
  EXPECT_EQ(Noms(stage), (std::vector<String>{u"DateDebut", u"DateFin", u"SujetDetaille", u"ConventionSignee",
                                              u"Entreprise", u"AvecSuivi", u"AvecEdition", u"MaitreDeStage",
                                              u"MaitreDeStage", u"TypeDeStage", u"Professeur", u"SuiviStage",
                                              u"SuiviStage"}));
  EXPECT_EQ(stage.Enfant(u"SujetDetaille").Texte(), u"Mécanique");
  EXPECT_EQ(stage.Enfant(u"AvecEdition").Texte(), u"true") << "a referent edits";
  Cardinal type = 0;
  TXmlDonneesTypeDeStage::GetNumeroNoeud(type, stage.Enfant(u"TypeDeStage"));
  EXPECT_EQ(type, Type);
  const TNoeudXml entreprise = stage.Enfant(u"Entreprise");
  EXPECT_EQ(entreprise.Enfant(u"Adresse1").Texte(), u"1 rue du Port");
  EXPECT_EQ(entreprise.Enfant(u"Pays").Texte(), u"Belgique");
  const auto maitres = stage.Enfants(u"MaitreDeStage");
  EXPECT_EQ(maitres[0].Enfant(u"Appreciation").Texte(), u"Bien, dit DUPONT");
  EXPECT_EQ(Noms(maitres[1]), (std::vector<String>{u"Appreciation", u"TelFixe", u"TelPortable", u"Fax", u"Email"}));
  // The live event in its colour with white text, the deleted one white with black text.
  const auto suivis = stage.Enfants(u"SuiviStage");
  EXPECT_EQ(Noms(suivis[0]), (std::vector<String>{u"Date", u"Commentaire", u"Evenement", u"Lieu"}));
  EXPECT_EQ(Couleur(suivis[0].Enfant(u"Evenement"), u"Couleur"), u"#800000");
  EXPECT_EQ(Couleur(suivis[0].Enfant(u"Evenement"), u"CouleurText"), u"#FFFFFF");
  EXPECT_EQ(Couleur(suivis[1].Enfant(u"Evenement"), u"Couleur"), u"#FFFFFF");
  EXPECT_EQ(Couleur(suivis[1].Enfant(u"Evenement"), u"CouleurText"), u"#000000");
}

TEST_F(PagesStage, AnInternshipOfAnotherStudentGetsNothing) {
  using E = webserver::TypeGenreEspace;
  EXPECT_TRUE(Noms(Suivi(E::Espace_Parent, TypeLiaisonXml::Responsable, 0, AutreEleve)).empty());
  EXPECT_TRUE(Noms(Suivi(E::Espace_Parent, TypeLiaisonXml::Responsable, 0, 0)).empty());
  // Another student's internship asked for under this student's name.
  const Cardinal sien = Ligne(Base->XiStage(), [&](model::schoollife::TypeStage& t) {
    t.NumeroEleve = AutreEleve;
    t.NumeroEntreprise = Entreprise;
  });
  EXPECT_TRUE(Noms(Suivi(E::Espace_Parent, TypeLiaisonXml::Responsable, 0, Stagiaire, sien)).empty());
  EXPECT_FALSE(Noms(Suivi(E::Espace_Parent, TypeLiaisonXml::Responsable, 0, AutreEleve, sien)).empty());
}

TEST_F(PagesStage, EditingFollowsTheSpaceTheReferentAndTheProfilesWebRight) {
  using E = webserver::TypeGenreEspace;
  const Cardinal sansProfil = Ligne(Base->XiProfesseur(), [](s::TypeProfesseur& p) { p.Nom = u"SEUL"; });
  const Cardinal autorise = ProfesseurAvecProfil(true), refuse = ProfesseurAvecProfil(false);
  struct Cas {
    E Espace;
    TypeLiaisonXml Liaison;
    Cardinal Utilisateur;
    const char16_t *Edition, *Suivi;
  };
  const Cas cas[] = {{E::Espace_Professeur, TypeLiaisonXml::Professeur, Referent, u"true", u"true"},
                     {E::Espace_Professeur, TypeLiaisonXml::Professeur, sansProfil, u"false", u"true"},
                     {E::Espace_Professeur, TypeLiaisonXml::Professeur, autorise, u"true", u"true"},
                     {E::Espace_Professeur, TypeLiaisonXml::Professeur, refuse, u"false", u"true"},
                     {E::Espace_Parent, TypeLiaisonXml::Responsable, 0, u"false", u"true"},
                     {E::Espace_Eleve, TypeLiaisonXml::Eleve, 0, u"false", u"false"},
                     {E::Espace_Entreprise, TypeLiaisonXml::MaitreDeStage, Maitres[1], u"true", u"true"}};
  for (const Cas& c : cas) {
    const TNoeudXml stage = Suivi(c.Espace, c.Liaison, c.Utilisateur, Stagiaire).Enfant(u"Stage");
    EXPECT_EQ(stage.Enfant(u"AvecEdition").Texte(), c.Edition) << static_cast<int>(c.Espace) << " " << c.Utilisateur;
    EXPECT_EQ(stage.Enfant(u"AvecSuivi").Texte(), c.Suivi) << static_cast<int>(c.Espace);
  }
}

TEST_F(PagesStage, TheCompanySpaceShowsOnlyTheConnectedTutorAndNoAddress) {
  const TNoeudXml stage =
      Suivi(webserver::TypeGenreEspace::Espace_Entreprise, TypeLiaisonXml::MaitreDeStage, Maitres[1], Stagiaire)
          .Enfant(u"Stage");
  const auto maitres = stage.Enfants(u"MaitreDeStage");
  ASSERT_EQ(maitres.size(), 1u);
  Cardinal n = 0;
  TXmlDonneesMaitreDeStage::GetNumeroNoeud(n, maitres[0]);
  EXPECT_EQ(n, Maitres[1]);
  EXPECT_EQ(Noms(maitres[0]), std::vector<String>{u"Appreciation"});
  EXPECT_TRUE(Noms(stage.Enfant(u"Entreprise")).empty());
}

TEST_F(PagesStage, ACompanyOfUnknownCountryHasNoCountry) {
  auto e = Base->XiEntreprise()->Get(Entreprise);
  e.NumeroPays = 0;
  Base->XiEntreprise()->ModifierArticle(Entreprise, e);
  const TNoeudXml entreprise =
      Suivi(webserver::TypeGenreEspace::Espace_Professeur, TypeLiaisonXml::Professeur, Referent, Stagiaire)
          .Enfant(u"Stage")
          .Enfant(u"Entreprise");
  EXPECT_EQ(entreprise.Enfant(u"Ville").Texte(), u"Lille");
  EXPECT_TRUE(entreprise.Enfant(u"Pays").EstNul());
}

TEST_F(PagesStage, TheGeneralPageListsTheStudentsInternshipsTheInternshipEventsAndPlaces) {
  const TNoeudXml q = DocRequete.CreerRacine(u"PageStage.General");
  TXmlDonneesEleve::CreerNoeud(q, u"Eleve", Stagiaire, -1, u"");
  const TNoeudXml r = DocReponse.CreerRacine(u"R");
  THttpDonneesStage::PageGeneral(r, q, essai::ContexteEssai(*Base, webserver::TypeGenreEspace::Espace_Parent));
  EXPECT_EQ(Noms(r), (std::vector<String>{u"Stages", u"Evenements", u"Lieux"}));
  EXPECT_EQ(r.Enfant(u"Stages").Enfants(u"Stage").size(), 1u);
  const auto evenements = r.Enfant(u"Evenements").Enfants(u"Evenement");
  ASSERT_EQ(evenements.size(), 1u) << "only the live internship kind";
  Cardinal n = 0;
  TXmlDonneesObjetDossier::GetNumeroNoeud(n, evenements[0]);
  EXPECT_EQ(n, Visite);
  EXPECT_EQ(Couleur(evenements[0], u"CouleurText"), u"#FFFFFF");
  const auto lieux = r.Enfant(u"Lieux").Enfants(u"Lieu");
  ASSERT_EQ(lieux.size(), 1u);
  TXmlDonneesLieuDossier::GetNumeroNoeud(n, lieux[0]);
  EXPECT_EQ(n, Atelier);
}

}  // namespace
}  // namespace web::pages::vlq_http_donnees_stage_test
