#include "web/pages/VlqHttpDonneesListeProfesseur.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/people/EssaiBasePeople_test.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/EssaiCurseurs_test.h"
#include "web/pages/LiaisonsXml.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "model/assessment/TableVlq_RelationInspecteurDiscipline.h"
#include "model/assessment/TableVlq_RelationMetaMatiereEleve.h"
#include "model/schoollife/TableVlq_RelationSessionDeStageClasse.h"
#include "model/schoollife/TableVlq_SessionDeStage.h"
#include "model/schoollife/TableVlq_TypeDeStage.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"

namespace web::pages::vlq_http_donnees_liste_professeur_test {
namespace {

using business::people::essai::kDerniere;
using business::people::essai::kPremiere;
using business::people::essai::Ligne;
using model::params::TypeGenreNotation;
using model::shared::TypeGenreOngletInternet;
using O = TypeGenreOngletInternet;
namespace P = THttpDonneesListeDeProfesseur;

constexpr Integer G(O AOnglet) { return static_cast<Integer>(AOnglet); }

// A teacher of two classes (a 3EME one and a 4EME one he is principal of)
// and of one group reached through two services; his profile gives no
// access to every bulletin.
class OngletsProfesseur : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
    Racine = Doc.CreerRacine(u"R");
    Troisieme = Ligne(Base->XiNiveau(), [](auto& n) { n.Libelle = u"3EME"; });
    Quatrieme = Ligne(Base->XiNiveau(), [](auto& n) { n.Libelle = u"4EME"; });
    Prof = Professeur(u"Martin");
    SansClasse = Professeur(u"Petit");
    A = ClasseDe(u"3A", Troisieme, 0);
    B = ClasseDe(u"4B", Quatrieme, Prof);
    Groupe = Ligne(Base->XiGroupe(), [](auto& g) {
      g.Nom = decltype(g.Nom)(u"Latin");
      g.GenreNotation = TypeGenreNotation::Trimestrielle;
    });
    Maths = Ligne(Base->XiMatiere(), [](auto& m) { m.Libelle = u"Maths"; });
    Latin = Ligne(Base->XiMatiere(), [](auto& m) { m.Libelle = u"Latin"; });
    ServiceA = Service(Prof, A, 0, Maths);
    Service(Prof, B, 0, Maths);
    ServiceGroupe = Service(Prof, 0, Groupe, Latin);
    Service(Prof, 0, Groupe, Maths);
  }
  Cardinal Professeur(const String& ANom, Cardinal AProfil = 0, Cardinal ADiscipline = 0) {
    return Ligne(Base->XiProfesseur(), [&](auto& p) {
      p.Nom = decltype(p.Nom)(ANom);
      p.NumeroAutorisation = AProfil;
      p.NumeroDiscipline = ADiscipline;
    });
  }
  Cardinal ClasseDe(const String& ANom, Cardinal ANiveau, Cardinal APrincipal) {
    return Ligne(Base->XiClasse(), [&](auto& c) {
      c.Nom = decltype(c.Nom)(ANom);
      c.NumeroNiveau = ANiveau;
      c.NumeroProfPrincipal = APrincipal;
      c.GenreNotation = TypeGenreNotation::Trimestrielle;
    });
  }
  Cardinal Service(Cardinal AProf, Cardinal AClasse, Cardinal AGroupe, Cardinal AMatiere) {
    return Ligne(Base->XiService(), [&](auto& s) {
      s.GenreService = model::assessment::TypeGenreService::GS_Matiere;
      s.NumeroProfesseur = AProf;
      s.NumeroClasse = AClasse;
      s.NumeroGroupe = AGroupe;
      s.NumeroMatiere = AMatiere;
    });
  }
  Cardinal Profil(const std::function<void(model::shared::TypeAutorisationModeEnseignant&)>& AF) {
    return Ligne(Base->XiAutorisationProfesseur(), [&](auto& a) { AF(a.AutInternet); });
  }
  void ChangerProfil(Cardinal AProf, Cardinal AProfil) {
    auto r = *Base->XiProfesseur()->Lire(AProf);
    r.NumeroAutorisation = AProfil;
    ASSERT_TRUE(Base->XiProfesseur()->ModifierArticle_Untyped(AProf, &r));
  }
  // ("G", article number) of the "Classe" children.
  static std::vector<std::pair<String, Cardinal>> ClassesDe(TNoeudXml ANoeud) {
    std::vector<std::pair<String, Cardinal>> r;
    for (auto n : ANoeud.Enfants(u"Classe")) {
      const String g = n.AttributOu(u"G", u"");
      Cardinal k = 0;
      if (g == u"1") TXmlDonneesClasse::GetNumeroNoeud(k, n);
      else TXmlDonneesGroupe::GetNumeroNoeud(k, n);
      r.emplace_back(g, k);
    }
    return r;
  }
  static String Genre(O AOnglet) {
    const std::string s = std::to_string(G(AOnglet));
    return String(s.begin(), s.end());
  }
  static TNoeudXml OngletDe(TNoeudXml ANoeud, O AOnglet) {
    return ANoeud.SelectionnerNoeud(u"Onglet[@G='" + Genre(AOnglet) + u"']");
  }
  static std::vector<O> Liste(const TEnsembleOnglets& AOnglets) {
    std::vector<O> r;
    for (int i = 0; i < model::shared::kNombreGenresOngletInternet; ++i)
      if (AOnglets.Contient(static_cast<O>(i))) r.push_back(static_cast<O>(i));
    return r;
  }

