#include "model/queries/Requetes_Competence.h"

#include <gtest/gtest.h>

#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationEleveCompetence.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/queries/Requetes_Competence_test.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_Professeur.h"

namespace model::queries {
namespace {

namespace as = model::assessment;
namespace sh = model::shared;
using core::Integer;
using core::String;
using core::TDateTime;
using as::TypeEvaluationCompetence;
using essai::Ligne;
using V = TCardinalDynArray;
using TEC = TypeEvaluationCompetence;

// The framework's base with classes, students, teachers and services.
class CompetenceQueries : public essai::TBaseCompetences {
 protected:
  TRequetesCompetence& Q() { return *Base->RequetesCompetence(); }

  Cardinal Niveau(const String& ALibelle) {
    return Ligne(Base->XiNiveau(), [&](sh::TypeNiveau& n) { n.Libelle = ALibelle; });
  }
  Cardinal Classe(const String& ANom, Cardinal APrincipal = 0) {
    return Ligne(Base->XiClasse(), [&](as::TypeClasse& c) {
      c.Nom = ANom;
      c.NumeroProfPrincipal = APrincipal;
    });
  }
  Cardinal Groupe(const String& ANom) {
    return Ligne(Base->XiGroupe(), [&](as::TypeGroupe& g) { g.Nom = ANom; });
  }
  // A student in the class (and the group) over the whole year.
  Cardinal Eleve(Cardinal AClasse, Cardinal AGroupe = 0) {
    const Cardinal e = Ligne(Base->XiEleve(), [&](as::TypeEleve& x) { x.Nom = u"E" + Unique(); });
    const TDateTime debut = Base->ParametresAnnee()->PremiereDate(), fin = Base->ParametresAnnee()->DerniereDate();
    if (AClasse)
      Ligne(Base->XiRelationClasseEleve(), [&](as::TypeRelationClasseEleve& r) {
        r.NumeroEleve = e;
        r.NumeroClasse = AClasse;
        r.DateDebut = debut;
        r.DateFin = fin;
      });
    if (AGroupe)
      Ligne(Base->XiRelationGroupeEleve(), [&](as::TypeRelationGroupeEleve& r) {
        r.NumeroEleve = e;
        r.NumeroGroupe = AGroupe;
        r.DateDebut = debut;
        r.DateFin = fin;
      });
    return e;
  }
  // A teacher whose profile's web rights are set by ARemplir.
  Cardinal Professeur(void (*ARemplir)(sh::TypeAutorisationCompetence&)) {
    const Cardinal profil = Ligne(Base->XiAutorisationProfesseur(), [&](sh::TypeAutorisationProfesseur& p) {
      p.Libelle = u"Profil" + Unique();
      ARemplir(p.AutInternet.AutCompetence);
    });
    return Ligne(Base->XiProfesseur(), [&](sh::TypeProfesseur& p) {
      p.Nom = u"P" + Unique();
      p.NumeroAutorisation = profil;
    });
  }
  Cardinal Matiere(bool ALangue, Cardinal AMetaMatiere = 0) {
    return Ligne(Base->XiMatiere(), [&](sh::TypeMatiere& m) {
      m.Code = u"M" + Unique();
      m.EstLVE = ALangue;
      m.NumeroMetaMatiere = AMetaMatiere;
    });
  }
  // A subject service; a part (class and group) has APere for parent, any
  // other is its own.
  Cardinal Service(Cardinal AMatiere, Cardinal AProfesseur, Cardinal AClasse, Cardinal AGroupe = 0,
                   Cardinal APere = 0, as::TypeGenreService AGenre = as::TypeGenreService::GS_Matiere) {
    return Ligne(Base->XiService(), [&](as::TypeService& s) {
      s.GenreService = AGenre;
      s.NumeroMatiere = AMatiere;
      s.NumeroProfesseur = AProfesseur;
      s.NumeroClasse = AClasse;
      s.NumeroGroupe = AGroupe;
      s.IdentServicePere = APere ? Base->XiService()->NumeroEnIdent(APere) : s.Ident;
    });
  }
  Cardinal ClassePilier(Cardinal AClasse, Cardinal APilier, Cardinal APalier) {
    return Ligne(Base->XiRelationClassePilierDeCompetence(), [&](as::TypeRelationClassePilierDeCompetence& r) {
      r.NumeroClasse = AClasse;
      r.NumeroPilierDeCompetence = APilier;
      r.NumeroPalier = APalier;
    });
  }
  Cardinal Validation(Cardinal AEleve, Cardinal APilier, Cardinal APalier, Cardinal AService = 0,
                      TEC AEvaluation = TEC::TEC_NonRempli, const String& AObservation = u"") {
    return Ligne(Base->XiRelationElevePilierDeCompetence(), [&](as::TypeRelationElevePilierDeCompetence& r) {
      r.NumeroEleve = AEleve;
      r.NumeroPilierDeCompetence = APilier;
      r.NumeroPalier = APalier;
      r.NumeroService = AService;
      r.Evaluation = AEvaluation;
      r.Observation = AObservation;
    });
  }
  Cardinal Evaluation(Cardinal AService) {
    return Ligne(Base->XiEvaluation(), [&](as::TypeEvaluation& e) {
      e.NumeroService = AService;
      e.Libelle = u"Ev" + Unique();
    });
  }
  Cardinal Evalue(Cardinal AEvaluation, Cardinal ASousItem, Cardinal ACompetence) {
    return Ligne(Base->XiRelationEvaluationSousItem(), [&](as::TypeRelationEvaluationSousItem& r) {
      r.NumeroEvaluation = AEvaluation;
      r.NumeroSousItem = ASousItem;
      r.NumeroCompetence = ACompetence;
    });
  }

};

void ToutesLesCompetences(sh::TypeAutorisationCompetence& A) {
  A.SaisirCompetences = A.SaisirPilier1 = A.SaisirNiveauA2 = A.SaisirPilier3 = A.SaisirPilier4 = A.SaisirPilier5 =
      A.SaisirPilier6 = A.SaisirPilier7 = A.SaisirPilierPerso = true;
  A.SaisirEvaluations = A.ValiderItems = A.ValiderCompetences = true;
}
void SansB2I(sh::TypeAutorisationCompetence& A) {
  ToutesLesCompetences(A);
  A.SaisirPilier4 = false;
}
void Aucune(sh::TypeAutorisationCompetence&) {}

TEST_F(CompetenceQueries, EmptyListsAndTheB2IVisibilityOfClassesGroupsAndStudents) {
  const Cardinal p3 = Palier(u"P3"), b2i = Pilier(u"INFCOM", TOrigine::OCPIL_INFCOM);
  const Cardinal maths = Pilier(u"MATH", TOrigine::OCPIL_MATH);
  const Cardinal avecB2I = Professeur(ToutesLesCompetences), sansB2I = Professeur(SansB2I);
  const Cardinal a = Classe(u"3A"), b = Classe(u"3B"), g = Groupe(u"G");
  const Cardinal ea = Eleve(a, g), eb = Eleve(b);
  ClassePilier(a, b2i, p3);
  ClassePilier(b, maths, p3);
  Validation(ea, b2i, p3);
  Validation(eb, maths, p3);

  for (Cardinal prof : {Cardinal{0}, avecB2I}) {
    EXPECT_FALSE(Q().AuMoinsUneDesClassesADesCompetencesDefiniesPourLUtilisateur({}, prof));
    EXPECT_FALSE(Q().AuMoinsUnDesGroupesADesCompetencesDefiniesPourLUtilisateur({}, prof));
    EXPECT_FALSE(Q().AuMoinsUnDesElevesADesCompetencesDefiniesPourLUtilisateur({}, prof));
    EXPECT_TRUE(Q().AuMoinsUneDesClassesALeB2IDefiniePourLUtilisateur({}, prof)) << prof;
    EXPECT_TRUE(Q().AuMoinsUnDesGroupesALeB2IDefiniePourLUtilisateur({}, prof));
    EXPECT_TRUE(Q().AuMoinsUnDesElevesALeB2IDefiniePourLUtilisateur({}, prof));
    // Only the first class, its group and its student have the B2I.
    EXPECT_TRUE(Q().AuMoinsUneDesClassesALeB2IDefiniePourLUtilisateur({b, a}, prof));
    EXPECT_FALSE(Q().AuMoinsUneDesClassesALeB2IDefiniePourLUtilisateur({b}, prof));
    EXPECT_TRUE(Q().AuMoinsUnDesGroupesALeB2IDefiniePourLUtilisateur({g}, prof));
    EXPECT_FALSE(Q().AuMoinsUnDesGroupesALeB2IDefiniePourLUtilisateur({Groupe(u"Vide" + Unique())}, prof));
    EXPECT_TRUE(Q().AuMoinsUnDesElevesALeB2IDefiniePourLUtilisateur({eb, ea}, prof));
    EXPECT_FALSE(Q().AuMoinsUnDesElevesALeB2IDefiniePourLUtilisateur({eb}, prof));
  }
  EXPECT_FALSE(Q().AuMoinsUneDesClassesALeB2IDefiniePourLUtilisateur({}, sansB2I));
  EXPECT_FALSE(Q().AuMoinsUnDesGroupesALeB2IDefiniePourLUtilisateur({}, sansB2I));
  EXPECT_FALSE(Q().AuMoinsUnDesElevesALeB2IDefiniePourLUtilisateur({}, sansB2I));
  EXPECT_FALSE(Q().AuMoinsUneDesClassesALeB2IDefiniePourLUtilisateur({a}, sansB2I));
  EXPECT_FALSE(Q().AuMoinsUnDesGroupesALeB2IDefiniePourLUtilisateur({g}, sansB2I));
  EXPECT_FALSE(Q().AuMoinsUnDesElevesALeB2IDefiniePourLUtilisateur({ea}, sansB2I));
}

TEST_F(CompetenceQueries, CompetencesDefinedForTheUserFollowHisAccessToThePillars) {
  const Cardinal p3 = Palier(u"P3"), b2i = Pilier(u"INFCOM", TOrigine::OCPIL_INFCOM);
  const Cardinal tout = Professeur(ToutesLesCompetences), sansB2I = Professeur(SansB2I), rien = Professeur(Aucune);
  const Cardinal a = Classe(u"3A"), vide = Classe(u"3V"), g = Groupe(u"G");
  const Cardinal e = Eleve(a, g), sansPilier = Eleve(vide);
  ClassePilier(a, b2i, p3);
  Validation(e, b2i, p3);
  const struct {
    Cardinal Professeur;
    bool Attendu;
  } cas[] = {{0, true}, {tout, true}, {sansB2I, false}, {rien, false}};
  for (const auto& c : cas) {
    EXPECT_EQ(Q().LaClasseADesCompetencesDefiniesPourLUtilisateur(a, c.Professeur), c.Attendu) << c.Professeur;
    EXPECT_EQ(Q().AuMoinsUneDesClassesADesCompetencesDefiniesPourLUtilisateur({vide, a}, c.Professeur), c.Attendu);
    EXPECT_EQ(Q().AuMoinsUnDesGroupesADesCompetencesDefiniesPourLUtilisateur({g}, c.Professeur), c.Attendu);
    EXPECT_EQ(Q().LEleveADesCompetencesDefiniesPourLUtilisateur(e, c.Professeur), c.Attendu);
    EXPECT_EQ(Q().AuMoinsUnDesElevesADesCompetencesDefiniesPourLUtilisateur({sansPilier, e}, c.Professeur), c.Attendu);
    EXPECT_FALSE(Q().LaClasseADesCompetencesDefiniesPourLUtilisateur(vide, c.Professeur));
    EXPECT_FALSE(Q().LEleveADesCompetencesDefiniesPourLUtilisateur(sansPilier, c.Professeur));
  }
}

TEST_F(CompetenceQueries, DefaultRelationsOfAClassLevelBySchool) {
  const Cardinal p3 = Palier(u"P3"), p4 = Palier(u"P4");
  const Cardinal francais = Pilier(u"LANGFRANC", TOrigine::OCPIL_LANGFRANC);
  const Cardinal b2i = Pilier(u"INFCOM", TOrigine::OCPIL_INFCOM);
  const Cardinal francaisP3 = PalierPilier(p3, francais), b2iP3 = PalierPilier(p3, b2i), b2iP4 = PalierPilier(p4, b2i);
  const Cardinal sixieme = Niveau(u"6EME"), seconde = Niveau(u"2NDE"), cm2 = Niveau(u"CM2");
  EXPECT_EQ(Q().NumerosRelationsPalierPilierParDefautDeNiveau(sixieme), (V{francaisP3, b2iP3}));
  EXPECT_EQ(Q().NumerosRelationsPalierPilierParDefautDeNiveau(seconde), (V{b2iP4}));
  EXPECT_EQ(Q().NumerosRelationsPalierPilierParDefautDeNiveau(cm2), V{});
  EXPECT_EQ(Q().NumerosRelationsPalierPilierParDefautDeNiveau(0), V{});
}

TEST_F(CompetenceQueries, ABrevetReferenceMakesAPillarUsedInTheClassButNotByTheStudent) {
  const Cardinal p3 = Palier(u"P3"), pilier = Pilier(u"PERSO");
  const Cardinal a = Classe(u"3A");
  const Cardinal brevet = Eleve(a), observe = Eleve(a), evalue = Eleve(a), competence = Eleve(a), rien = Eleve(a);
  const Cardinal referencee = Validation(brevet, pilier, p3);
  Ligne(Base->XiInfosBrevetEleve(), [&](as::TypeInfosBrevetEleve& i) {
    i.NumeroEleve = brevet;
    i.NumeroRelationElevePilier = referencee;
  });
  Validation(observe, pilier, p3, 0, TEC::TEC_NonRempli, u"Bien");
  Validation(evalue, pilier, p3, 0, TEC::TEC_NonAcquis);
  const Cardinal parCompetence = Validation(competence, pilier, p3);
  const Cardinal c = Competence(Element(pilier, p3));
  Ligne(Base->XiRelationEleveCompetence(), [&](as::TypeRelationEleveCompetence& r) {
    r.NumeroEleve = competence;
    r.NumeroCompetence = c;
    r.NumeroRelationElevePilier = parCompetence;
  });
  Validation(rien, pilier, p3);

  EXPECT_EQ(Q().NumerosPiliersUtilisesParLEleveDeLaClasse(brevet, a), V{pilier});
  EXPECT_FALSE(Q().LePalierEtPilierSontUtilisesParEleve(p3, pilier, brevet));
  for (Cardinal e : {observe, evalue, competence}) {
    EXPECT_EQ(Q().NumerosPiliersUtilisesParLEleveDeLaClasse(e, a), V{pilier}) << e;
    EXPECT_TRUE(Q().LePalierEtPilierSontUtilisesParEleve(p3, pilier, e)) << e;
  }
  EXPECT_EQ(Q().NumerosPiliersUtilisesParLEleveDeLaClasse(rien, a), V{});
  EXPECT_FALSE(Q().LePalierEtPilierSontUtilisesParEleve(p3, pilier, rien));
  EXPECT_FALSE(Q().LePalierEtPilierSontUtilisesParEleve(Palier(u"P4"), pilier, evalue)) << "another level";
}

TEST_F(CompetenceQueries, EvaluationsOfTheClassUseAPillarThroughASubItemOrACompetence) {
  const Cardinal p3 = Palier(u"P3"), pilier = Pilier(u"PERSO"), autre = Pilier(u"AUTRE");
  const Cardinal c = Competence(Element(pilier, p3)), s = SousItem(c, 1);
  const Cardinal cAutre = Competence(Element(autre, p3));
  const Cardinal a = Classe(u"3A"), b = Classe(u"3B"), prof = Professeur(Aucune), matiere = Matiere(false);
  const Cardinal sa = Service(matiere, prof, a), sb = Service(matiere, prof, b);
  const Cardinal pp = PalierPilier(p3, pilier), ppAutre = PalierPilier(p3, autre);
  ClassePilier(a, pilier, p3);
  ClassePilier(a, autre, p3);
  ClassePilier(b, pilier, p3);
  EXPECT_FALSE(Q().LePalierPilierSontUtilisesParEvaluationDeClasse(p3, pilier, a)) << "no evaluation";
  EXPECT_FALSE(Q().LePalierPilierSontUtilisesParEvaluation(p3, pilier));
  const Cardinal ea = Evaluation(sa);
  Evalue(ea, 0, cAutre);
  EXPECT_FALSE(Q().LePalierPilierSontUtilisesParEvaluationDeClasse(p3, pilier, a));
  EXPECT_TRUE(Q().LePalierPilierSontUtilisesParEvaluationDeClasse(p3, autre, a)) << "through a competence";
  Evalue(Evaluation(sb), s, 0);
  EXPECT_TRUE(Q().LePalierPilierSontUtilisesParEvaluationDeClasse(p3, pilier, b)) << "through a sub-item";
  EXPECT_FALSE(Q().LePalierPilierSontUtilisesParEvaluationDeClasse(p3, pilier, a));
  EXPECT_TRUE(Q().LePalierPilierSontUtilisesParEvaluation(p3, pilier));

  EXPECT_EQ(Q().NumerosRelationsPalierPilierDeClasse(a), (V{pp, ppAutre}));
  EXPECT_EQ(Q().NumerosRelationsPalierPilierDeClasse(0), V{});
  EXPECT_EQ(Q().NumerosRelationsPalierPilierUtiliseesDeClasse(a), V{ppAutre});
  EXPECT_FALSE(Q().LaRelationPalierPilierEstUtiliseeParClasse(999, a));
  // A student's filled-in row uses the pair in his class.
  Validation(Eleve(a), pilier, p3, 0, TEC::TEC_Acquis);
  EXPECT_EQ(Q().NumerosRelationsPalierPilierUtiliseesDeClasse(a), (V{pp, ppAutre}));
  EXPECT_EQ(Q().NumerosRelationsPalierPilierDesClasses({b, a, 999}), (V{pp, ppAutre}));
}

TEST_F(CompetenceQueries, TheGroupsRelationsComeFromItsClassesInGroupOrder) {
  const Cardinal p3 = Palier(u"P3"), p4 = Palier(u"P4"), x = Pilier(u"X"), y = Pilier(u"Y");
  const Cardinal a = Classe(u"3A"), b = Classe(u"3B"), g = Groupe(u"G"), vide = Groupe(u"V");
  Eleve(b, g);
  Eleve(a, g);
  const Cardinal ay3 = ClassePilier(a, y, p3), ax4 = ClassePilier(a, x, p4), ax3 = ClassePilier(a, x, p3);
  const Cardinal by3 = ClassePilier(b, y, p3);
  const V classes = Base->RequetesGroupe()->NumerosClassesDuGroupeNumero(g);
  ASSERT_EQ(classes.size(), 2u);
  const bool bPuisA = classes[0] == b;
  // The rows of b then of a, or of a then of b, as the group lists them.
  const auto dans = [bPuisA](const V& AB, const V& AA) {
    V r = bPuisA ? AB : AA;
    const V& suite = bPuisA ? AA : AB;
    r.insert(r.end(), suite.begin(), suite.end());
    return r;
  };
  EXPECT_EQ(Q().NumerosRelationsClassePilierDeGroupe(g), dans({by3}, {ax3, ax4, ay3}));
  EXPECT_EQ(Q().NumerosRelationsClassePilierDeGroupeEtPilier(g, x), (V{ax3, ax4}));
  EXPECT_EQ(Q().NumerosRelationsClassePilierDeGroupeEtPalier(g, p3), dans({by3}, {ax3, ay3}));
  EXPECT_EQ(Q().NumerosPaliersDeGroupeEtPilier(g, x), (V{p3, p4}));
  EXPECT_EQ(Q().NumerosPiliersDeGroupe(g), bPuisA ? (V{y, x}) : (V{x, y}));
  EXPECT_TRUE(Q().ExisteRelationsClassePilierDeGroupe(g));
  EXPECT_TRUE(Q().ExisteRelationsClassePilierDeGroupeEtPilier(g, y));
  EXPECT_TRUE(Q().ExisteRelationsClassePilierDeGroupeEtPalier(g, p4));
  EXPECT_TRUE(Q().ExisteRelationsClassePilierDeGroupePilierEtPalier(g, y, p3));
  EXPECT_FALSE(Q().ExisteRelationsClassePilierDeGroupePilierEtPalier(g, y, p4));
  EXPECT_FALSE(Q().ExisteRelationsClassePilierDeGroupe(vide));
  EXPECT_FALSE(Q().ExisteRelationsClassePilierDeGroupeEtPilier(vide, x));
  EXPECT_FALSE(Q().ExisteRelationsClassePilierDeGroupeEtPalier(g, Palier(u"P5")));
}

TEST_F(CompetenceQueries, TheLanguagePillarIsOfferedOnlyForALanguageService) {
  const Cardinal p3 = Palier(u"P3");
  const Cardinal maths = Pilier(u"MATH", TOrigine::OCPIL_MATH);
  const Cardinal lve = Pilier(u"LVE-A2", TOrigine::OCPIL_LVE_A2);
  const Cardinal b2i = Pilier(u"INFCOM", TOrigine::OCPIL_INFCOM);
  for (Cardinal p : {maths, lve, b2i}) PalierPilier(p3, p);
  const Cardinal tout = Professeur(ToutesLesCompetences), sansB2I = Professeur(SansB2I);
  const Cardinal a = Classe(u"3A"), b = Classe(u"3B"), g = Groupe(u"G");
  Eleve(b, g);
  for (Cardinal p : {maths, lve}) ClassePilier(a, p, p3);
  for (Cardinal p : {lve, b2i}) ClassePilier(b, p, p3);
  const Cardinal anglais = Matiere(true), histoire = Matiere(false);
  const Cardinal langueA = Service(anglais, tout, a), histoireA = Service(histoire, tout, a);
  const Cardinal langueG = Service(anglais, tout, 0, g), histoireG = Service(histoire, tout, 0, g);
  EXPECT_EQ(Q().NumerosPilierDeProfesseurServicePalier(tout, langueA, p3), (V{maths, lve}));
  EXPECT_EQ(Q().NumerosPilierDeProfesseurServicePalier(tout, histoireA, p3), V{maths});
  EXPECT_EQ(Q().NumerosPilierDeProfesseurServicePalier(0, histoireA, p3), V{maths});
  EXPECT_EQ(Q().NumerosPilierDeProfesseurServicePalier(tout, langueG, p3), (V{lve, b2i}));
  EXPECT_EQ(Q().NumerosPilierDeProfesseurServicePalier(tout, histoireG, p3), V{b2i});
  EXPECT_EQ(Q().NumerosPilierDeProfesseurServicePalier(sansB2I, histoireG, p3), V{});
  EXPECT_EQ(Q().NumerosPilierDeProfesseurServicePalier(tout, 999, p3), V{});
}

TEST_F(CompetenceQueries, TeacherZeroMakesEveryValidationQueryFalse) {
  const Cardinal p3 = Palier(u"P3"), maths = Pilier(u"MATH", TOrigine::OCPIL_MATH);
  const Cardinal tout = Professeur(ToutesLesCompetences), rien = Professeur(Aucune);
  const Cardinal accesSeul = Professeur([](sh::TypeAutorisationCompetence& A) {
    A.SaisirCompetences = A.SaisirPilier3 = true;
  });
  const Cardinal a = Classe(u"3A", accesSeul), b = Classe(u"3B");
  const Cardinal e = Eleve(a), autre = Eleve(b);
  ClassePilier(a, maths, p3);
  const Cardinal s = Service(Matiere(false), tout, a);
  const struct {
    Cardinal Professeur, Classe;
    bool Evaluations, Items, Competences;
  } cas[] = {
      {0, a, false, false, false},
      {tout, a, true, true, true},
      {rien, a, false, false, false},
      {accesSeul, a, false, true, true},   // the main teacher validates without the rights
      {accesSeul, b, false, false, false},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(Q().LeProfesseurPeutValiderLesEvaluationsDuPilierEtDuService(c.Professeur, maths, s), c.Evaluations)
        << c.Professeur;
    EXPECT_EQ(Q().LeProfesseurPeutValiderLesItemsDuPilierEtDeLaClasse(c.Professeur, maths, c.Classe), c.Items)
        << c.Professeur;
    EXPECT_EQ(Q().LeProfesseurPeutValiderLesCompetencesDuPilierEtDeLaClasse(c.Professeur, maths, c.Classe),
              c.Competences)
        << c.Professeur;
  }
  EXPECT_FALSE(Q().LeProfesseurPeutValiderLesItemsDuPilierEtDeLaClasse(tout, 0, a));
  EXPECT_FALSE(Q().LeProfesseurPeutValiderLesEvaluationsDuPilierEtDuService(tout, maths, 0));
  EXPECT_FALSE(Q().LeProfesseurPeutValiderLesCompetencesDeLEleve(0, e));
  EXPECT_TRUE(Q().LeProfesseurPeutValiderLesCompetencesDeLEleve(tout, e)) << "he teaches him";
  EXPECT_TRUE(Q().LeProfesseurPeutValiderLesCompetencesDeLEleve(accesSeul, e)) << "main teacher of his class";
  EXPECT_FALSE(Q().LeProfesseurPeutValiderLesCompetencesDeLEleve(accesSeul, autre));
  EXPECT_FALSE(Q().LeProfesseurPeutValiderLesCompetencesDeLEleve(tout, 0));
}

TEST_F(CompetenceQueries, ATeachingTeamTeacherWithAccessSeesTheStudentsWhateverTheClassesPillars) {
  const Cardinal p3 = Palier(u"P3"), maths = Pilier(u"MATH", TOrigine::OCPIL_MATH);
  const Cardinal perso = Pilier(u"PERSO");
  const Cardinal tout = Professeur(ToutesLesCompetences), rien = Professeur(Aucune), ailleurs = Professeur(ToutesLesCompetences);
  const Cardinal a = Classe(u"3A"), b = Classe(u"3B"), g = Groupe(u"G");
  const Cardinal e = Eleve(a, g);
  Service(Matiere(false), tout, a);
  Service(Matiere(false), rien, a);
  Service(Matiere(false), tout, 0, g);
  Service(Matiere(false), ailleurs, b);
  Validation(e, perso, p3);
  // The class has no pillar: only a teacher is told he may see its students.
  EXPECT_TRUE(Q().UnEleveDeLaClassePeutEtreVueParLUtilisateurPourLePilier(a, tout, maths));
  EXPECT_FALSE(Q().UnEleveDeLaClassePeutEtreVueParLUtilisateurPourLePilier(a, rien, maths));
  EXPECT_FALSE(Q().UnEleveDeLaClassePeutEtreVueParLUtilisateurPourLePilier(a, ailleurs, maths));
  EXPECT_FALSE(Q().UnEleveDeLaClassePeutEtreVueParLUtilisateurPourLePilier(a, 0, maths));
  EXPECT_TRUE(Q().UnEleveDuGroupePeutEtreVueParLUtilisateurPourLePilier(g, tout, maths));
  EXPECT_FALSE(Q().UnEleveDuGroupePeutEtreVueParLUtilisateurPourLePilier(g, ailleurs, maths));
  EXPECT_FALSE(Q().UnEleveDuGroupePeutEtreVueParLUtilisateurPourLePilier(g, 0, maths));
  ClassePilier(a, maths, p3);
  EXPECT_TRUE(Q().UnEleveDeLaClassePeutEtreVueParLUtilisateurPourLePilier(a, 0, maths));
  EXPECT_TRUE(Q().UnEleveDuGroupePeutEtreVueParLUtilisateurPourLePilier(g, 0, maths));
  // One student: his pillars always count.
  EXPECT_TRUE(Q().LElevePeutEtreVueParLUtilisateurPourLePilier(e, 0, perso));
  EXPECT_TRUE(Q().LElevePeutEtreVueParLUtilisateurPourLePilier(e, tout, perso));
  EXPECT_FALSE(Q().LElevePeutEtreVueParLUtilisateurPourLePilier(e, rien, perso));
  EXPECT_FALSE(Q().LElevePeutEtreVueParLUtilisateurPourLePilier(e, tout, maths));
  EXPECT_TRUE(Q().LElevePeutEtreVueParLUtilisateurPourLesPiliersPersos(e, 0));
  EXPECT_TRUE(Q().LElevePeutEtreVueParLUtilisateurPourLesPiliersPersos(e, tout));
  EXPECT_FALSE(Q().LElevePeutEtreVueParLUtilisateurPourLesPiliersPersos(e, rien));
  EXPECT_FALSE(Q().LElevePeutEtreVueParLUtilisateurPourLesPiliersPersos(Eleve(a), 0));
}

TEST_F(CompetenceQueries, LanguageServicesOfTeachersClassesAndGroups) {
  const Cardinal p3 = Palier(u"P3"), p4 = Palier(u"P4");
  const Cardinal lve = Pilier(u"LVE-A2", TOrigine::OCPIL_LVE_A2);
  const Cardinal prof = Professeur(ToutesLesCompetences), autreProf = Professeur(ToutesLesCompetences);
  const Cardinal a = Classe(u"3A"), b = Classe(u"3B"), g = Groupe(u"G");
  const Cardinal anglais = Matiere(true), allemand = Matiere(true);
  const Cardinal anglaisA = Service(anglais, prof, a);
  const Cardinal allemandG = Service(allemand, prof, 0, g);
  const Cardinal allemandGA = Service(allemand, prof, a, g, allemandG);
  const Cardinal sousAnglais = Ligne(Base->XiSousMatiere(), [&](as::TypeSousMatiere& s) {
    s.NumeroMatiereMere = anglais;
    s.Libelle = u"Oral";
  });
  Service(sousAnglais, prof, a, 0, anglaisA, as::TypeGenreService::GS_SousMatiere);
  Service(Matiere(true), prof, b);  // a language service no student row names
  const Cardinal e1 = Eleve(a, g), e2 = Eleve(a), horsPilier = Eleve(b, g);
  ClassePilier(a, lve, p3);
  Validation(e1, lve, p3, allemandGA);
  Validation(e1, lve, p4, anglaisA);
  Validation(e2, lve, p3, anglaisA);
  // Not counted for the group: his class lacks the pillar.
  Validation(horsPilier, lve, p3, Service(allemand, autreProf, b));
  // The sub-service gives its parent, the part its group service, once each.
  EXPECT_EQ(Q().NumeroServicesLVEDeProfesseur(prof), (V{anglaisA, allemandG}));
  EXPECT_EQ(Q().NumeroServicesLVEDeProfesseur(autreProf).size(), 1u);
  EXPECT_EQ(Q().NumeroServicesLVEDeProfesseur(Professeur(Aucune)), V{});
  EXPECT_EQ(Q().NumeroServicesLVEDeClasse(a), (V{allemandGA, anglaisA}));
  EXPECT_EQ(Q().NumeroServicesLVEDeClasseEtPalier(a, p4), V{anglaisA});
  EXPECT_EQ(Q().NumerosElevesDeGroupePilier(g, lve), V{e1});
  EXPECT_EQ(Q().NumerosElevesDeGroupePilierEtPalier(g, lve, p4), V{});
  EXPECT_EQ(Q().NumeroServicesLVEDeGroupe(g), (V{allemandGA, anglaisA}));
  EXPECT_EQ(Q().NumeroServicesLVEDeGroupeEtPalier(g, p3), V{allemandGA});
  EXPECT_TRUE(Q().LV2A2DeLElevePeutEtreEvalueParLeProfesseur(e2, prof));
  EXPECT_FALSE(Q().LV2A2DeLElevePeutEtreEvalueParLeProfesseur(e2, autreProf));
  EXPECT_TRUE(Q().UnEleveDeLaClasseAChoisiUnServiceLVEDuProfesseur(a, prof));
  EXPECT_FALSE(Q().UnEleveDeLaClasseAChoisiUnServiceLVEDuProfesseur(a, autreProf));
}

TEST_F(CompetenceQueries, EvaluationsOfAServiceAndThoseLeftWithoutItems) {
  const Cardinal p3 = Palier(u"P3"), p4 = Palier(u"P4"), pilier = Pilier(u"PERSO");
  const Cardinal s3 = SousItem(Competence(Element(pilier, p3)), 1), c4 = Competence(Element(pilier, p4));
  const Cardinal s = Service(Matiere(false), Professeur(Aucune), Classe(u"3A"));
  const Cardinal vide = Evaluation(s), e3 = Evaluation(s), e4 = Evaluation(s);
  Evalue(e3, s3, 0);
  Evalue(e4, 0, c4);
  EXPECT_EQ(Q().NumerosEvaluationDeServicePalier(s, p3), V{e3});
  EXPECT_EQ(Q().NumerosEvaluationDeServicePalier(s, p4), V{e4});
  EXPECT_EQ(Q().NumerosEvaluationsSansRelationANettoyer({e4, vide, e3, 999}), (V{vide, 999}));
  EXPECT_TRUE(Q().ExisteRelationsEvaluationSousItemDEvaluationPiliersPersosEtPalier(e3, p3));
  EXPECT_FALSE(Q().ExisteRelationsEvaluationSousItemDEvaluationPiliersPersosEtPalier(e3, p4));
  const Cardinal commun = Pilier(u"MATH", TOrigine::OCPIL_MATH);
  const Cardinal e = Evaluation(s);
  Evalue(e, SousItem(Competence(Element(commun, p3)), 1), 0);
  EXPECT_FALSE(Q().ExisteRelationsEvaluationSousItemDEvaluationPiliersPersosEtPalier(e, p3));
}

TEST_F(CompetenceQueries, ThePillarOfAServicesMetaSubject) {
  const Cardinal pilier = Pilier(u"MATH", TOrigine::OCPIL_MATH);
  const Cardinal meta = Ligne(Base->XiMetaMatiere(), [&](sh::TypeMetaMatiere& m) {
    m.Libelle = u"Maths";
    m.NumeroPilierDeCompetence = pilier;
  });
  const Cardinal prof = Professeur(Aucune), a = Classe(u"3A");
  EXPECT_EQ(Q().NumeroPilierAssocieParDefautAuService(Service(Matiere(false, meta), prof, a)), pilier);
  EXPECT_EQ(Q().NumeroPilierAssocieParDefautAuService(Service(Matiere(false), prof, a)), 0u);
  EXPECT_EQ(Q().NumeroPilierAssocieParDefautAuService(0), 0u);
  EXPECT_EQ(Q().NumeroPilierAssocieParDefautAuService(999), 0u);
}

}  // namespace
}  // namespace model::queries
