// The teachers' and levels' meta-subject rows over a whole product base,
// through the real services of those rows, of the teaching services and of
// the classes, with the follow-ups installed as at start-up: the rows of an
// assignment found or created and its sums, a teacher's rows rebuilt, the
// rows recomputed when a subject changes meta-subject, a class changing
// level, the deletion of a teaching service, a meta-subject or a level, and
// the labels of a student's subjects under a meta-subject.
#include "services/product/EtapesMetaMatieres.h"

#include <gtest/gtest.h>

#include "business/assessment/ServiceVlq_RelationNiveauMetaMatiere.h"
#include "business/assessment/ServiceVlq_RelationProfMetaMatiere.h"
#include "business/assessment/VlqCalcul.h"
#include "business/assessment/VlqMetaMatiere.h"
#include "business/assessment/VlqRelationNiveauMetaMatiere.h"
#include "business/assessment/VlqRelationProfMetaMatiere.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationMetaMatiereEleve.h"
#include "model/assessment/TableVlq_RelationNiveauMetaMatiere.h"
#include "model/assessment/TableVlq_RelationProfMetaMatiere.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/shared/TableQdr_Professeur.h"
#include "services/product/ImplServiceVlq_ClasseEssai_test.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/product/ImplServiceVlq_Service.h"
#include "services/shared/CascadesQdr.h"

namespace services::product::essai::etapes_meta_matieres_test {
namespace {

namespace ba = business::assessment;
using as::TypeService;

class MetaMatieres : public TEssaiClasses {
 protected:
  MetaMatieres() {
    auto& b = *C.Base;
    C.Persister(b.XiDevoir(), u"Devoir");
    C.Persister(b.XiRelationDevoirService(), u"RelationDevoirService");
    C.Creer<TServiceRelationProfMetaMatiere>();
    C.Creer<TServiceRelationNiveauMetaMatiere>();
    Services = &C.Creer<TServiceService>();
    InstallerEtapesMetaMatieresVlq();
    N1 = NouveauNiveau(u"N1");
    N2 = NouveauNiveau(u"N2");
    M = Meta(u"LETTRES");
    M2 = Meta(u"LANGUES");
    A = Matiere(u"français", M);
    B = Matiere(u"latin", M);
    P = Ligne(b.XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = u"P"; });
    K = Ligne(b.XiClasse(), [&](as::TypeClasse& c) {
      c.Nom = u"4A";
      c.NumeroNiveau = N1;
    });
  }
  ~MetaMatieres() override {
    CrochetsService() = {};
    for (const auto e : {shared::TypeEtapeEnAttente::SuivreRelationsProfesseurMetaMatiere,
                         shared::TypeEtapeEnAttente::SupprimerRelationsProfesseurDeMetaMatiere,
                         shared::TypeEtapeEnAttente::SupprimerRelationsProfesseurDeNiveau})
      shared::InstallerEtapeEnAttente(e, nullptr);
  }

  Cardinal Meta(const String& ALibelle) {
    return Ligne(C.Base->XiMetaMatiere(), [&](model::shared::TypeMetaMatiere& m) { m.Libelle = ALibelle; });
  }
  Cardinal Matiere(const String& ALibelle, Cardinal AMeta) {
    return Ligne(C.Base->XiMatiere(), [&](model::shared::TypeMatiere& m) {
      m.Libelle = ALibelle;
      m.NumeroMetaMatiere = AMeta;
    });
  }
  Cardinal Service(Cardinal AMatiere, Cardinal AClasse) {
    return Ligne(C.Base->XiService(), [&](TypeService& s) {
      s.SetEstService(true);
      s.NumeroMatiere = AMatiere;
      s.NumeroProfesseur = P;
      s.NumeroClasse = AClasse;
      s.IdentServicePere = s.Ident;
    });
  }
  // An assignment of the service (and its link) averaging AMoyenne with that coefficient.
  Cardinal Devoir(Cardinal AService, ba::TypeNote AMoyenne, core::Word ACoefficient) {
    const Cardinal d = Ligne(C.Base->XiDevoir(), [&](as::TypeDevoir& r) {
      r.NumeroService = AService;
      r.Moyenne = AMoyenne;
      r.EcartSup = ba::ConstruireNote(1, 0);
      r.EcartInf = ba::ConstruireNote(2, 0);
      r.Coefficient = ACoefficient;
    });
    Ligne(C.Base->XiRelationDevoirService(), [&](as::TypeRelationDevoirService& l) {
      l.NumeroDevoir = d;
      l.NumeroService = AService;
    });
    return d;
  }
  Cardinal Ligne_(Cardinal AMeta, Cardinal ANiveau) {
    return C.Base->XiRelationProfMetaMatiere()->NumeroArticleDeMetaMatiereNiveauEtProfesseur(AMeta, ANiveau, P);
  }
  as::TypeRelationProfMetaMatiere Sommes(Cardinal AMeta, Cardinal ANiveau) {
    return C.Base->XiRelationProfMetaMatiere()->Get(Ligne_(AMeta, ANiveau));
  }
  Cardinal Niveau(Cardinal ANiveau, Cardinal AMeta) {
    return C.Base->XiRelationNiveauMetaMatiere()->NumeroArticleDeMetaMatiereEtNiveau(AMeta, ANiveau);
  }

