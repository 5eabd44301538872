#include "web/pages/VlqHttpDonneesListe.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <tuple>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/people/EssaiBasePeople_test.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/EssaiCurseurs_test.h"
#include "business/people/VlqMatiere.h"
#include "web/pages/LiaisonsXml.h"
#include "model/assessment/TableVlq_RelationGroupeClasse.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_ModeleTravailAFaire.h"
#include "objectdb/FenetreArticles.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Xml.h"

namespace web::pages::vlq_http_donnees_liste_test {
namespace {

using business::people::essai::D;
using business::people::essai::kDerniere;
using business::people::essai::kFinT1;
using business::people::essai::kFinT2;
using business::people::essai::kPremiere;
using business::people::essai::Ligne;
using core::TDateTime;
using E = webserver::TypeGenreEspace;

// A trimestrial class 6A whose student Durand moves to 6B on the day after
// the first trimester's end; Martin stays in 6A all year.
class Listes : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(D(2027, 1, 10) + 0.5));
    Racine = Doc.CreerRacine(u"R");
    Principal = Professeur(u"Bernard", true, u"bernard@ecole.test");
    A = Classe(u"6A");
    B = Ligne(Base->XiClasse(), [&](model::assessment::TypeClasse& c) {
      c.Nom = decltype(c.Nom)(u"6B");
      c.GenreNotation = model::params::TypeGenreNotation::Trimestrielle;
      c.NumeroProfPrincipal = Principal;
    });
    Durand = Eleve(u"Durand", u"Lea");
    Martin = Eleve(u"Martin", u"Paul");
    Appartenance(A, Durand, kPremiere, kFinT1);
    Appartenance(B, Durand, kFinT1 + 1, kDerniere);
    Appartenance(A, Martin, kPremiere, kDerniere);
    G1 = Ligne(Base->XiGroupe(), [](model::assessment::TypeGroupe& g) {
      g.Nom = decltype(g.Nom)(u"G1");
      g.EstExtrait = true;
      g.Visible = true;
    });
    business::people::essai::AppartenanceGroupe(*Base, G1, Durand, kPremiere, kDerniere);
    business::people::essai::AppartenanceGroupe(*Base, G1, Martin, kFinT2 + 1, kDerniere);
  }
  void TearDown() override {
    platform::InstallerHorloge(nullptr);
    TFixtureBase::TearDown();
  }
  Cardinal Professeur(const String& ANom, bool AInfosParents, const String& AEMail,
                      bool AToutLeCahier = false) {
    const Cardinal coordonnees =
        Ligne(Base->XiCoordonnees(), [&](model::shared::TypeCoordonnees& c) { c.EMail = AEMail; });
    const Cardinal profil = Ligne(Base->XiAutorisationProfesseur(), [&](model::shared::TypeAutorisationProfesseur& a) {
      a.AutInternet.AutCahierDeTexte.ToutConsulter = AToutLeCahier;
    });
    return Ligne(Base->XiProfesseur(), [&](model::shared::TypeProfesseur& r) {
      r.Nom = decltype(r.Nom)(ANom);
      r.DestinataireInfosParent = AInfosParents;
      r.NumeroCoordonnees = coordonnees;
      r.NumeroAutorisation = profil;
    });
  }
  Cardinal Matiere(const String& ALibelle) {
    return Ligne(Base->XiMatiere(), [&](model::shared::TypeMatiere& m) { m.Libelle = decltype(m.Libelle)(ALibelle); });
  }
  Cardinal Cours(Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe, std::vector<Cardinal> AProfesseurs) {
    const Cardinal c = Ligne(Base->XiCours(), [&](model::assessment::TypeCours& r) {
      r.NumeroMatiere = AMatiere;
      r.NumeroClasse = AClasse;
      r.NumeroGroupe = AGroupe;
      r.Place = static_cast<Cardinal>(Base->XiCours()->NombreArticles()) * 3;
      r.Duree = 1;
    });
    for (Cardinal p : AProfesseurs)
      Ligne(Base->XiRelationCoursRessource(), [&](model::assessment::TypeRelationCoursRessource& r) {
        r.NumeroCours = c;
        r.NumeroProfesseur = p;
      });
    return c;
  }
  Cardinal Service(Cardinal AMatiere, Cardinal AProfesseur, Cardinal AClasse, Cardinal AGroupe) {
    return Ligne(Base->XiService(), [&](model::assessment::TypeService& r) {
      r.GenreService = model::assessment::TypeGenreService::GS_Matiere;
      r.NumeroMatiere = AMatiere;
      r.NumeroProfesseur = AProfesseur;
      r.NumeroClasse = AClasse;
      r.NumeroGroupe = AGroupe;
    });
  }
  // A request root holding a category for each (name, genre, Ident).
  TNoeudXml Requete(std::initializer_list<std::tuple<const char16_t*, Integer, Cardinal>> ACategories) {
    TNoeudXml r = DocRequete.CreerRacine(u"Q");
    for (const auto& [nom, genre, ident] : ACategories) web::protocol::TXmlDonneesProduit::CreerCategorie(r, nom, genre, ident);
    return r;
  }
  Cardinal IdentDe(TypeLiaisonXml AGenre, Cardinal ANumero) const { return LiaisonXml(AGenre).NumeroEnIdent(ANumero); }
  static String N(TNoeudXml ANoeud) { return ANoeud.AttributOu(u"N", u""); }
  String Ident(TypeLiaisonXml AGenre, Cardinal ANumero) const {
    return webserver::_THttpChaine::CardinalToString(LiaisonXml(AGenre).NumeroEnIdent(ANumero));
  }
  // "Name:N:G:A" of each child element.
  static std::vector<std::string> Resume(TNoeudXml ANoeud) {
    std::vector<std::string> r;
    for (const auto& e : ANoeud.Enfants())
      r.push_back(platform::U8(e.Nom() + u":" + e.AttributOu(u"N", u"") + u":" + e.AttributOu(u"G", u"") + u":" +
                               e.AttributOu(u"A", u"")));
    return r;
  }
  std::string C(Cardinal AClasse, const char* AReste) const {
    return "Classe:" + platform::U8(Ident(TypeLiaisonXml::Classe, AClasse)) + AReste;
  }

  // A call on the fixture's base from that space.
  TContexteAppel Contexte(E AEspace = E::Espace_Commun) const { return essai::ContexteEssai(*Base, AEspace); }

  // The bindings read the served base; the fixture's set-up resets the process first.
  std::optional<essai::TBaseServieEssai> Servie;
  platform::DocumentXml Doc, DocRequete;
  TNoeudXml Racine;
  Cardinal Principal = 0, A = 0, B = 0, Durand = 0, Martin = 0, G1 = 0;
};

