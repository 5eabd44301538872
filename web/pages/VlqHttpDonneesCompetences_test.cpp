#include "web/pages/VlqHttpDonneesCompetences.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "business/people/EssaiBasePeople_test.h"
#include "core/Traduction.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/EssaiCurseurs_test.h"
#include "web/pages/EssaiSessionBase_test.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDonneesListe.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Evaluation.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveCompetence.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveSousItem.h"
#include "model/assessment/TableVlq_RelationEvaluationEleve.h"
#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"
#include "model/shared/TableQdr_SousItem.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Xml.h"

namespace web::pages::vlq_http_donnees_competences_test {
namespace {

using business::people::essai::D;
using business::people::essai::kDerniere;
using business::people::essai::kPremiere;
using business::people::essai::Ligne;
using core::TDateTime;
using model::shared::TypeEvaluationCompetence;
using E = webserver::TypeGenreEspace;
using TEC = TypeEvaluationCompetence;
using X = web::protocol::TXmlDonneesProduit;

// A class 3A of the last lower-secondary year and its students Durand and
// Martin, a mathematics pillar at level P3 with sub-items: one element, a
// competence C1 without sub-item and a competence C2 with the sub-items S1
// and S2; both students have their pillar row.
class Competences : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(D(2027, 1, 10) + 0.5));
    Racine = Doc.CreerRacine(u"R");
    const Cardinal troisieme = Ligne(Base->XiNiveau(), [](model::shared::TypeNiveau& n) {
      n.Libelle = model::assessment::LibelleNiveauParDefaut(model::assessment::TypeEnumereLibelleNiveauParDefaut::NiveauTroisieme);
    });
    Sixieme = Ligne(Base->XiNiveau(), [](model::shared::TypeNiveau& n) {
      n.Libelle = model::assessment::LibelleNiveauParDefaut(model::assessment::TypeEnumereLibelleNiveauParDefaut::NiveauSixieme);
    });
    A = Classe(u"3A");
    NiveauDeClasse(A, troisieme);
    Durand = Eleve(u"Durand", u"Lea");
    Martin = Eleve(u"Martin", u"Paul");
    Appartenance(A, Durand, kPremiere, kDerniere);
    Appartenance(A, Martin, kPremiere, kDerniere);
    P3 = Palier(u"P3", u"Palier 3", 1);
    Maths = Pilier(u"MATH", u"Mathematiques", 1);
    Ligne(Base->XiRelationPalierPilierDeCompetence(), [&](model::shared::TypeRelationPalierPilierDeCompetence& r) {
      r.NumeroPalier = P3;
      r.NumeroPilierDeCompetence = Maths;
      r.AvecSousItems = true;
    });
    ClassePilier(A, Maths, P3);
    E1 = Ligne(Base->XiElementPilierDeCompetence(), [&](model::shared::TypeElementPilierDeCompetence& e) {
      e.NumeroPilierDeCompetence = Maths;
      e.NumeroPalier = P3;
      e.Ordre = 1;
      e.Libelle = u"Pratiquer";
    });
    C1 = Competence(E1, 1, u"Calculer");
    C2 = Competence(E1, 2, u"Raisonner");
    S1 = SousItem(C2, 1, u"Deduire");
    S2 = SousItem(C2, 2, u"Conclure");
    VDurand = Validation(Durand, Maths, P3, 0);
    VMartin = Validation(Martin, Maths, P3, 0);
    Prof = Professeur(u"Bernard", true);
  }
  void TearDown() override {
    platform::InstallerHorloge(nullptr);
    InstallerFiltreElevePilier(nullptr);
    TFixtureBase::TearDown();
  }

  void NiveauDeClasse(Cardinal AClasse, Cardinal ANiveau) {
    auto c = *Base->XiClasse()->Lire(AClasse);
    c.NumeroNiveau = ANiveau;
    Base->XiClasse()->ModifierArticle(AClasse, c);
  }
  Cardinal Palier(const String& ACode, const String& ALibelle, Integer AOrdre) {
    return Ligne(Base->XiPalier(), [&](model::shared::TypePalier& p) {
      p.Code = ACode;
      p.Libelle = ALibelle;
      p.Ordre = AOrdre;
    });
  }
  Cardinal Pilier(const String& ACode, const String& ALibelle, Integer AOrdre) {
    return Ligne(Base->XiPilierDeCompetence(), [&](model::shared::TypePilierDeCompetence& p) {
      p.Code = ACode;
      p.Libelle = ALibelle;
      p.Ordre = AOrdre;
    });
  }
  void ClassePilier(Cardinal AClasse, Cardinal APilier, Cardinal APalier) {
    Ligne(Base->XiRelationClassePilierDeCompetence(), [&](model::assessment::TypeRelationClassePilierDeCompetence& r) {
      r.NumeroClasse = AClasse;
      r.NumeroPilierDeCompetence = APilier;
      r.NumeroPalier = APalier;
    });
  }
  Cardinal Competence(Cardinal AElement, Integer AOrdre, const String& ALibelle) {
    return Ligne(Base->XiCompetence(), [&](model::shared::TypeCompetence& c) {
      c.NumeroElementPilierDeCompetence = AElement;
      c.Ordre = AOrdre;
      c.Libelle = ALibelle;
      c.IdCompetence = u"C" + ALibelle;
    });
  }
  Cardinal SousItem(Cardinal ACompetence, Integer AOrdre, const String& ALibelle) {
    return Ligne(Base->XiSousItem(), [&](model::shared::TypeSousItem& s) {
      s.NumeroCompetence = ACompetence;
      s.Ordre = AOrdre;
      s.Libelle = ALibelle;
      s.IdSousItem = u"S" + ALibelle;
    });
  }
  Cardinal Validation(Cardinal AEleve, Cardinal APilier, Cardinal APalier, Cardinal AService,
                      TEC AEvaluation = TEC::TEC_NonRempli) {
    return Ligne(Base->XiRelationElevePilierDeCompetence(),
                 [&](model::assessment::TypeRelationElevePilierDeCompetence& v) {
                   v.NumeroEleve = AEleve;
                   v.NumeroPilierDeCompetence = APilier;
                   v.NumeroPalier = APalier;
                   v.NumeroService = AService;
                   v.Evaluation = AEvaluation;
                 });
  }
  void ResultatCompetence(Cardinal AEleve, Cardinal AValidation, Cardinal ACompetence, TEC AEvaluation, TDateTime ADate) {
    Ligne(Base->XiRelationEleveCompetence(), [&](model::assessment::TypeRelationEleveCompetence& r) {
      r.NumeroEleve = AEleve;
      r.NumeroCompetence = ACompetence;
      r.NumeroRelationElevePilier = AValidation;
      r.Evaluation = AEvaluation;
      r.DateEvaluation = ADate;
    });
  }
  void ResultatSousItem(Cardinal AEleve, Cardinal AValidation, Cardinal ASousItem, TEC AEvaluation, TDateTime ADate) {
    Ligne(Base->XiRelationEleveSousItem(), [&](model::assessment::TypeRelationEleveSousItem& r) {
      r.NumeroEleve = AEleve;
      r.NumeroSousItem = ASousItem;
      r.NumeroRelationElevePilier = AValidation;
      r.Evaluation = AEvaluation;
      r.Date = ADate;
    });
  }
  // A teacher whose profile gives (or not) access to the mathematics pillar.
  Cardinal Professeur(const String& ANom, bool AAccesMaths) {
    const Cardinal profil = Ligne(Base->XiAutorisationProfesseur(), [&](model::shared::TypeAutorisationProfesseur& a) {
      a.AutInternet.AutCompetence.SaisirCompetences = AAccesMaths;
      a.AutInternet.AutCompetence.SaisirPilier3 = AAccesMaths;
    });
    return Ligne(Base->XiProfesseur(), [&](model::shared::TypeProfesseur& r) {
      r.Nom = decltype(r.Nom)(ANom);
      r.NumeroAutorisation = profil;
    });
  }

  String Id(TypeLiaisonXml AGenre, Cardinal ANumero) const {
    return platform::U16(std::to_string(LiaisonXml(AGenre).NumeroEnIdent(ANumero)));
  }
  // A request holding, for each (name, genre, binding, number), one category.
  TNoeudXml Requete(std::initializer_list<std::tuple<const char16_t*, Integer, TypeLiaisonXml, Cardinal>> AElements) {
    TNoeudXml r = DocRequete.CreerRacine(u"Q");
    for (const auto& [nom, genre, liaison, numero] : AElements)
      X::CreerCategorie(r, nom, genre, LiaisonXml(liaison).NumeroEnIdent(numero));
    return r;
  }
  TNoeudXml RequetePage(Cardinal AEleve) {
    using L = TypeLiaisonXml;
    return Requete({{u"Pilier", -1, L::PilierDeCompetence, Maths},
                    {u"Palier", -1, L::Palier, P3},
                    {u"Eleve", -1, L::Eleve, AEleve},
                    {u"Professeur", -1, L::Professeur, Prof},
                    {u"Ressource", 1, L::Classe, A}});
  }
  // The item node of that genre and row among the children of ANoeud.
  static TNoeudXml Item(TNoeudXml ANoeud, Integer AGenre, const String& AIdent) {
    for (const auto& c : ANoeud.Enfants(u"Competence"))
      if (c.AttributOu(u"G", u"") == platform::U16(std::to_string(AGenre)) && c.AttributOu(u"N", u"") == AIdent) return c;
    return {};
  }
  // "Name:G" of each child.
  static std::vector<std::string> Suite(TNoeudXml ANoeud) {
    std::vector<std::string> r;
    for (const auto& c : ANoeud.Enfants()) r.push_back(platform::U8(c.Nom() + u":" + c.AttributOu(u"G", u"")));
    return r;
  }
  static bool Booleen(TNoeudXml ANoeud, core::StringView ANom) {
    bool v = false;
    EXPECT_FALSE(X::GetBoolean(v, ANoeud, ANom)) << platform::U8(String(ANom));
    return v;
  }

  // The bindings read the served base; the fixture's set-up resets the process first.
  std::optional<essai::TBaseServieEssai> Servie;
  // A call on the test's base from that space and user.
  TContexteAppel Contexte(E AEspace, Cardinal AUtilisateur = 0) const {
    return essai::ContexteEssai(*Base, AEspace, AUtilisateur);
  }

  platform::DocumentXml Doc, DocRequete;
  TNoeudXml Racine;
  Cardinal Sixieme = 0, A = 0, Durand = 0, Martin = 0, P3 = 0, Maths = 0, E1 = 0, C1 = 0, C2 = 0, S1 = 0, S2 = 0;
  Cardinal VDurand = 0, VMartin = 0, Prof = 0;
};