  // A call of the common space on the test's base, no teacher of its own.
  TContexteAppel Contexte() const { return essai::ContexteEssai(*Base); }

  // The bindings read the served base; the fixture's set-up resets the process first.
  std::optional<essai::TBaseServieEssai> Servie;
  platform::DocumentXml Doc;
  TNoeudXml Racine;
  Cardinal Troisieme = 0, Quatrieme = 0, Prof = 0, SansClasse = 0, A = 0, B = 0, Groupe = 0, Maths = 0, Latin = 0;
  Cardinal ServiceA = 0, ServiceGroupe = 0;
};

const std::vector<O> kOngletsDeTous = {O::Onglet_Actualites,     O::Onglet_Agenda,
                                       O::Onglet_Menus,          O::Onglet_Vacances,
                                       O::Onglet_EmploiDuTemps,  O::Onglet_Compte,
                                       O::Onglet_Saisie_CahierDeTextes, O::Onglet_Saisie_Absences,
                                       O::Onglet_InfosPerso};

TEST_F(OngletsProfesseur, TeacherWithoutClassHasTheBaseTabsAndAnEmptyOngletForEveryOther) {
  TEnsembleOnglets onglets;
  P::Onglets(Contexte(), SansClasse, Racine, onglets, TypeGenreEspace::Espace_Professeur);
  EXPECT_EQ(Liste(onglets), kOngletsDeTous);
  EXPECT_TRUE(Racine.Enfants(u"Classe").empty());
  const auto elements = Racine.Enfants(u"Onglet");
  const std::vector<Integer> ordre = {17, 56, 45, 50, 51, 23, 25, 30, 27, 13, 12, 34, 53, 20, 42, 60, 62, 63};
  ASSERT_EQ(elements.size(), ordre.size());
  for (size_t i = 0; i < ordre.size(); ++i) {
    EXPECT_EQ(elements[i].AttributOu(u"G", u""), Genre(static_cast<O>(ordre[i])));
    EXPECT_TRUE(elements[i].Enfants().empty()) << ordre[i];
  }
}