TEST(StrLibelleNumerote, NumbersOnlyFromTheSecondUse) {
  EXPECT_EQ(StrLibelleNumerote(u"Stage", 0), u"Stage");
  EXPECT_EQ(StrLibelleNumerote(u"Stage", 1), u"Stage");
  EXPECT_EQ(StrLibelleNumerote(u"Stage", 2), u"Stage (2)");
  EXPECT_EQ(StrLibelleNumerote(u"Stage", 12), u"Stage (12)");
}

TEST_F(Listes, ClassesByNameThenExtractedGroups) {
  const Cardinal Z = Classe(u"5A");  // created last, listed first by name
  Ligne(Base->XiGroupe(), [](model::assessment::TypeGroupe& g) {
    g.Nom = decltype(g.Nom)(u"G0");
    g.EstExtrait = false;
    g.Visible = true;
  });
  THttpDonneesListe::ClasseEtGroupes(Racine, Contexte(E::Espace_Etablissement), E::Espace_Etablissement);
  const std::string g = "Classe:" + platform::U8(Ident(TypeLiaisonXml::Groupe, G1)) + ":2:";
  EXPECT_EQ(Resume(Racine), (std::vector<std::string>{C(Z, ":1:"), C(A, ":1:"), C(B, ":1:"), g}));
  Racine.SupprimerEnfants();
  THttpDonneesListe::Classes(Racine, Contexte(E::Espace_Etablissement), E::Espace_Etablissement);
  EXPECT_EQ(Resume(Racine).size(), 3u);
}

TEST_F(Listes, StudentClassAndGroupsAreTheLastClassThenTheGroupsOfTheYear) {
  THttpDonneesListeDEleve::ClasseEtGroupes(Durand, Racine, Contexte(E::Espace_Parent), E::Espace_Parent);
  EXPECT_EQ(Resume(Racine), (std::vector<std::string>{
                                C(B, "::"), "Groupe:" + platform::U8(Ident(TypeLiaisonXml::Groupe, G1)) + "::"}));
  Racine.SupprimerEnfants();
  THttpDonneesListeDEleve::ClasseEtGroupes(9999, Racine, Contexte(E::Espace_Parent), E::Espace_Parent);
  EXPECT_TRUE(Racine.Enfants().empty());
}