TEST_F(Competences, SeveralStudentsCombineIntoOneValueAndAMultipleDate) {
  ResultatCompetence(Durand, VDurand, C1, TEC::TEC_Acquis, D(2027, 3, 3));
  ResultatCompetence(Martin, VMartin, C1, TEC::TEC_Acquis, D(2027, 3, 5));
  ResultatSousItem(Durand, VDurand, S1, TEC::TEC_Acquis, D(2027, 3, 3));
  ResultatSousItem(Martin, VMartin, S1, TEC::TEC_NonAcquis, D(2027, 3, 3));
  ResultatSousItem(Durand, VDurand, S2, TEC::TEC_Acquis, D(2027, 3, 4));
  ResultatSousItem(Martin, VMartin, S2, TEC::TEC_Acquis, D(2027, 3, 4));
  TNoeudXml requete = RequetePage(0);
  const TNoeudXml selection = requete.Enfant(u"Eleve");
  X::CreerCategorie(selection, u"Eleve", -1, LiaisonXml(TypeLiaisonXml::Eleve).NumeroEnIdent(Durand));
  X::CreerCategorie(selection, u"Eleve", -1, LiaisonXml(TypeLiaisonXml::Eleve).NumeroEnIdent(Martin));
  TypeHttpParametresCompetence parametres;
  THttpDonneesCompetences::PageCompetence(Racine, requete, Contexte(E::Espace_Professeur), parametres);
  EXPECT_EQ(parametres.ListeEleves, (std::vector<Cardinal>{Durand, Martin}));
  const TNoeudXml eleve = Racine.Enfant(u"Eleve");
  ASSERT_FALSE(eleve.EstNul());
  EXPECT_EQ(eleve.AttributOu(u"N", u""), u"0");
  struct TCas {
    const char* Nom;
    Integer Genre;
    Cardinal Item;
    const char16_t* Valeur;
    bool DateMultiple;
  } cas[] = {
      {"acquired on 3 and 5 March", 25, C1, u"1", true},
      {"acquired and not acquired", 28, S1, u"8", false},
      {"both acquired on 4 March", 28, S2, u"1", false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    const TNoeudXml item = Item(eleve, c.Genre, Id(c.Genre == 25 ? TypeLiaisonXml::Competence : TypeLiaisonXml::SousItem, c.Item));
    ASSERT_FALSE(item.EstNul());
    EXPECT_EQ(item.Enfant(u"Evaluation").AttributOu(u"G", u""), c.Valeur);
    EXPECT_EQ(!item.Enfant(u"DateMultiple").EstNul(), c.DateMultiple);
    if (c.DateMultiple) EXPECT_TRUE(Booleen(item, u"DateMultiple"));
    // Only the acquisition dates are compared: the first student's shows.
    EXPECT_EQ(item.Enfant(u"Date").EstNul(), c.DateMultiple);
  }
}

TEST_F(Competences, OneStudentsItemsAreAFlatSequenceWithHisEvaluations) {
  ResultatCompetence(Durand, VDurand, C1, TEC::TEC_NonAcquis, D(2027, 3, 3));
  const Cardinal service = Ligne(Base->XiService(), [&](model::assessment::TypeService& s) {
    s.GenreService = model::assessment::TypeGenreService::GS_Matiere;
    s.NumeroProfesseur = Prof;
    s.NumeroClasse = A;
  });
  const Cardinal evaluation = Ligne(Base->XiEvaluation(), [&](model::assessment::TypeEvaluation& e) {
    e.NumeroService = service;
    e.Libelle = u"Controle";
    e.DateValidation = D(2027, 2, 1);
  });
  const Cardinal item = Ligne(Base->XiRelationEvaluationSousItem(), [&](model::assessment::TypeRelationEvaluationSousItem& r) {
    r.NumeroEvaluation = evaluation;
    r.NumeroCompetence = C1;
  });
  Ligne(Base->XiRelationEvaluationEleve(), [&](model::assessment::TypeRelationEvaluationEleve& r) {
    r.NumeroRelationEvaluationSousItem = item;
    r.NumeroEleve = Durand;
    r.Evaluation = TEC::TEC_Acquis;
    r.DateEvaluation = D(2027, 2, 1);
    r.Observation = u"Bien";
  });
  THttpDonneesCompetences::PageCompetence(Racine, RequetePage(Durand), Contexte(E::Espace_Professeur));
  EXPECT_EQ(Suite(Racine), (std::vector<std::string>{"Pilier:", "Palier:", "Eleve:", "AvecSaisie:", "AvecSaisieItems:",
                                                      "AvecSaisieCompetences:"}));
  EXPECT_EQ(Racine.Enfant(u"Palier").AttributOu(u"L", u""), u"Palier 3");
  const TNoeudXml eleve = Racine.Enfant(u"Eleve");
  EXPECT_EQ(eleve.AttributOu(u"N", u""), Id(TypeLiaisonXml::Eleve, Durand));
  EXPECT_EQ(eleve.AttributOu(u"A", u""), u"");
  // The pillar row's fields, then the element, its competences, C2's
  // sub-items and C1's evaluation, all siblings.
  EXPECT_EQ(Suite(eleve), (std::vector<std::string>{"GenreEvaluation:", "Observation:", "LanguePourBrevet:",
                                                     "Competence:24", "Competence:25", "Competence:29", "Competence:25",
                                                     "Competence:28", "Competence:28"}));
  const TNoeudXml c1 = Item(eleve, 25, Id(TypeLiaisonXml::Competence, C1));
  EXPECT_EQ(c1.Enfant(u"Evaluation").AttributOu(u"G", u""), u"2");
  EXPECT_FALSE(c1.Enfant(u"Date").EstNul());
  EXPECT_TRUE(c1.Enfant(u"Code").EstNul()) << "no code in the students block";
  const TNoeudXml ev = Item(eleve, 29, Id(TypeLiaisonXml::Evaluation, evaluation));
  ASSERT_FALSE(ev.EstNul());
  EXPECT_EQ(ev.Enfant(u"Evaluation").AttributOu(u"G", u""), u"1");
  String observation;
  X::GetString(observation, ev, u"Observation");
  EXPECT_EQ(observation, u"Bien");
  EXPECT_TRUE(Item(eleve, 25, Id(TypeLiaisonXml::Competence, C2)).Enfant(u"Evaluation").EstNul());
  const TNoeudXml pilier = Racine.Enfant(u"Pilier");
  EXPECT_FALSE(Booleen(pilier, u"PilierPourB2I"));
  EXPECT_FALSE(Booleen(pilier, u"PilierPourA2"));
  EXPECT_TRUE(Booleen(pilier, u"AvecSousItems"));
  // Not the language pillar: the teacher may enter; he may validate neither
  // items nor competences of the class without those rights.
  EXPECT_TRUE(Booleen(Racine, u"AvecSaisie"));
  EXPECT_FALSE(Booleen(Racine, u"AvecSaisieItems"));
  Racine.SupprimerEnfants();
  THttpDonneesCompetences::PageCompetence(Racine, RequetePage(Durand), Contexte(E::Espace_Parent));
  EXPECT_FALSE(Booleen(Racine, u"AvecSaisie")) << "no entry outside the teachers' space";
}

TEST_F(Competences, AStudentWhoLeftTheSchoolIsInactive) {
  auto e = *Base->XiEleve()->Lire(Martin);
  e.DateSortieEtablissement = D(2027, 1, 5);
  Base->XiEleve()->ModifierArticle(Martin, e);
  THttpDonneesCompetences::PageCompetence(Racine, RequetePage(Martin), Contexte(E::Espace_Professeur));
  EXPECT_EQ(Racine.Enfant(u"Eleve").AttributOu(u"A", u""), u"false");
  Racine.SupprimerEnfants();
  THttpDonneesCompetences::PageCompetence(Racine, RequetePage(Durand), Contexte(E::Espace_Professeur));
  EXPECT_EQ(Racine.Enfant(u"Eleve").AttributOu(u"A", u""), u"");
}

TEST_F(Competences, NoStudentInTheRequestRaisesAndPutsBackEveryCursor) {
  essai::PlacerCurseurs(*Base);
  const auto avant = essai::ReleverCurseurs(*Base);
  TNoeudXml requete = RequetePage(0);
  try {
    THttpDonneesCompetences::PageCompetence(Racine, requete, Contexte(E::Espace_Professeur));
    ADD_FAILURE() << "no exception";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "multi-selection d'eleves sans aucun eleves!");
  }
  EXPECT_TRUE(Racine.Enfants().empty());
  EXPECT_EQ(essai::ReleverCurseurs(*Base), avant);
  // A selection of unknown students names nobody either.
  X::CreerCategorie(requete.Enfant(u"Eleve"), u"Eleve", -1, 999999);
  EXPECT_THROW(THttpDonneesCompetences::PageCompetence(Racine, requete, Contexte(E::Espace_Professeur)),
               ESelectionElevesVide);
}