TEST_F(OngletsProfesseur, TeacherOfClassesGetsTheirTabsAndTheProvisionalOnesStayOut) {
  TEnsembleOnglets onglets;
  P::Onglets(Contexte(), Prof, Racine, onglets, TypeGenreEspace::Espace_Professeur);
  for (O o : {O::Onglet_CahierDeTexte, O::Onglet_Saisie_Notes, O::Onglet_Saisie_AppreciationsBulletin,
              O::Onglet_Saisie_AppreciationsReleve, O::Onglet_Saisie_AppreciationsGenerales, O::Onglet_Bulletin,
              O::Onglet_Releve, O::Onglet_FicheBrevet, O::Onglet_Saisie_AppreciationsBrevet_ParDiscipline,
              O::Onglet_Dossier, O::Onglet_EmploiDuTempsClasse, O::Onglet_CahierDeTextesClasse,
              O::Onglet_FicheScolaire})
    EXPECT_TRUE(onglets.Contient(o)) << G(o);
  // Without pillar rows or internship sessions, their tabs stay out.
  for (O o : {O::Onglet_Evaluation, O::Onglet_Competences, O::Onglet_B2I_ParEleve, O::Onglet_B2I_ParPilier,
              O::Onglet_Saisie_AppreciationDeFinDeStage})
    EXPECT_FALSE(onglets.Contient(o)) << G(o);
  EXPECT_EQ(onglets.Nombre(), kOngletsDeTous.size() + 13);
}

TEST_F(OngletsProfesseur, GenreZeroWritesClassesAndGroupsOnceWithTheirPeriods) {
  TEnsembleOnglets onglets;
  P::Onglets(Contexte(), Prof, Racine, onglets, TypeGenreEspace::Espace_Professeur);
  using V = std::vector<std::pair<String, Cardinal>>;
  EXPECT_EQ(ClassesDe(Racine), (V{{u"1", A}, {u"1", B}, {u"2", Groupe}}));
  for (auto c : Racine.Enfants(u"Classe")) {
    // The whole year first, then the three trimesters, then the default period.
    const auto periodes = c.Enfants(u"Periode");
    ASSERT_EQ(periodes.size(), 4u);
    EXPECT_EQ(periodes[0].AttributOu(u"G", u""), u"1");
    EXPECT_FALSE(c.Enfant(u"PeriodeParDefaut").EstNul());
  }
  // A tab that takes groups lists the group once, with no periods.
  const auto cahier = ClassesDe(OngletDe(Racine, O::Onglet_CahierDeTexte));
  EXPECT_EQ(cahier, (V{{u"1", A}, {u"1", B}, {u"2", Groupe}}));
  EXPECT_TRUE(OngletDe(Racine, O::Onglet_CahierDeTexte).SelectionnerNoeud(u"Classe/Periode").EstNul());
  // The principal teacher's tabs: his class only, never a group.
  for (O o : {O::Onglet_Releve, O::Onglet_Bulletin, O::Onglet_Saisie_AppreciationsGenerales})
    EXPECT_EQ(ClassesDe(OngletDe(Racine, o)), (V{{u"1", B}})) << G(o);
  // The brevet tabs keep the 3EME class only.
  for (O o : {O::Onglet_FicheBrevet, O::Onglet_Saisie_AppreciationsBrevet_ParDiscipline})
    EXPECT_EQ(ClassesDe(OngletDe(Racine, o)), (V{{u"1", A}})) << G(o);
}