TEST_F(Listes, ClassesEtElevesPutsEachStudentUnderHisLastClassAtTheDate) {
  struct TCas {
    const char* Nom;
    Integer Genre;
    TDateTime Date;
    std::map<Cardinal, std::vector<Cardinal>> Attendu;  // class -> students
  };
  const TCas cas[] = {
      {"class before the move", 1, kFinT1, {{A, {Durand, Martin}}}},
      {"class after the move", 1, kFinT1 + 1, {{A, {Martin}}}},
      {"group before Martin joins", 2, kFinT1 + 1, {{B, {Durand}}}},
      {"group after Martin joins", 2, kFinT2 + 1, {{A, {Martin}}, {B, {Durand}}}},
      {"any other kind", 3, kFinT2 + 1, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    Racine.SupprimerEnfants();
    THttpDonneesListeDeProfesseur::ClassesEtEleves(Racine, Contexte(), c.Genre == 2 ? G1 : A, c.Date, c.Genre);
    std::map<Cardinal, std::vector<Cardinal>> lu;
    for (const auto& classe : Racine.Enfants()) {
      EXPECT_EQ(classe.Nom(), u"Classe");
      EXPECT_EQ(classe.AttributOu(u"A", u""), u"false");
      Cardinal nc = 0;
      TXmlDonneesClasse::GetNumeroNoeud(nc, classe);
      EXPECT_FALSE(lu.count(nc)) << "a class written twice";
      for (const auto& e : classe.Enfants(u"Eleve")) {
        Cardinal ne = 0;
        TXmlDonneesEleve::GetNumeroNoeud(ne, e);
        lu[nc].push_back(ne);
      }
      std::sort(lu[nc].begin(), lu[nc].end());
    }
    EXPECT_EQ(lu, c.Attendu);
  }
}

TEST_F(Listes, DocumentPeriodsAreSixWithTheFirstUnlabelled) {
  ListePeriodesDocumentsJoints(Racine);
  const TNoeudXml liste = Racine.Enfant(u"ListePeriodes");
  ASSERT_FALSE(liste.EstNul());
  const auto periodes = liste.Enfants(u"Periode");
  ASSERT_EQ(periodes.size(), 6u);
  const char16_t* const cles[] = {u"EcnSelectionDocumentJointPeriode15joursAvant",
                                  u"EcnSelectionDocumentJointPeriode1moisAvant",
                                  u"EcnSelectionDocumentJointPeriode3moisAvant",
                                  u"EcnSelectionDocumentJointPeriode6moisAvant",
                                  u"EcnSelectionDocumentJointPeriodeAnneeComplete"};
  EXPECT_FALSE(periodes[0].Attribut(u"L").has_value());
  for (size_t i = 0; i < periodes.size(); ++i) {
    EXPECT_EQ(N(periodes[i]), webserver::_THttpChaine::CardinalToString(static_cast<Cardinal>(i)));
    if (i > 0) {
      EXPECT_EQ(periodes[i].AttributOu(u"L", u""), core::Traduire(cles[i - 1]));
    }
  }
}

TEST_F(Listes, DiaryCategoriesSayWhetherTheyMayBeEditedAndDeleted) {
  auto* categories = Base->XiCategorieCahierDeTexte();
  const Cardinal integree = Ligne(categories, [](auto& r) { r.Libelle = decltype(r.Libelle)(u"Cours"); });
  categories->AjouterPreExistants(integree);
  const Cardinal utilisee = Ligne(categories, [](auto& r) { r.Libelle = decltype(r.Libelle)(u"Sortie"); });
  const Cardinal libre = Ligne(categories, [](auto& r) { r.Libelle = decltype(r.Libelle)(u"Atelier"); });
  Ligne(Base->XiCahierDeTexte(), [&](model::schoollife::TypeCahierDeTexte& r) { r.NumeroCategorie = utilisee; });
  ListeCategoriesCahierDeTextes(Racine, Contexte());
  const auto lues = Racine.Enfant(u"ListeCategories").Enfants(u"Categorie");
  ASSERT_EQ(lues.size(), 3u);
  const auto booleen = [](TNoeudXml ANoeud, const char16_t* ANom) {
    bool b = false;
    EXPECT_FALSE(web::protocol::TXmlDonneesProduit::GetBoolean(b, ANoeud, ANom));
    return b;
  };
  const struct {
    Cardinal Numero;
    const char16_t* Libelle;
    bool Editable, Supprimable;
  } attendus[] = {{integree, u"Cours", false, false}, {utilisee, u"Sortie", true, false}, {libre, u"Atelier", true, true}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(N(lues[i]), webserver::_THttpChaine::CardinalToString(categories->Lire(attendus[i].Numero)->Ident));
    EXPECT_EQ(lues[i].AttributOu(u"L", u""), attendus[i].Libelle);
    EXPECT_EQ(booleen(lues[i], u"Editable"), attendus[i].Editable);
    EXPECT_EQ(booleen(lues[i], u"Supprimable"), attendus[i].Supprimable);
  }
}

TEST_F(Listes, ListsOverProvisionalTablesAnswerTheirEmptyCategory) {
  Ligne(Base->XiStage(), [](auto&) {});
  THttpDonneesListeDEleve::Stages(Racine, Racine, Contexte(E::Espace_Eleve));
  THttpDonneesListeMaitreDeStage::Stages(Racine, Racine, Contexte(E::Espace_Entreprise));
  EXPECT_EQ(Resume(Racine), (std::vector<std::string>{"Stages:::", "Stages:::"}));
  for (const auto& e : Racine.Enfants()) EXPECT_TRUE(e.Enfants().empty());
}

TEST_F(Listes, ATeachersHomeworkModelsComeAfterTheSchoolsAndNotAnotherTeachers) {
  using model::schoollife::TypeGenreTravailAFaire;
  auto* modeles = Base->XiModeleTravailAFaire();
  const auto modele = [&](Cardinal AProfesseur, const char16_t* ALibelle, TypeGenreTravailAFaire AGenre) {
    return Ligne(modeles, [&](model::schoollife::TypeModeleTravailAFaire& r) {
      r.NumeroProfesseur = AProfesseur;
      r.Libelle = decltype(r.Libelle)(ALibelle);
      r.GenreTAF = AGenre;
    });
  };
  const Cardinal autre = Professeur(u"Autre", false, u"");
  const Cardinal redaction = modele(0, u"R\u00E9daction", TypeGenreTravailAFaire::G2_AFaire);
  const Cardinal lecon = modele(0, u"Le\u00E7on du jour", TypeGenreTravailAFaire::G1_AApprendre);
  modeles->AjouterPreExistants(lecon);
  modeles->AjouterPreExistants(redaction);
  const Cardinal sien = modele(Principal, u"Fiche 2", TypeGenreTravailAFaire::G2_AFaire);
  modele(autre, u"Fiche 1", TypeGenreTravailAFaire::G1_AApprendre);

  ListeModelesTravailAFaire(Racine, Requete({{u"Professeur", -1, IdentDe(TypeLiaisonXml::Professeur, Principal)}}),
                            Contexte());
  const TNoeudXml liste = Racine.Enfant(u"ListeModeles");
  const auto ident = [&](Cardinal n) { return platform::U8(webserver::_THttpChaine::CardinalToString(modeles->NumeroEnIdent(n))); };
  EXPECT_EQ(Resume(liste), (std::vector<std::string>{"Modele:" + ident(lecon) + ":1:", "Modele:" + ident(redaction) + ":2:",
                                                     "Modele:" + ident(sien) + ":2:"}));
  const auto lus = liste.Enfants(u"Modele");
  ASSERT_EQ(lus.size(), 3u);
  EXPECT_EQ(lus[0].AttributOu(u"L", u""), u"Le\u00E7on du jour");
  EXPECT_EQ(lus[2].AttributOu(u"L", u""), u"Fiche 2");
  const bool attendus[] = {false, false, true};
  for (size_t i = 0; i < 3; ++i) {
    bool editable = !attendus[i];
    EXPECT_FALSE(web::protocol::TXmlDonneesProduit::GetBoolean(editable, lus[i], u"Editable"));
    EXPECT_EQ(editable, attendus[i]) << i;
  }

  // Without a teacher, the school's alone.
  Racine.SupprimerEnfants();
  ListeModelesTravailAFaire(Racine, Racine, Contexte());
  EXPECT_EQ(Racine.Enfant(u"ListeModeles").Enfants(u"Modele").size(), 2u);
}

TEST_F(Listes, StudentsOfAPeriodAreThoseWhoseLastClassInItsWindowIsTheClass) {
  const Cardinal Petit = Eleve(u"Petit", u"Ana");  // joins 6A for the last trimester
  Appartenance(A, Petit, kFinT2 + 1, kDerniere);
  const Cardinal Parti = Eleve(u"Roux", u"Max");  // left before today
  Appartenance(A, Parti, kPremiere, kDerniere);
  const Cardinal Futur = Eleve(u"Vidal", u"Eve");  // leaves after today
  Appartenance(A, Futur, kPremiere, kDerniere);
  const auto sortie = [&](Cardinal AEleve, TDateTime ADate) {
    auto r = *Base->XiEleve()->Lire(AEleve);
    r.DateSortieEtablissement = ADate;
    Base->XiEleve()->ModifierArticle(AEleve, r);
  };
  sortie(Parti, D(2027, 1, 5));
  sortie(Futur, D(2027, 2, 5));
  struct TCas {
    const char* Nom;
    Integer Genre;
    Cardinal Periode;  // an article number of the period table; 9 designates none
    std::map<Cardinal, Cardinal> Attendu;  // student -> last class in the window
  };
  const TCas cas[] = {
      {"first trimester", 1, 1, {{Durand, A}, {Martin, A}, {Parti, A}, {Futur, A}}},
      {"second trimester", 1, 2, {{Martin, A}, {Parti, A}, {Futur, A}}},
      {"no such period: the year", 1, 9, {{Martin, A}, {Petit, A}, {Parti, A}, {Futur, A}}},
      {"group in the first trimester", 2, 1, {{Durand, A}}},
      {"group over the year", 2, 9, {{Durand, B}, {Martin, A}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    Racine.SupprimerEnfants();
    const Cardinal periode = c.Periode == 9 ? 9999 : IdentDe(TypeLiaisonXml::PeriodeNotation, c.Periode);
    const Cardinal ressource = c.Genre == 1 ? IdentDe(TypeLiaisonXml::Classe, A) : IdentDe(TypeLiaisonXml::Groupe, G1);
    THttpDonneesListeDeProfesseur::Eleves(Racine,
                                          Requete({{u"Ressource", c.Genre, ressource}, {u"Periode", -1, periode}}),
                                          Contexte(E::Espace_Professeur));
    std::map<Cardinal, Cardinal> lu;
    for (const auto& e : Racine.Enfant(u"Liste").Enfants()) {
      EXPECT_EQ(e.Nom(), u"Eleve");
      EXPECT_EQ(e.AttributOu(u"G", u""), u"4");
      Cardinal ne = 0, nc = 0;
      TXmlDonneesEleve::GetNumeroNoeud(ne, e);
      TXmlDonneesClasse::GetNumeroNoeud(nc, e, u"Classe");
      lu[ne] = nc;
      EXPECT_EQ(e.AttributOu(u"A", u""), ne == Parti ? u"false" : u"") << ne;
    }
    EXPECT_EQ(lu, c.Attendu);
  }
}

TEST_F(Listes, CompetenceTabAddsTheMultiSelectionEntryOnlyForSeveralStudents) {
  const auto liste = [&](Integer AGenreRessource, Cardinal ARessource) {
    Racine.SupprimerEnfants();
    THttpDonneesListeDeProfesseur::Eleves(Racine,
                                          Requete({{u"Ressource", AGenreRessource, ARessource},
                                                   {u"Periode", -1, IdentDe(TypeLiaisonXml::PeriodeNotation, 1)},
                                                   {u"Professeur", -1, IdentDe(TypeLiaisonXml::Professeur, Principal)},
                                                   {u"Onglet", 45, -1}}),
                                          Contexte(E::Espace_Professeur));
    return Racine.Enfant(u"Liste").Enfants(u"Eleve");
  };
  const Cardinal classeA = IdentDe(TypeLiaisonXml::Classe, A);
  EXPECT_TRUE(liste(1, classeA).empty()) << "nobody is visible while no filter is installed";
  InstallerFiltreElevePilier([&](model::queries::TBaseXiVlq& ABase, Cardinal, Cardinal, Cardinal) {
    EXPECT_EQ(&ABase, Base.get()) << "the filter reads the call's base";
    return true;
  });
  const auto plusieurs = liste(1, classeA);
  ASSERT_EQ(plusieurs.size(), 3u);
  EXPECT_EQ(N(plusieurs[0]), u"0");
  EXPECT_EQ(plusieurs[0].AttributOu(u"L", u""), u"< " + core::Traduire(u"VlqConstSelection") + u" >");
  bool multi = false;
  EXPECT_FALSE(web::protocol::TXmlDonneesProduit::GetBoolean(multi, plusieurs[0], u"MultiSelection"));
  EXPECT_TRUE(multi);
  InstallerFiltreElevePilier(
      [&](model::queries::TBaseXiVlq&, Cardinal, Cardinal AEleve, Cardinal) { return AEleve == Martin; });
  const auto seul = liste(1, classeA);
  ASSERT_EQ(seul.size(), 1u);
  EXPECT_EQ(N(seul[0]), Ident(TypeLiaisonXml::Eleve, Martin));
  EXPECT_TRUE(seul[0].Enfant(u"MultiSelection").EstNul());
  InstallerFiltreElevePilier(nullptr);
}

TEST_F(Listes, SubjectsOfTheClassAndItsGroupsInactiveWhereTheTeacherTeachesNone) {
  const Cardinal lecteur = Professeur(u"Lecteur", false, u"", true);
  const Cardinal restreint = Professeur(u"Restreint", false, u"", false);
  const Cardinal autre = Professeur(u"Autre", false, u"", false);
  const Cardinal maths = Matiere(u"Maths"), anglais = Matiere(u"Anglais"), eps = Matiere(u"EPS"),
                 hors = Matiere(u"Hors");
  Ligne(Base->XiRelationGroupeClasse(), [&](model::assessment::TypeRelationGroupeClasse& r) {
    r.NumeroGroupe = G1;
    r.NumeroClasse = A;
  });
  Cours(eps, A, 0, {autre});
  Cours(maths, A, 0, {lecteur, restreint});
  Cours(anglais, 0, G1, {autre});
  Cours(hors, B, 0, {lecteur});
  struct TCas {
    const char* Nom;
    Cardinal Professeur;
    E Espace;
    Integer Genre;
    std::vector<std::pair<Cardinal, bool>> Attendu;  // subject, active
  };
  const TCas cas[] = {
      {"reads the whole diary", lecteur, E::Espace_Professeur, 1, {{maths, true}, {anglais, false}, {eps, false}}},
      {"own courses only", restreint, E::Espace_Professeur, 1, {{maths, true}}},
      {"inspector space", lecteur, E::Espace_Academie, 1, {{maths, true}}},
      {"group", lecteur, E::Espace_Professeur, 2, {{anglais, false}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    Racine.SupprimerEnfants();
    const Cardinal ressource = c.Genre == 1 ? IdentDe(TypeLiaisonXml::Classe, A) : IdentDe(TypeLiaisonXml::Groupe, G1);
    THttpDonneesListeDeProfesseur::MatieresDeCours(
        Racine,
        Requete({{u"Professeur", -1, IdentDe(TypeLiaisonXml::Professeur, c.Professeur)},
                 {u"Ressource", c.Genre, ressource}}),
        Contexte(c.Espace));
    std::vector<std::pair<Cardinal, bool>> lu;
    for (const auto& m : Racine.Enfant(u"ListeMatieres").Enfants(u"Matiere")) {
      Cardinal n = 0;
      TXmlDonneesMatiere::GetNumeroNoeud(n, m);
      lu.emplace_back(n, m.AttributOu(u"A", u"") != u"false");
    }
    std::vector<std::pair<Cardinal, bool>> attendu = c.Attendu;
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(lu, attendu);
  }
}

TEST_F(Listes, FooterAppraisalsAreGroupedByKind) {
  using G = model::assessment::TypeAppreciationGenerale;
  const auto appreciations = [&](std::initializer_list<G> AAffichees) {
    return Ligne(Base->XiBulletin(), [&](model::assessment::TypeBulletin& b) {
      for (G g : AAffichees) {
        b.AppreciationsGenerales[g].Affiche = true;
        b.AppreciationsGenerales[g].IntituleBulletin =
            model::assessment::TypeChaineCourte127(u"T" + webserver::_THttpChaine::CardinalToString(static_cast<Cardinal>(g)));
      }
    });
  };
  const Cardinal complet = appreciations({G::AG_Mention, G::AG_Globale, G::AG_Commentaire2, G::AG_CPE});
  Ligne(Base->XiRelationPeriodeNotationClasse(), [&](model::assessment::TypeRelationPeriodeNotationClasse& r) {
    r.NumeroClasse = B;
    r.NumeroPeriodeNotation = 2;
    r.NumeroBulletin = complet;
  });
  const auto liste = [&](Cardinal APeriode) {
    Racine.SupprimerEnfants();
    ListeAppreciationsPiedDeBulletin(Racine,
                                     Requete({{u"Ressource", 1, IdentDe(TypeLiaisonXml::Classe, B)},
                                              {u"Periode", -1, IdentDe(TypeLiaisonXml::PeriodeNotation, APeriode)}}),
                                     Contexte());
    return Racine;
  };
  EXPECT_EQ(Resume(liste(1)), (std::vector<std::string>{"Liste:::"}));
  EXPECT_TRUE(Racine.Enfant(u"Liste").Enfants().empty()) << "no bulletin for that period";
  const TNoeudXml groupes = liste(2).Enfant(u"Liste");
  EXPECT_EQ(Resume(groupes), (std::vector<std::string>{"Appreciation:1::", "Appreciation:2::", "Appreciation:3::"}));
  const auto groupesLus = groupes.Enfants();
  ASSERT_EQ(groupesLus.size(), 3u);
  EXPECT_EQ(groupesLus[0].AttributOu(u"L", u""), core::Traduire(u"EcnAffAppPiedBulletinConseil"));
  EXPECT_EQ(Resume(groupesLus[0]), (std::vector<std::string>{"Appreciation::2:", "Appreciation::7:"}));
  EXPECT_EQ(Resume(groupesLus[1]), (std::vector<std::string>{"Appreciation::4:"}));
  EXPECT_EQ(Resume(groupesLus[2]), (std::vector<std::string>{"Appreciation::6:"}));
  EXPECT_EQ(groupesLus[0].Enfants()[1].AttributOu(u"L", u""), u"T7");
}

TEST_F(Listes, MonthsAreTheCurrentOneTheYearThenEachMonthWithAnOpenDay) {
  Base->ParametresAnnee()->SetPremiereEtDerniereDate(kPremiere, D(2027, 8, 20), true);
  ASSERT_EQ(Base->ParametresAnnee()->DerniereDate(), D(2027, 8, 20));
  Ligne(Base->XiJourFerie(), [](model::assessment::TypeJourFerie& j) {
    j.DateDebut = D(2027, 7, 1);
    j.DateFin = D(2027, 7, 31) + 0.99;
  });
  ListeMois(Racine, Contexte());
  const auto mois = Racine.Enfant(u"Liste").Enfants(u"Mois");
  ASSERT_EQ(mois.size(), 2u + 11u);  // 12 months of the year, July without an open day
  const auto dates = [](TNoeudXml AMois) {
    TDateTime debut = 0, fin = 0;
    web::protocol::TXmlDonneesProduit::GetDateTime(debut, AMois, u"DateDebut", false);
    web::protocol::TXmlDonneesProduit::GetDateTime(fin, AMois, u"DateFin", false);
    return std::pair{debut, fin};
  };
  EXPECT_EQ(mois[0].AttributOu(u"G", u""), u"1");
  EXPECT_EQ(dates(mois[0]), std::pair(D(2027, 1, 1), D(2027, 1, 31)));
  EXPECT_EQ(mois[1].AttributOu(u"G", u""), u"0");
  EXPECT_EQ(dates(mois[1]), std::pair(kPremiere, D(2027, 8, 20)));
  std::vector<std::pair<TDateTime, TDateTime>> lus;
  for (size_t i = 2; i < mois.size(); ++i) {
    EXPECT_EQ(mois[i].AttributOu(u"G", u""), u"1");
    lus.push_back(dates(mois[i]));
  }
  EXPECT_EQ(lus.front(), std::pair(D(2026, 9, 1), D(2026, 9, 30)));
  EXPECT_EQ(lus[9], std::pair(D(2027, 6, 1), D(2027, 6, 30)));
  EXPECT_EQ(lus[10], std::pair(D(2027, 8, 1), D(2027, 8, 31))) << "July skipped";
  EXPECT_EQ(mois[2].AttributOu(u"L", u""), core::Traduire(u"VlqConstSeptembre") + u" 2026");
  EXPECT_EQ(mois[6].AttributOu(u"L", u""), core::Traduire(u"VlqConstJanvier") + u" 2027");
}

TEST_F(Listes, LevelsStartWithTheChoiceEntryAndSkipUnlabelledOnes) {
  const Cardinal sixieme = Ligne(Base->XiNiveau(), [](model::shared::TypeNiveau& n) { n.Libelle = u"6EME"; });
  Ligne(Base->XiNiveau(), [](model::shared::TypeNiveau& n) { n.Libelle = u""; });
  const Cardinal cinquieme = Ligne(Base->XiNiveau(), [](model::shared::TypeNiveau& n) { n.Libelle = u"5EME"; });
  ListeNiveaux(Racine, Contexte());
  const auto niveaux = Racine.Enfant(u"Liste").Enfants(u"Niveau");
  std::vector<String> lus;
  for (const auto& n : niveaux) lus.push_back(N(n));
  const auto id = [&](Cardinal ANumero) { return Ident(TypeLiaisonXml::Niveau, ANumero); };
  std::vector<String> attendus{u"0"};
  business::people::ParcourirNiveaux([&] {
    const Cardinal n = Base->XiNiveau()->NumArticleCourant;
    if (n == sixieme || n == cinquieme) attendus.push_back(id(n));
    return false;
  });
  EXPECT_EQ(attendus.size(), 3u);
  EXPECT_EQ(lus, attendus);
  EXPECT_EQ(niveaux[0].AttributOu(u"L", u""), core::Traduire(u"VlqHttpMenusChoisirNiveau"));
}

TEST_F(Listes, ParentsSeeEachTeacherOnceWithEachSubjectOnce) {
  const Cardinal maths = Matiere(u"Maths"), anglais = Matiere(u"Anglais");
  const Cardinal muet = Professeur(u"Muet", false, u"muet@ecole.test");
  const Cardinal groupe = Professeur(u"Groupe", true, u"groupe@ecole.test");
  Service(maths, Principal, B, 0);
  Cours(maths, B, 0, {Principal, muet});
  Cours(anglais, 0, G1, {groupe});
  Service(anglais, muet, B, 0);
  const Cardinal autreGroupe = business::people::essai::Groupe(*Base, u"G2");
  Service(anglais, groupe, B, autreGroupe);  // Durand is not in G2: not counted
  THttpDonneesListe::Emails(Racine, Requete({{u"Membre", -1, IdentDe(TypeLiaisonXml::Eleve, Durand)}}),
                            Contexte(E::Espace_Parent));
  const auto profs = Racine.Enfants(u"Ressource");
  ASSERT_EQ(profs.size(), 2u);
  const auto lire = [&](TNoeudXml AProf, String& AEMail, bool& APrincipal, std::vector<Cardinal>& AMatieres) {
    web::protocol::TXmlDonneesProduit::GetString(AEMail, AProf, u"EMail");
    APrincipal = false;
    web::protocol::TXmlDonneesProduit::GetBoolean(APrincipal, AProf, u"EstPrincipal");
    for (const auto& m : AProf.Enfants(u"Ressource")) {
      Cardinal n = 0;
      TXmlDonneesMatiere::GetNumeroNoeud(n, m);
      AMatieres.push_back(n);
    }
  };
  String email;
  bool principal = false;
  std::vector<Cardinal> matieres;
  EXPECT_EQ(N(profs[0]), Ident(TypeLiaisonXml::Professeur, Principal));
  lire(profs[0], email, principal, matieres);
  EXPECT_EQ(email, u"bernard@ecole.test");
  EXPECT_TRUE(principal);
  EXPECT_EQ(matieres, std::vector<Cardinal>{maths});
  matieres.clear();
  EXPECT_EQ(N(profs[1]), Ident(TypeLiaisonXml::Professeur, groupe));
  lire(profs[1], email, principal, matieres);
  EXPECT_EQ(email, u"groupe@ecole.test");
  EXPECT_TRUE(profs[1].Enfant(u"EstPrincipal").EstNul()) << "written only when true";
  EXPECT_EQ(matieres, std::vector<Cardinal>{anglais});
  Racine.SupprimerEnfants();
  THttpDonneesListe::Emails(Racine, Requete({{u"Membre", -1, IdentDe(TypeLiaisonXml::Eleve, Durand)}}),
                            Contexte(E::Espace_Eleve));
  EXPECT_TRUE(Racine.Enfants().empty());
}

TEST_F(Listes, TeachersSeeTheParentsWhoReceiveTheirInformation) {
  using business::people::essai::LienResponsable;
  const Cardinal mere = business::people::essai::Responsable(
      *Base, u"Martin", u"Anne", 0, Ligne(Base->XiCoordonnees(), [](model::shared::TypeCoordonnees& c) { c.EMail = u"anne@x.test"; }));
  const Cardinal pere = business::people::essai::Responsable(*Base, u"Martin", u"Luc");
  const Cardinal tuteur = business::people::essai::Responsable(*Base, u"Durand", u"Yves");
  LienResponsable(*Base, Martin, mere, 1, [](auto& r) { r.DestinataireInfosProfesseur = true; });
  LienResponsable(*Base, Martin, pere, 2, [](auto& r) { r.DestinataireInfosProfesseur = false; });
  LienResponsable(*Base, Durand, tuteur, 1, [](auto& r) { r.DestinataireInfosProfesseur = true; });
  THttpDonneesListe::Emails(Racine, Requete({{u"Ressource", 1, IdentDe(TypeLiaisonXml::Classe, A)}}),
                            Contexte(E::Espace_Professeur));
  const TNoeudXml liste = Racine.Enfant(u"ListeRessources");
  // Durand left 6A after the first trimester: only Martin's mother.
  ASSERT_EQ(liste.Enfants().size(), 1u);
  const TNoeudXml eleve = liste.Enfants()[0];
  EXPECT_EQ(N(eleve), Ident(TypeLiaisonXml::Eleve, Martin));
  EXPECT_EQ(Resume(eleve), (std::vector<std::string>{"Ressource:" + platform::U8(Ident(TypeLiaisonXml::Responsable, mere)) + "::",
                                                     "EMail:::"}));
  String email;
  web::protocol::TXmlDonneesProduit::GetString(email, eleve, u"EMail");
  EXPECT_EQ(email, u"anne@x.test");
}

TEST_F(Listes, CompetencesOfAMissingPillarAreAnEmptyList) {
  THttpDonneesListeDeProfesseur::Competences(Racine, Requete({{u"Pilier", -1, 4242}}), Contexte(E::Espace_Professeur));
  EXPECT_EQ(Resume(Racine), (std::vector<std::string>{"Liste:::"}));
  EXPECT_TRUE(Racine.Enfant(u"Liste").Enfants().empty());
}

TEST_F(Listes, MissingRequestElementsGiveEmptyLists) {
  const TNoeudXml vide = Requete({});
  THttpDonneesListeDeProfesseur::Eleves(Racine, vide, Contexte(E::Espace_Professeur));
  THttpDonneesListeDeProfesseur::MatieresDeCours(Racine, vide, Contexte(E::Espace_Professeur));
  THttpDonneesListeDeProfesseur::Competences(Racine, vide, Contexte(E::Espace_Professeur));
  ListeAppreciationsPiedDeBulletin(Racine, vide, Contexte());
  THttpDonneesListe::Emails(Racine, vide, Contexte(E::Espace_Professeur));
  THttpDonneesListe::Emails(Racine, vide, Contexte(E::Espace_Parent));
  EXPECT_EQ(Resume(Racine), (std::vector<std::string>{"Liste:::", "ListeMatieres:::", "Liste:::", "Liste:::",
                                                      "ListeRessources:::"}));
  for (const auto& e : Racine.Enfants()) EXPECT_TRUE(e.Enfants().empty());
}

// Each list leaves every table cursor, the current teacher and the
// calculation period where it found them.
TEST_F(Listes, EveryListLeavesCursorsTeacherAndPeriod) {
  Ligne(Base->XiNiveau(), [](model::shared::TypeNiveau& n) { n.Libelle = u"6EME"; });
  Ligne(Base->XiRelationPeriodeNotationClasse(), [&](model::assessment::TypeRelationPeriodeNotationClasse& r) {
    r.NumeroClasse = B;
    r.NumeroPeriodeNotation = 2;
    r.NumeroBulletin = Ligne(Base->XiBulletin(), [](auto&) {});
  });
  Service(Matiere(u"Maths"), Principal, B, 0);
  essai::PlacerCurseurs(*Base);
  const auto releve = [&] { return essai::ReleverCurseurs(*Base); };
  const auto avant = releve();
  business::assessment::ContexteProfesseurCourant().NumeroProfesseur = 7;
  business::assessment::TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante = 3;
  const std::pair<const char*, std::function<void()>> listes[] = {
      {"classes and groups",
       [&] { THttpDonneesListe::ClasseEtGroupes(Racine, Contexte(E::Espace_Etablissement), E::Espace_Etablissement); }},
      {"student classes",
       [&] { THttpDonneesListeDEleve::ClasseEtGroupes(Durand, Racine, Contexte(E::Espace_Parent), E::Espace_Parent); }},
      {"classes and students",
       [&] { THttpDonneesListeDeProfesseur::ClassesEtEleves(Racine, Contexte(), G1, kFinT2 + 1, 2); }},
      {"diary categories", [&] { ListeCategoriesCahierDeTextes(Racine, Contexte()); }},
      {"students",
       [&] {
         THttpDonneesListeDeProfesseur::Eleves(Racine, Requete({{u"Ressource", 1, IdentDe(TypeLiaisonXml::Classe, A)}}),
                                               Contexte(E::Espace_Professeur));
       }},
      {"subjects",
       [&] {
         THttpDonneesListeDeProfesseur::MatieresDeCours(
             Racine,
             Requete({{u"Professeur", -1, IdentDe(TypeLiaisonXml::Professeur, Principal)},
                      {u"Ressource", 1, IdentDe(TypeLiaisonXml::Classe, B)}}),
             Contexte(E::Espace_Professeur));
       }},
      {"appraisals",
       [&] {
         ListeAppreciationsPiedDeBulletin(Racine,
                                          Requete({{u"Ressource", 1, IdentDe(TypeLiaisonXml::Classe, B)},
                                                   {u"Periode", -1, IdentDe(TypeLiaisonXml::PeriodeNotation, 2)}}),
                                          Contexte());
       }},
      {"months", [&] { ListeMois(Racine, Contexte()); }},
      {"levels", [&] { ListeNiveaux(Racine, Contexte()); }},
      {"parent e-mails",
       [&] {
         THttpDonneesListe::Emails(Racine, Requete({{u"Membre", -1, IdentDe(TypeLiaisonXml::Eleve, Durand)}}),
                                   Contexte(E::Espace_Parent));
       }},
      {"teacher e-mails",
       [&] {
         THttpDonneesListe::Emails(Racine, Requete({{u"Ressource", 1, IdentDe(TypeLiaisonXml::Classe, A)}}),
                                   Contexte(E::Espace_Professeur));
       }},
  };
  for (const auto& [nom, liste] : listes) {
    SCOPED_TRACE(nom);
    liste();
    EXPECT_TRUE(releve() == avant);
    EXPECT_EQ(business::assessment::ContexteProfesseurCourant().NumeroProfesseur, 7u);
    EXPECT_EQ(business::assessment::TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante, 3u);
    Racine.SupprimerEnfants();
  }
}

}  // namespace
}  // namespace web::pages::vlq_http_donnees_liste_test