// A request that names no student at all (an empty or unreadable
// parameter) selects nothing: the page answers nothing and raises nothing.
TEST_F(Competences, ARequestWithoutAnyStudentAnswersNothing) {
  using L = TypeLiaisonXml;
  // Each request in its turn: a new one takes the document's root.
  for (const bool avecPilier : {false, true}) {
    const TNoeudXml requete =
        avecPilier ? Requete({{u"Pilier", -1, L::PilierDeCompetence, Maths}, {u"Palier", -1, L::Palier, P3}})
                   : Requete({});
    EXPECT_NO_THROW(THttpDonneesCompetences::PageCompetence(Racine, requete, Contexte(E::Espace_Professeur)));
    EXPECT_TRUE(Racine.Enfants().empty());
    EXPECT_NO_THROW(THttpDonneesCompetences::PageB2IParEleve(Racine, requete, Contexte(E::Espace_Professeur)));
    EXPECT_TRUE(Racine.Enfants().empty());
  }
}

TEST_F(Competences, EveryPagePutsBackTheCursors) {
  using F = void (*)(TNoeudXml, TNoeudXml, const TContexteAppel&);
  const std::pair<const char*, F> pages[] = {
      {"PageCompetence", &THttpDonneesCompetences::PageCompetence},
      {"PageB2IParEleve", &THttpDonneesCompetences::PageB2IParEleve},
      {"PageB2IParCompetence", &THttpDonneesCompetences::PageB2IParCompetence},
      {"PageCompetenceParEvaluation", &THttpDonneesCompetences::PageCompetenceParEvaluation},
      {"PageEvaluations", &THttpDonneesCompetences::PageEvaluations},
      {"ListeLVE", &THttpDonneesCompetences::ListeLVE},
      {"ListePaliers", &THttpDonneesCompetences::ListePaliers},
  };
  ResultatCompetence(Durand, VDurand, C1, TEC::TEC_Acquis, D(2027, 3, 3));
  essai::PlacerCurseurs(*Base);
  const auto avant = essai::ReleverCurseurs(*Base);
  for (const auto& page : pages) {
    SCOPED_TRACE(page.first);
    Racine.SupprimerEnfants();
    TNoeudXml requete = RequetePage(Durand);
    X::CreerCategorie(requete, u"Competence", 23, LiaisonXml(TypeLiaisonXml::PilierDeCompetence).NumeroEnIdent(Maths));
    page.second(Racine, requete, Contexte(E::Espace_Professeur));
    EXPECT_EQ(essai::ReleverCurseurs(*Base), avant);
  }
}