TEST_F(OngletsProfesseur, ReportAndBulletinTabsFollowThePrincipalTeacherAndTheProfile) {
  const Cardinal autre = Professeur(u"Durand");
  Service(autre, A, 0, Maths);
  Service(autre, B, 0, Latin);
  TEnsembleOnglets onglets;
  P::Onglets(Contexte(), autre, Racine, onglets, TypeGenreEspace::Espace_Professeur);
  EXPECT_FALSE(onglets.Contient(O::Onglet_Releve));
  EXPECT_FALSE(onglets.Contient(O::Onglet_Bulletin));
  EXPECT_FALSE(onglets.Contient(O::Onglet_Saisie_AppreciationsGenerales));
  EXPECT_TRUE(onglets.Contient(O::Onglet_Saisie_Notes));
  EXPECT_FALSE(OngletDe(Racine, O::Onglet_Releve).EstNul());

  // With every bulletin open to his profile: all his classes, still no group; the
  // general appraisals stay the principal teacher's.
  ChangerProfil(autre, Profil([](auto& m) { m.AccesToutBulletin = true; }));
  Racine.SupprimerEnfants();
  onglets = {};
  P::Onglets(Contexte(), autre, Racine, onglets, TypeGenreEspace::Espace_Professeur);
  using V = std::vector<std::pair<String, Cardinal>>;
  for (O o : {O::Onglet_Releve, O::Onglet_Bulletin}) {
    EXPECT_TRUE(onglets.Contient(o));
    EXPECT_EQ(ClassesDe(OngletDe(Racine, o)), (V{{u"1", A}, {u"1", B}}));
  }
  EXPECT_FALSE(onglets.Contient(O::Onglet_Saisie_AppreciationsGenerales));
}

TEST_F(OngletsProfesseur, SchoolLifeSpaceWritesNoWrapperAndAServiceNarrowsTheList) {
  EXPECT_TRUE(P::ClassesEtGroupes(Contexte(), Prof, 0, G(O::Onglet_FicheBrevet), TypeGenreEspace::Espace_Etablissement,
                                  Racine, 0, 0));
  EXPECT_TRUE(Racine.Enfant(u"Onglet").EstNul());
  using V = std::vector<std::pair<String, Cardinal>>;
  EXPECT_EQ(ClassesDe(Racine), (V{{u"1", A}}));

  Racine.SupprimerEnfants();
  EXPECT_TRUE(P::ClassesEtGroupes(Contexte(), Prof, 0, G(O::Onglet_Saisie_Notes), TypeGenreEspace::Espace_Professeur,
                                  Racine, ServiceGroupe, 0));
  TNoeudXml onglet = OngletDe(Racine, O::Onglet_Saisie_Notes);
  EXPECT_EQ(ClassesDe(onglet), (V{{u"2", Groupe}}));
  Cardinal s = 0;
  EXPECT_FALSE(TXmlDonneesService::GetNumeroNoeud(s, onglet.Enfant(u"Classe"), u"Service"));
  EXPECT_EQ(s, ServiceGroupe);
  EXPECT_FALSE(P::Groupes(Contexte(), Prof, 0, G(O::Onglet_Releve), TypeGenreEspace::Espace_Professeur, Racine, 0, 0));
}

TEST_F(OngletsProfesseur, PillarWithoutClassOrGroupLeavesNoPilier) {
  ChangerProfil(Prof, Profil([](auto& m) {
                  m.AutCompetence.SaisirCompetences = true;
                  m.AutCompetence.SaisirPilierPerso = true;
                  m.AutCompetence.SaisirPilier4 = true;
                }));
  Ligne(Base->XiPilierDeCompetence(), [](auto& p) {
    p.Code = u"PERSO";
    p.Libelle = u"Projet";
    p.Ordre = 1;
  });
  Ligne(Base->XiPilierDeCompetence(), [](auto& p) {
    p.Code = u"B2I";
    p.OrigineCreation = model::shared::TypeOrigineCreationPilier::OCPIL_INFCOM;
    p.Libelle = u"B2I";
    p.Ordre = 2;
  });
  EXPECT_FALSE(
      P::PiliersDeCompetence(Contexte(), Prof, Racine, G(O::Onglet_Competences), TypeGenreEspace::Espace_Professeur));
  TNoeudXml onglet = OngletDe(Racine, O::Onglet_Competences);
  ASSERT_FALSE(onglet.EstNul());
  EXPECT_TRUE(onglet.Enfants().empty());
}