  TServiceService* Services = nullptr;
  Cardinal N1 = 0, N2 = 0, M = 0, M2 = 0, A = 0, B = 0, P = 0, K = 0;
};

TEST_F(MetaMatieres, AnAssignmentsRowIsCreatedWhenMissingAndItsSumsCarryAtAHundredHundredths) {
  const Cardinal s = Service(A, K);
  const Cardinal d = Devoir(s, ba::ConstruireNote(10, 60), 256);
  Devoir(s, ba::ConstruireNote(10, 60), 512);
  Devoir(s, ba::NoteAbsent, 256);  // a mark adds nothing
  TBaseCouranteDuService courante(C.Base.get());
  ASSERT_EQ(Ligne_(M, N1), 0u);
  const Cardinal n = ba::NumeroRelationProfMetaMatiereDuDevoir(d);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(n, Ligne_(M, N1));
  EXPECT_EQ(ba::NumeroRelationProfMetaMatiereDuDevoir(d), n) << "found the second time, not created";
  EXPECT_EQ(C.Base->XiRelationProfMetaMatiere()->NombreArticles(), 1u);
  EXPECT_EQ(Sommes(M, N1).Coefficients, 0u);

  ba::ReconstruireRelationsProfMetaMatiereDuProfesseur(P);
  const as::TypeRelationProfMetaMatiere r = Sommes(M, N1);
  // 10.60 + 2 × 10.60 = 31.80; the deviations 1 + 2 and 2 + 4; coefficients 3.
  EXPECT_EQ(r.Moyennes, ba::ConstruireNoteLongue(31, 80));
  EXPECT_EQ(r.EcartsSup, ba::ConstruireNoteLongue(3, 0));
  EXPECT_EQ(r.EcartsInf, ba::ConstruireNoteLongue(6, 0));
  EXPECT_EQ(r.Coefficients, ba::ConstruireNoteLongue(3, 0));
}

TEST_F(MetaMatieres, ASubjectMovingMetaSubjectTakesItsSumsToTheNewRowAndTheEmptiedRowGoes) {
  const Cardinal s = Service(A, K);
  Devoir(s, ba::ConstruireNote(12, 0), 512);
  {
    TBaseCouranteDuService courante(C.Base.get());
    ba::ReconstruireRelationsProfMetaMatiereDuProfesseur(P);
  }
  ASSERT_EQ(Sommes(M, N1).Moyennes, ba::ConstruireNoteLongue(24, 0));
  // The subjects' service writes the new meta-subject, then runs the step.
  auto matiere = C.Base->XiMatiere()->Get(A);
  matiere.NumeroMetaMatiere = M2;
  C.Base->XiMatiere()->ModifierCS(A, matiere);
  shared::ExecuterEtapeEnAttente(shared::TypeEtapeEnAttente::SuivreRelationsProfesseurMetaMatiere, *C.Base, C.Liste, A,
                                 M, M2);
  EXPECT_EQ(Ligne_(M, N1), 0u) << "no service of the teacher stands for the old row";
  ASSERT_NE(Ligne_(M2, N1), 0u);
  EXPECT_EQ(Sommes(M2, N1).Moyennes, ba::ConstruireNoteLongue(24, 0));
  EXPECT_EQ(Sommes(M2, N1).Coefficients, ba::ConstruireNoteLongue(2, 0));
}

TEST_F(MetaMatieres, DeletingTheLastServiceOfAMetaSubjectDeletesTheTeachersAndTheLevelsRows) {
  const Cardinal s1 = Service(A, K), s2 = Service(B, K);
  {
    TBaseCouranteDuService courante(C.Base.get());
    ASSERT_TRUE(ba::CreerRelationProfMetaMatiere(P, M, N1));
    ASSERT_TRUE(ba::AffecterNiveauALaMetaMatiere(N1, M));
  }
  ASSERT_NE(Ligne_(M, N1), 0u);
  ASSERT_NE(Niveau(N1, M), 0u);
  ASSERT_EQ(Services->Supprimer(s1).Get(), nullptr);
  EXPECT_NE(Ligne_(M, N1), 0u) << "the other service still needs it";
  EXPECT_NE(Niveau(N1, M), 0u);
  ASSERT_EQ(Services->Supprimer(s2).Get(), nullptr);
  EXPECT_EQ(Ligne_(M, N1), 0u);
  EXPECT_EQ(Niveau(N1, M), 0u);
}

TEST_F(MetaMatieres, AClassChangingLevelCarriesItsMetaSubjectsAndRebuildsItsTeachersRows) {
  const Cardinal s = Service(A, K);
  Devoir(s, ba::ConstruireNote(15, 0), 256);
  {
    TBaseCouranteDuService courante(C.Base.get());
    ASSERT_TRUE(ba::AffecterNiveauALaMetaMatiere(N1, M));
    ASSERT_TRUE(ba::CreerRelationProfMetaMatiere(P, M, N1));
  }
  ASSERT_EQ(S->ModifierNiveau(K, N2).Get(), nullptr);
  EXPECT_EQ(Niveau(N1, M), 0u) << "no class of the old level teaches the meta-subject";
  EXPECT_NE(Niveau(N2, M), 0u);
  EXPECT_EQ(Ligne_(M, N1), 0u);
  ASSERT_NE(Ligne_(M, N2), 0u);
  EXPECT_EQ(Sommes(M, N2).Moyennes, ba::ConstruireNoteLongue(15, 0));

  // Another class of the level keeps the old level's row.
  const Cardinal k2 = Ligne(C.Base->XiClasse(), [&](as::TypeClasse& c) {
    c.Nom = u"4B";
    c.NumeroNiveau = N2;
  });
  Service(B, k2);
  ASSERT_EQ(S->ModifierNiveau(K, N1).Get(), nullptr);
  EXPECT_NE(Niveau(N2, M), 0u);
  EXPECT_NE(Niveau(N1, M), 0u);
}

TEST_F(MetaMatieres, DeletingAMetaSubjectOrALevelDeletesTheTeachersRowsNamingIt) {
  TBaseCouranteDuService courante(C.Base.get());
  ASSERT_TRUE(ba::CreerRelationProfMetaMatiere(P, M, N1));
  ASSERT_TRUE(ba::CreerRelationProfMetaMatiere(P, M2, N1));
  ASSERT_TRUE(ba::CreerRelationProfMetaMatiere(P, M2, N2));
  using E = shared::TypeEtapeEnAttente;
  shared::ExecuterEtapeEnAttente(E::SupprimerRelationsProfesseurDeMetaMatiere, *C.Base, C.Liste, M);
  EXPECT_EQ(Ligne_(M, N1), 0u);
  EXPECT_NE(Ligne_(M2, N1), 0u);
  shared::ExecuterEtapeEnAttente(E::SupprimerRelationsProfesseurDeNiveau, *C.Base, C.Liste, N1);
  EXPECT_EQ(Ligne_(M2, N1), 0u);
  EXPECT_NE(Ligne_(M2, N2), 0u);
}

TEST_F(MetaMatieres, AStudentsSubjectsUnderAMetaSubjectAreTheOnesHisServicesTeach) {
  const Cardinal e = Eleve(u"Durand");
  Membre(K, e, kRentree, kRentree + 300);
  Service(A, K);
  Service(B, K);
  const Cardinal grec = Matiere(u"grec", M);  // not taught to him
  for (const Cardinal m : {A, grec, B})
    Ligne(C.Base->XiRelationMetaMatiereEleve(), [&](as::TypeRelationMetaMatiereEleve& r) {
      r.NumeroMetaMatiere = M;
      r.NumeroEleve = e;
      r.NumeroMatiere = m;
    });
  TBaseCouranteDuService courante(C.Base.get());
  using R = ba::TRelationMetaMatiereEleve;
  EXPECT_EQ(R::StrListeDesMatieresDessRelationsMetaMatiereEleveDeMetaMatiereEtDEleveNumero(M, e), u"Français, latin");
  EXPECT_EQ(R::GetTableauMatiereDesRelationsMetaMatiereEleveDeMetaMatiereEtDEleveNumero(M, e, false).size(), 3u);
  EXPECT_EQ(R::StrListeDesMatieresDessRelationsMetaMatiereEleveDeMetaMatiereEtDEleveNumero(M2, e), u"");
  EXPECT_EQ(R::NumeroMetaMatiereDansRelationEleveEtMatiere(e, grec), M);
  EXPECT_EQ(R::NumeroMetaMatiereDansRelationEleveEtMatiere(Eleve(u"Martin"), A), 0u);
}

TEST_F(MetaMatieres, ALevelShowsItsShownMetaSubjectsByRankAndAllHiddenIsNone) {
  const Cardinal m3 = Meta(u"SCIENCES");
  const auto rang = [&](Cardinal ANiveau, Cardinal AMeta, Cardinal AOrdre, bool AAffiche) {
    Ligne(C.Base->XiRelationNiveauMetaMatiere(), [&](as::TypeRelationNiveauMetaMatiere& r) {
      r.NumeroNiveau = ANiveau;
      r.NumeroMetaMatiere = AMeta;
      r.Ordre = AOrdre;
      r.EstAffiche = AAffiche;
    });
  };
  rang(N1, m3, 1, true);
  rang(N1, M, 2, false);
  rang(N1, M2, 3, true);
  rang(N2, M, 1, false);
  TBaseCouranteDuService courante(C.Base.get());
  core::TCardinalDynArray metas;
  ba::MetaMatieresAfficheesDuNiveau(N2, metas);
  EXPECT_TRUE(metas.empty());
  ba::MetaMatieresAfficheesDuNiveau(N1, metas);
  ba::MetaMatieresAfficheesDuNiveau(N1, metas);
  EXPECT_EQ(metas, (core::TCardinalDynArray{std::min(m3, M2), std::max(m3, M2)})) << "sorted, each once";
  auto* niveaux = C.Base->XiNiveau();
  auto* tableMetas = C.Base->XiMetaMatiere();
  ASSERT_TRUE(niveaux->AccederParNumero(N1));
  tableMetas->AccederParNumero(M);
  core::TCardinalDynArray vus;
  EXPECT_FALSE(ba::ParcourirMetaMatieresAfficheesDuNiveauCourant([&] {
    vus.push_back(tableMetas->NumArticleCourant);
    return false;
  }));
  EXPECT_EQ(vus, (core::TCardinalDynArray{m3, M2})) << "by rank";
  EXPECT_EQ(tableMetas->NumArticleCourant, M) << "put back";
  // The row of a service: its class's level and its subject's meta-subject.
  const Cardinal s = Service(A, K);
  ASSERT_TRUE(ba::ChercherRelationNiveauMetaMatiereDuService(s)) << "shown or not";
  const auto& ligne = C.Base->XiRelationNiveauMetaMatiere()->Get(C.Base->XiRelationNiveauMetaMatiere()->NumArticleCourant);
  EXPECT_EQ(ligne.NumeroNiveau, N1);
  EXPECT_EQ(ligne.NumeroMetaMatiere, M);
  EXPECT_FALSE(ba::ChercherRelationNiveauMetaMatiereDuService(Service(A, 0))) << "no class";
  EXPECT_FALSE(ba::ChercherRelationNiveauMetaMatiereDuService(999));
}

}  // namespace
}  // namespace services::product::essai::etapes_meta_matieres_test