TEST_F(Competences, LanguageListOnlyForTheLastLowerSecondaryYear) {
  const Cardinal b6 = Classe(u"6B");
  NiveauDeClasse(b6, Sixieme);
  const Cardinal Petit = Eleve(u"Petit", u"Ana");
  Appartenance(b6, Petit, kPremiere, kDerniere);
  const auto liste = [&](Cardinal AEleve) {
    Racine.SupprimerEnfants();
    THttpDonneesCompetences::ListeLVE(Racine, Requete({{u"Eleve", -1, TypeLiaisonXml::Eleve, AEleve}}),
                                      Contexte(E::Espace_Professeur));
    return Suite(Racine);
  };
  EXPECT_EQ(liste(Petit), (std::vector<std::string>{"Message:"}));
  String message;
  X::GetString(message, Racine, u"Message");
  EXPECT_EQ(message, core::Traduire(u"VlqHttpDonneesTraductions.Message.EleveSansPilier"));
  EXPECT_TRUE(liste(Durand).empty()) << "a final-year student without language row: nothing";
}

TEST_F(Competences, LevelsListedOncePerLevelWithALabel) {
  const Cardinal francais = Pilier(u"LANGFRANC", u"Francais", 2);
  const Cardinal sansLibelle = Palier(u"P4", u"", 2);
  ClassePilier(A, francais, P3);
  ClassePilier(A, francais, sansLibelle);
  TNoeudXml requete = Requete({{u"Onglet", 45, TypeLiaisonXml::Classe, 0},
                               {u"ClasseDeLeleve", -1, TypeLiaisonXml::Classe, A},
                               {u"Ressource", 1, TypeLiaisonXml::Classe, A}});
  THttpDonneesCompetences::ListePaliers(Racine, requete, Contexte(E::Espace_Professeur));
  const auto paliers = Racine.Enfant(u"Liste").Enfants(u"Palier");
  ASSERT_EQ(paliers.size(), 1u);
  EXPECT_EQ(paliers[0].AttributOu(u"N", u""), Id(TypeLiaisonXml::Palier, P3));
  EXPECT_EQ(paliers[0].AttributOu(u"L", u""), u"Palier 3");
}