// Class B works on the school's pillar, and the group holds a student of B;
// class A takes part in an internship session.
TEST_F(OngletsProfesseur, PillarRowsAndInternshipSessionsOpenTheirTabs) {
  ChangerProfil(Prof, Profil([](auto& m) {
                  m.AutCompetence.SaisirCompetences = true;
                  m.AutCompetence.SaisirPilierPerso = true;
                }));
  const Cardinal pilier = Ligne(Base->XiPilierDeCompetence(), [](auto& p) {
    p.Code = u"PERSO";
    p.Libelle = u"Projet";
    p.Ordre = 1;
  });
  const Cardinal autre = Ligne(Base->XiPilierDeCompetence(), [](auto& p) {
    p.Code = u"AUTRE";
    p.Libelle = u"Autre";
    p.Ordre = 2;
  });
  const Cardinal palier = Ligne(Base->XiPalier(), [](auto& p) {
    p.Libelle = u"Palier 3";
    p.Code = u"P3";
  });
  Ligne(Base->XiRelationClassePilierDeCompetence(), [&](auto& r) {
    r.NumeroClasse = B;
    r.NumeroPilierDeCompetence = pilier;
    r.NumeroPalier = palier;
  });
  const Cardinal eleve = Eleve(u"Roux");
  Appartenance(B, eleve, kPremiere, kDerniere);
  business::people::essai::AppartenanceGroupe(*Base, Groupe, eleve, kPremiere, kDerniere);
  const Cardinal type = Ligne(Base->XiTypeDeStage(), [](auto& t) { t.Libelle = decltype(t.Libelle)(u"Stage"); });
  const Cardinal session = Ligne(Base->XiSessionDeStage(), [&](auto& x) {
    x.Libelle = decltype(x.Libelle)(u"Juin");
    x.NumeroTypeDeStage = type;
  });
  Ligne(Base->XiRelationSessionDeStageClasse(), [&](auto& r) {
    r.NumeroSessionDeStage = session;
    r.NumeroClasse = A;
  });

  TEnsembleOnglets onglets;
  P::Onglets(Contexte(), Prof, Racine, onglets, TypeGenreEspace::Espace_Professeur);
  using V = std::vector<std::pair<String, Cardinal>>;
  for (O o : {O::Onglet_Evaluation, O::Onglet_Competences, O::Onglet_Saisie_AppreciationDeFinDeStage})
    EXPECT_TRUE(onglets.Contient(o)) << G(o);
  // No B2I pillar in this base: its two tabs offer nothing.
  EXPECT_FALSE(onglets.Contient(O::Onglet_B2I_ParEleve));
  EXPECT_FALSE(onglets.Contient(O::Onglet_B2I_ParPilier));
  EXPECT_EQ(ClassesDe(OngletDe(Racine, O::Onglet_Evaluation)), (V{{u"1", B}, {u"2", Groupe}}));
  EXPECT_EQ(ClassesDe(OngletDe(Racine, O::Onglet_Saisie_AppreciationDeFinDeStage)), (V{{u"1", A}}));
  // The pillar with rows is offered with its class and group; the other one is removed.
  const auto piliers = OngletDe(Racine, O::Onglet_Competences).Enfants(u"Pilier");
  ASSERT_EQ(piliers.size(), 1u);
  Cardinal offert = 0;
  TXmlDonneesPilierDeCompetence::GetNumeroNoeud(offert, piliers[0]);
  EXPECT_EQ(offert, pilier);
  EXPECT_NE(offert, autre);
  EXPECT_EQ(ClassesDe(piliers[0]), (V{{u"1", B}, {u"2", Groupe}}));
}

TEST_F(OngletsProfesseur, BrevetDisciplinesAreThoseOfTheStudentsExamsActiveWhereTaught) {
  const Cardinal eleve = Eleve(u"Roux");
  const Cardinal examen = Ligne(Base->XiExamenScolaire(), [](auto& x) { x.Abreviation = decltype(x.Abreviation)(u"DNB"); });
  {
    auto r = *Base->XiEleve()->Lire(eleve);
    r.NumeroExamenScolaire = examen;
    ASSERT_TRUE(Base->XiEleve()->ModifierArticle_Untyped(eleve, &r));
  }
  Appartenance(A, eleve, kPremiere, kDerniere);
  const auto meta = [&](const String& ALibelle, bool AFacultatif, bool ANonCalculee) {
    const Cardinal m = Ligne(Base->XiMetaMatiere(), [&](auto& x) { x.Libelle = decltype(x.Libelle)(ALibelle); });
    Ligne(Base->XiRelationExamenScolaireMetaMatiere(), [&](auto& r) {
      r.NumeroExamenScolaire = examen;
      r.NumeroMetaMatiere = m;
      r.Facultatif = AFacultatif;
      r.NonCalculee = ANonCalculee;
    });
    return m;
  };
  const Cardinal mathsBrevet = meta(u"Mathematiques", false, false);
  const Cardinal option = meta(u"Option", true, true);
  const Cardinal histoire = meta(u"Histoire", false, false);
  for (Cardinal m : {mathsBrevet, option})
    Ligne(Base->XiRelationMetaMatiereEleve(), [&](auto& r) {
      r.NumeroMetaMatiere = m;
      r.NumeroEleve = eleve;
      r.NumeroMatiere = Maths;
    });
  const auto disciplines = [&](TNoeudXml ANoeud) {
    std::vector<std::pair<Cardinal, String>> r;
    for (auto n : ANoeud.Enfants(u"DisciplineBrevet")) {
      Cardinal k = 0;
      TXmlDonneesMetaMatiere::GetNumeroNoeud(k, n);
      r.emplace_back(k, n.AttributOu(u"A", u"actif"));
    }
    return r;
  };
  using V = std::vector<std::pair<Cardinal, String>>;
  // He teaches maths in the class; the optional uncounted test is left out.
  P::DisciplinesBrevet(Contexte(), Prof, Racine, TypeGenreEspace::Espace_Professeur, A);
  EXPECT_EQ(disciplines(Racine), (V{{mathsBrevet, u"actif"}}));
  // The class's principal teacher sees every discipline, inactive where he does not teach it.
  const Cardinal principal = Professeur(u"Blanc");
  {
    auto c = *Base->XiClasse()->Lire(A);
    c.NumeroProfPrincipal2 = principal;
    ASSERT_TRUE(Base->XiClasse()->ModifierArticle_Untyped(A, &c));
  }
  Racine.SupprimerEnfants();
  P::DisciplinesBrevet(Contexte(), principal, Racine, TypeGenreEspace::Espace_Professeur, A);
  EXPECT_EQ(disciplines(Racine), (V{{mathsBrevet, u"false"}, {histoire, u"false"}}));
  ChangerProfil(principal, Profil([](auto& m) { m.AutProfPrincipal.SaisieAppGenerale = true; }));
  Racine.SupprimerEnfants();
  P::DisciplinesBrevet(Contexte(), principal, Racine, TypeGenreEspace::Espace_Professeur, A);
  EXPECT_EQ(disciplines(Racine), (V{{mathsBrevet, u"actif"}, {histoire, u"actif"}}));
}