TEST_F(Competences, StudentPillarsOneNodePerPillarWithItsLevels) {
  const Cardinal p4 = Palier(u"P4", u"Palier 4", 2);
  Validation(Durand, Maths, p4, 0);
  EXPECT_TRUE(
      THttpDonneesListeDEleve::PiliersDeCompetence(Durand, Racine, Contexte(E::Espace_Parent), 45, E::Espace_Parent));
  const TNoeudXml onglet = Racine.Enfant(u"Onglet");
  EXPECT_EQ(onglet.AttributOu(u"G", u""), u"45");
  const auto piliers = onglet.Enfants(u"Pilier");
  ASSERT_EQ(piliers.size(), 1u);
  EXPECT_EQ(piliers[0].AttributOu(u"N", u""), Id(TypeLiaisonXml::PilierDeCompetence, Maths));
  EXPECT_EQ(piliers[0].AttributOu(u"L", u""), u"Mathematiques");
  std::vector<String> paliers;
  for (const auto& p : piliers[0].Enfants(u"Palier")) paliers.push_back(p.AttributOu(u"L", u""));
  EXPECT_EQ(paliers, (std::vector<String>{u"Palier 3", u"Palier 4"}));
  const Cardinal Petit = Eleve(u"Petit", u"Ana");
  Racine.SupprimerEnfants();
  EXPECT_FALSE(
      THttpDonneesListeDEleve::PiliersDeCompetence(Petit, Racine, Contexte(E::Espace_Parent), 0, E::Espace_Parent));
  EXPECT_TRUE(Racine.Enfants().empty());
}

TEST_F(Competences, CompetenceTabListsTheStudentsOnlyToATeacherWithAccess) {
  InstallerFiltreElevePilierDesRequetes();
  const Cardinal sansAcces = Professeur(u"Sans", false);
  const auto eleves = [&](Cardinal AProfesseur) {
    Racine.SupprimerEnfants();
    THttpDonneesListeDeProfesseur::Eleves(Racine,
                                          Requete({{u"Ressource", 1, TypeLiaisonXml::Classe, A},
                                                   {u"Professeur", -1, TypeLiaisonXml::Professeur, AProfesseur},
                                                   {u"Pilier", -1, TypeLiaisonXml::PilierDeCompetence, Maths},
                                                   {u"Onglet", 45, TypeLiaisonXml::Classe, 0}}),
                                          Contexte(E::Espace_Professeur, AProfesseur));
    std::vector<String> r;
    for (const auto& e : Racine.Enfant(u"Liste").Enfants(u"Eleve")) r.push_back(e.AttributOu(u"N", u""));
    return r;
  };
  for (Cardinal p : {Prof, sansAcces})
    Ligne(Base->XiService(), [&](model::assessment::TypeService& s) {
      s.GenreService = model::assessment::TypeGenreService::GS_Matiere;
      s.NumeroProfesseur = p;
      s.NumeroClasse = A;
    });
  EXPECT_EQ(eleves(Prof), (std::vector<String>{u"0", Id(TypeLiaisonXml::Eleve, Durand), Id(TypeLiaisonXml::Eleve, Martin)}));
  EXPECT_TRUE(eleves(sansAcces).empty());
  EXPECT_TRUE(eleves(0).empty()) << "a teachers' space request naming no teacher sees nobody";
}