TEST_F(OngletsProfesseur, CourseClassesComeFirstThenGroupsForTheHomeworkTab) {
  const auto cours = [&](Cardinal AClasse, Cardinal AGroupe) {
    const Cardinal c = Ligne(Base->XiCours(), [&](auto& x) {
      x.NumeroClasse = AClasse;
      x.NumeroGroupe = AGroupe;
    });
    Ligne(Base->XiRelationCoursRessource(), [&](auto& r) {
      r.NumeroCours = c;
      r.NumeroProfesseur = SansClasse;
    });
  };
  cours(B, 0);
  cours(0, Groupe);
  cours(A, 0);
  cours(B, 0);
  using V = std::vector<std::pair<String, Cardinal>>;
  EXPECT_TRUE(P::ClassesEtGroupesDeCours(Contexte(), SansClasse, Racine, G(O::Onglet_CahierDeTexte)));
  EXPECT_EQ(ClassesDe(OngletDe(Racine, O::Onglet_CahierDeTexte)), (V{{u"1", B}, {u"1", A}, {u"2", Groupe}}));
  EXPECT_TRUE(P::ClassesEtGroupesDeCours(Contexte(), SansClasse, Racine, G(O::Onglet_EmploiDuTempsClasse)));
  EXPECT_EQ(ClassesDe(OngletDe(Racine, O::Onglet_EmploiDuTempsClasse)), (V{{u"1", B}, {u"1", A}}));
  EXPECT_FALSE(P::ClassesEtGroupesDeCours(Contexte(), Prof, Racine, G(O::Onglet_EmploiDuTempsClasse)));
}

TEST_F(OngletsProfesseur, InspectorGetsTeachersDirectlyOrGroupedByDiscipline) {
  const auto discipline = [&](const String& ANom) {
    return Ligne(Base->XiDiscipline(), [&](auto& d) {
      d.Nom = decltype(d.Nom)(ANom);
      d.Libelle = decltype(d.Libelle)(ANom);
    });
  };
  const Cardinal maths = discipline(u"MATHS");
  const Cardinal lettres = discipline(u"LETTRES");
  {
    auto r = *Base->XiProfesseur()->Lire(Prof);
    r.NumeroDiscipline = maths;
    ASSERT_TRUE(Base->XiProfesseur()->ModifierArticle_Untyped(Prof, &r));
  }
  const Cardinal lettre1 = Professeur(u"Hugo", 0, lettres);
  const Cardinal lettre2 = Professeur(u"Sand", 0, lettres);
  const Cardinal inspecteur = Ligne(Base->XiInspecteurPedagogique(), [](auto& i) { i.Nom = u"Leroy"; });
  const auto inspecte = [&](Cardinal ADiscipline) {
    Ligne(Base->XiRelationInspecteurDiscipline(), [&](auto& r) {
      r.NumeroInspecteur = inspecteur;
      r.NumeroDiscipline = ADiscipline;
    });
  };
  const auto ressources = [](TNoeudXml ANoeud) {
    std::vector<Cardinal> r;
    for (auto n : ANoeud.Enfants(u"Ressource")) {
      EXPECT_EQ(n.AttributOu(u"G", u""), u"3");
      EXPECT_FALSE(n.Enfant(u"Onglet").EstNul());
      Cardinal k = 0;
      TXmlDonneesProfesseur::GetNumeroNoeud(k, n);
      r.push_back(k);
    }
    return r;
  };
  EXPECT_FALSE(THttpDonneesListeDInspecteurPedagogique::DisciplinesEtProfesseurs(Contexte(), inspecteur, Racine, 0,
                                                                                 TypeGenreEspace::Espace_Academie));
  inspecte(lettres);
  EXPECT_TRUE(THttpDonneesListeDInspecteurPedagogique::DisciplinesEtProfesseurs(Contexte(), inspecteur, Racine, 0,
                                                                                TypeGenreEspace::Espace_Academie));
  EXPECT_TRUE(Racine.Enfant(u"GroupeRessources").EstNul());
  EXPECT_EQ(ressources(Racine), (std::vector<Cardinal>{lettre1, lettre2}));

  inspecte(maths);
  Racine.SupprimerEnfants();
  EXPECT_TRUE(THttpDonneesListeDInspecteurPedagogique::DisciplinesEtProfesseurs(Contexte(), inspecteur, Racine, 0,
                                                                                TypeGenreEspace::Espace_Academie));
  const auto groupes = Racine.Enfants(u"GroupeRessources");
  ASSERT_EQ(groupes.size(), 2u);
  EXPECT_TRUE(Racine.Enfant(u"Ressource").EstNul());
  std::vector<Cardinal> tous;
  for (auto g : groupes)
    for (Cardinal p : ressources(g)) tous.push_back(p);
  std::sort(tous.begin(), tous.end());
  EXPECT_EQ(tous, (std::vector<Cardinal>{Prof, lettre1, lettre2}));
  // The teacher of maths is written with his classes under his own tabs.
  EXPECT_FALSE(Racine.SelectionnerNoeud(u"GroupeRessources/Ressource/Classe").EstNul());
}