// The chooser's list: the pillar, then its element followed by the
// sub-items, or by the competences when the level has no sub-items.
TEST_F(Competences, CompetenceListGivesThePillarItsElementsAndTheirItems) {
  const auto liste = [&] {
    Racine.SupprimerEnfants();
    THttpDonneesListeDeProfesseur::Competences(Racine,
                                               Requete({{u"Pilier", -1, TypeLiaisonXml::PilierDeCompetence, Maths},
                                                        {u"Palier", -1, TypeLiaisonXml::Palier, P3}}),
                                               Contexte(E::Espace_Professeur));
    std::vector<std::string> r;
    for (const auto& e : Racine.Enfant(u"Liste").Enfants())
      r.push_back(platform::U8(e.Nom() + u":" + e.AttributOu(u"G", u"") + u":" + e.AttributOu(u"N", u"") + u":" +
                               e.AttributOu(u"L", u"")));
    return r;
  };
  const auto id = [&](TypeLiaisonXml AGenre, Cardinal ANumero) { return platform::U8(Id(AGenre, ANumero)); };
  using L = TypeLiaisonXml;
  const std::string pilier = "Competence:23:" + id(L::PilierDeCompetence, Maths) + ":< Tous les items >";
  const std::string element = "Competence:24:" + id(L::ElementPilierDeCompetence, E1) + ":Pratiquer";
  EXPECT_EQ(liste(),
            (std::vector<std::string>{pilier, element, "Competence:28:" + id(L::SousItem, S1) + ":1.2.1 Deduire",
                                      "Competence:28:" + id(L::SousItem, S2) + ":1.2.2 Conclure"}));
  auto* relations = Base->XiRelationPalierPilierDeCompetence();
  const Cardinal n = relations->NumeroArticleDePalierEtPilierDeCompetence(P3, Maths);
  auto r = *relations->Lire(n);
  r.AvecSousItems = false;
  ASSERT_TRUE(relations->ModifierArticle_Untyped(n, &r));
  EXPECT_EQ(liste(), (std::vector<std::string>{pilier, element, "Competence:25:" + id(L::Competence, C1) + ":Calculer",
                                               "Competence:25:" + id(L::Competence, C2) + ":Raisonner"}));
  // A level the pillar has no element at: the pillar alone.
  const Cardinal p4 = Palier(u"P4", u"Palier 4", 2);
  Racine.SupprimerEnfants();
  THttpDonneesListeDeProfesseur::Competences(Racine,
                                             Requete({{u"Pilier", -1, TypeLiaisonXml::PilierDeCompetence, Maths},
                                                      {u"Palier", -1, TypeLiaisonXml::Palier, p4}}),
                                             Contexte(E::Espace_Professeur));
  EXPECT_EQ(Racine.Enfant(u"Liste").Enfants().size(), 1u);
}

TEST_F(Competences, TheSevenPagesAnswerThroughTheDispatch) {
  InscrireProducteursCompetences();
  essai::TSessionBase sessions;
  auto session = sessions.Ouvrir(E::Espace_Professeur, Prof);
  const String prof = u"<Professeur N=\"" + Id(TypeLiaisonXml::Professeur, Prof) + u"\"/>";
  const String eleve = u"<Eleve N=\"" + Id(TypeLiaisonXml::Eleve, Durand) + u"\"/>";
  const String pilier = u"<Pilier N=\"" + Id(TypeLiaisonXml::PilierDeCompetence, Maths) + u"\"/>";
  const String palier = u"<Palier N=\"" + Id(TypeLiaisonXml::Palier, P3) + u"\"/>";
  const String classe = u"<Ressource G=\"1\" N=\"" + Id(TypeLiaisonXml::Classe, A) + u"\"/>";
  struct TCas {
    const char16_t* Fonction;
    String Parametre;
    std::vector<String> Attendu;  // the answer's children
  } cas[] = {
      {u"PageCompetences", u"<P>" + prof + pilier + palier + eleve + classe + u"</P>",
       {u"Pilier", u"Palier", u"Eleve", u"AvecSaisie", u"AvecSaisieItems", u"AvecSaisieCompetences", u"Chrono"}},
      {u"PageCompetencesB2IParEleve", u"<P>" + prof + palier + eleve + classe + u"</P>",
       {u"Pilier", u"Palier", u"AvecSaisie", u"AvecSaisieItems", u"AvecSaisieCompetences", u"Chrono"}},
      {u"PageCompetencesB2IParCompetence", u"<P>" + prof + palier + classe + u"</P>",
       {u"ListeCompetences", u"Pilier", u"Palier", u"Eleve", u"Eleve", u"ListeClasses", u"Chrono"}},
      {u"PageCompetencesParEvaluation", u"<P>" + prof + palier + pilier + classe + u"</P>", {u"Chrono"}},
      {u"PageEvaluations", u"<P>" + prof + palier + classe + u"</P>",
       {u"ListeEvaluations", u"ListePiliers", u"ListeEleves", u"ListeClasses", u"Chrono"}},
      {u"PageCompetences_ListeLVE", u"<P>" + eleve + u"</P>", {u"Chrono"}},
      {u"ListePaliers", u"<P><Onglet G=\"4\"/>" + pilier + classe + u"</P>", {u"Liste", u"Chrono"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(platform::U8(String(c.Fonction)));
    EXPECT_EQ(sessions.Appeler(*session, c.Fonction, c.Parametre), c.Attendu);
  }
  web::protocol::ReinitialiserProducteursSession();
}

}  // namespace
}  // namespace web::pages::vlq_http_donnees_competences_test