TEST_F(OngletsProfesseur, EveryProducerLeavesCursorsTeacherAndCalculationPeriodAsTheyWere) {
  const Cardinal inspecteur = Ligne(Base->XiInspecteurPedagogique(), [](auto& i) { i.Nom = u"Leroy"; });
  essai::PlacerCurseurs(*Base);
  business::assessment::ChangerProfesseurCourant(SansClasse);
  auto& periode = business::assessment::TContextePeriodeNotation::Courant();
  periode.NumeroPeriodeNotationCourante = 3;
  business::assessment::TContextePeriodeNotation::TrimestreCourant() = 2;
  const essai::TCurseurs avant = essai::ReleverCurseurs(*Base);
  ASSERT_GT(avant.size(), 50u);
  const std::pair<const char*, std::function<void()>> producteurs[] = {
      {"Onglets",
       [&] {
         TEnsembleOnglets o;
         P::Onglets(Contexte(), Prof, Racine, o, TypeGenreEspace::Espace_Professeur);
       }},
      {"ClassesEtGroupes",
       [&] {
         P::ClassesEtGroupes(Contexte(), Prof, 0, 0, TypeGenreEspace::Espace_Etablissement, Racine, ServiceA, 0);
       }},
      {"PiliersDeCompetence",
       [&] { P::PiliersDeCompetence(Contexte(), Prof, Racine, 45, TypeGenreEspace::Espace_Professeur); }},
      {"DisciplinesBrevet",
       [&] { P::DisciplinesBrevet(Contexte(), Prof, Racine, TypeGenreEspace::Espace_Professeur, A); }},
      {"ClassesEtGroupesDeCours", [&] { P::ClassesEtGroupesDeCours(Contexte(), Prof, Racine, 17); }},
      {"DisciplinesEtProfesseurs",
       [&] {
         THttpDonneesListeDInspecteurPedagogique::DisciplinesEtProfesseurs(Contexte(), inspecteur, Racine, 0,
                                                                           TypeGenreEspace::Espace_Academie);
       }},
      // As the login calls them: on a context outside any call, over the served base.
      {"Onglets (login)",
       [&] {
         TEnsembleOnglets o;
         P::Onglets(ContexteHorsAppel(), Prof, Racine, o, TypeGenreEspace::Espace_Professeur);
       }},
      {"ClassesEtGroupes (login)",
       [&] { P::ClassesEtGroupes(ContexteHorsAppel(), Prof, 0, 0, TypeGenreEspace::Espace_Professeur, Racine, 0, 0); }},
      {"DisciplinesEtProfesseurs (login)",
       [&] {
         THttpDonneesListeDInspecteurPedagogique::DisciplinesEtProfesseurs(ContexteHorsAppel(), inspecteur, Racine, 0,
                                                                           TypeGenreEspace::Espace_Academie);
       }},
  };
  for (const auto& [nom, producteur] : producteurs) {
    producteur();
    EXPECT_TRUE(essai::ReleverCurseurs(*Base) == avant) << nom;
    EXPECT_EQ(business::assessment::GetNumeroProfesseurCourant(), SansClasse) << nom;
    EXPECT_EQ(periode.NumeroPeriodeNotationCourante, 3u) << nom;
    EXPECT_EQ(business::assessment::TContextePeriodeNotation::TrimestreCourant(), 2u) << nom;
  }
}

}  // namespace
}  // namespace web::pages::vlq_http_donnees_liste_professeur_test
