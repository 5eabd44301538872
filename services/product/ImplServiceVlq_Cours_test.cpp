// The lessons' services: the roll-call weeks, the single-row setters, the
// lesson's deletion with everything attached, the teachers given in one
// call, and the checks of the relations' creations.
#include "services/product/ImplServiceVlq_Cours.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_AnnulationCours.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_RelationCoursEtiquette.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationCoursSubstitut.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/shared/TableQdr_EtiquetteCours.h"
#include "model/shared/TableQdr_Professeur.h"
#include "objectdb/ResultatOperationTableau.h"
#include "services/product/ImplServiceVlq_EleveEssai_test.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai::impl_service_vlq_cours_test {
namespace {

namespace as = model::assessment;
namespace mc = model::contracts;
using core::TypeDomaine;
using model::queries::essai::Ligne;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using OOT = objectdb::TypeOptionOperationTableau;

TypeDomaine Semaines(std::initializer_list<core::Integer> ASemaines) {
  TypeDomaine d;
  for (const core::Integer s : ASemaines) d.Inclure(s);
  return d;
}
const mc::TypeDomaineHebdomadaire& Hebdo(const TypeDomaine& ADomaine) {
  return shared::ContratDe<mc::TypeDomaineHebdomadaire>(ADomaine);
}

class Cours : public ::testing::Test {
 public:  // the tables of cases reach the services
  Cours() {
    C.Persister(C.Base->XiCours(), u"Cours");
    C.Persister(C.Base->XiAnnulationCours(), u"AnnulationCours");
    C.Persister(C.Base->XiRelationCoursEtiquette(), u"RelationCoursEtiquette");
    C.Persister(C.Base->XiRelationCoursRessource(), u"RelationCoursRessource");
    C.Persister(C.Base->XiRelationCoursSubstitut(), u"RelationCoursSubstitut");
    C.Persister(C.Base->XiCahierDeTexte(), u"CahierDeTexte");
    S = &C.Creer<TServiceCours>();
    Annulations = &C.Creer<TServiceAnnulationCours>();
    Etiquettes = &C.Creer<TServiceRelationCoursEtiquette>();
    Ressources = &C.Creer<TServiceRelationCoursRessource>();
    Substituts = &C.Creer<TServiceRelationCoursSubstitut>();
    Matiere = Ligne(C.Base->XiMatiere(), [](model::shared::TypeMatiere&) {});
    Etiquette = Ligne(C.Base->XiEtiquetteCours(), [](model::shared::TypeEtiquetteCours&) {});
    C.Base->XiCours()->AjouterHook(&Ecritures);
  }
  ~Cours() override { C.Base->XiCours()->EnleverHook(&Ecritures); }

  Cardinal NouveauCours(Cardinal APlace = 0) {
    as::TypeCours c;
    C.Base->XiCours()->InitialiserArticle(c);
    c.NumeroMatiere = Matiere;
    c.Place = APlace;
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(S->CreerSurModele(shared::ContratDe<mc::TypeCours>(c), n)));
    return n;
  }
  Cardinal Professeur() {
    return Ligne(C.Base->XiProfesseur(),
                 [this](model::shared::TypeProfesseur& p) { p.Nom = String(static_cast<size_t>(++Profs), u'p'); });
  }
  as::TypeCours Lu(Cardinal ACours) { return C.Base->XiCours()->Get(ACours); }

  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  TServiceCours* S = nullptr;
  TServiceAnnulationCours* Annulations = nullptr;
  TServiceRelationCoursEtiquette* Etiquettes = nullptr;
  TServiceRelationCoursRessource* Ressources = nullptr;
  TServiceRelationCoursSubstitut* Substituts = nullptr;
  Cardinal Matiere = 0, Etiquette = 0;
  int Profs = 0;
  TCompteurModifications Ecritures;
};

// --- roll-call weeks

struct TCasAppel {
  const char* Nom;
  bool PremiereSaisieProf, SecondeSaisieProf;
};

TEST_F(Cours, ARollCallWeekTickedTwiceGoesInThenOutOfBothDomains) {
  const TCasAppel cas[] = {{"teacher's entry, then not", true, false},
                           {"teacher's entry twice", true, true},
                           {"not the teacher's, then the teacher's", false, true},
                           {"never the teacher's", false, false}};
  for (const TCasAppel& c : cas) {
    SCOPED_TRACE(c.Nom);
    const Cardinal n = NouveauCours();
    // Week 7 was entered by the teacher before: no tick of week 5 touches it.
    ASSERT_TRUE(core::essai::SansErreur(S->ModifierDomaineAppel(n, Hebdo(Semaines({7})))));
    as::TypeCours r = Lu(n);
    r.DomaineAppelSaisieProf = Semaines({7});
    C.Base->XiCours()->ModifierCS(n, r);

    ASSERT_EQ(S->ModifierSemaineDansDomaineAppel(n, 5, c.PremiereSaisieProf).Get(), nullptr);
    EXPECT_EQ(Lu(n).DomaineAppel, Semaines({5, 7}));
    EXPECT_EQ(Lu(n).DomaineAppelSaisieProf, c.PremiereSaisieProf ? Semaines({5, 7}) : Semaines({7}));

    ASSERT_TRUE(core::essai::SansErreur(S->ModifierSemaineDansDomaineAppel(n, 5, c.SecondeSaisieProf)));
    EXPECT_EQ(Lu(n).DomaineAppel, Semaines({7}));
    EXPECT_EQ(Lu(n).DomaineAppelSaisieProf, Semaines({7}));
  }
}

TEST_F(Cours, TheRollCallWeeksAtBothEndsAreTicked) {
  const Cardinal n = NouveauCours();
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierSemaineDansDomaineAppel(n, 1, true)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierSemaineDansDomaineAppel(n, 52, false)));
  EXPECT_EQ(Lu(n).DomaineAppel, Semaines({1, 52}));
  EXPECT_EQ(Lu(n).DomaineAppelSaisieProf, Semaines({1}));
}

TEST_F(Cours, AWeekOutsideTheYearIsRefusedAndNothingIsWritten) {
  const Cardinal n = NouveauCours();
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierSemaineDansDomaineAppel(n, 3, true)));
  const as::TypeCours avant = Lu(n);
  const int ecritures = Ecritures.Nombre;
  for (const Cardinal semaine : {0u, 53u, 55u, 64u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(semaine);
    EXPECT_THAT(
        Message([&] { core::IgnorerResultat(S->ModifierSemaineDansDomaineAppel(n, semaine, true), u"it raises"); }),
        HasSubstr("Semaine hors de 1 à 52"));
  }
  EXPECT_EQ(Ecritures.Nombre, ecritures);
  EXPECT_EQ(Lu(n).DomaineAppel, avant.DomaineAppel);
  EXPECT_EQ(Lu(n).DomaineAppelSaisieProf, avant.DomaineAppelSaisieProf);
  // A missing lesson is the table's own refusal.
  EXPECT_THROW(core::IgnorerResultat(S->ModifierSemaineDansDomaineAppel(n + 9, 3, true), u"it raises"),
               objectdb::EExceptionArticleInexistant);
}

// --- setters

TEST_F(Cours, BothDomainsChangeInOneWriteWithTheFillerCleared) {
  const Cardinal n = NouveauCours();
  TypeDomaine cours = Semaines({1, 2, 3}), appel = Semaines({2});
  cours.FEmpty = 0x5A;
  appel.FEmpty = 0xFF;
  const int ecritures = Ecritures.Nombre;
  ASSERT_EQ(S->ModifierDomaineEtAppel(n, Hebdo(cours), Hebdo(appel)).Get(), nullptr);
  EXPECT_EQ(Ecritures.Nombre - ecritures, 1);
  EXPECT_EQ(Lu(n).DomaineCours, Semaines({1, 2, 3}));
  EXPECT_EQ(Lu(n).DomaineAppel, Semaines({2}));
}

TEST_F(Cours, EachSetterChangesItsFieldsOnly) {
  const Cardinal n = NouveauCours(4);
  const Cardinal autre = Ligne(C.Base->XiMatiere(), [](model::shared::TypeMatiere&) {});
  TypeDomaine d = Semaines({9, 10});
  d.FEmpty = 1;
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierDomaine(n, Hebdo(d))));
  EXPECT_EQ(Lu(n).DomaineCours, Semaines({9, 10}));
  EXPECT_TRUE(Lu(n).DomaineAppel.EstVide());
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierDomaineAppel(n, Hebdo(Semaines({10})))));
  EXPECT_EQ(Lu(n).DomaineAppel, Semaines({10}));
  EXPECT_EQ(Lu(n).DomaineCours, Semaines({9, 10}));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierPlaceEtDuree(n, 17, 3)));
  EXPECT_EQ(Lu(n).Place, 17u);
  EXPECT_EQ(Lu(n).Duree, 3u);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierMatiere(n, autre)));
  EXPECT_EQ(Lu(n).NumeroMatiere, autre);
}

TEST_F(Cours, AMissingSubjectOrLessonIsRefusedAndNothingChanges) {
  const Cardinal n = NouveauCours();
  const int ecritures = Ecritures.Nombre;
  EXPECT_THROW(core::IgnorerResultat(S->ModifierMatiere(n, 0), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierMatiere(n, Matiere + 50), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierMatiere(n + 9, Matiere), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierPlaceEtDuree(n + 9, 1, 1), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierDomaine(n + 9, Hebdo(Semaines({1}))), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(Ecritures.Nombre, ecritures);
  EXPECT_EQ(Lu(n).NumeroMatiere, Matiere);
}

// --- deletion

TEST_F(Cours, DeletingALessonRemovesWhatHangsOnItAndKeepsTheOtherLessons) {
  const Cardinal n = NouveauCours(1), normal = NouveauCours(2), substitut = NouveauCours(3);
  const Cardinal p = Professeur();
  Cardinal annulation = 0, ressource = 0, etiquette = 0, remplace = 0, remplacant = 0;
  ASSERT_TRUE(core::essai::SansErreur(Annulations->Creer(n, 0, Hebdo(Semaines({4})), annulation)));
  ASSERT_TRUE(core::essai::SansErreur(Ressources->Creer(n, p, ressource)));
  ASSERT_TRUE(core::essai::SansErreur(Etiquettes->Creer(n, Etiquette, 6, etiquette)));
  // n replaces another lesson
  ASSERT_TRUE(core::essai::SansErreur(Substituts->Creer(normal, n, Hebdo(Semaines({8})), remplace)));
  // another lesson replaces n
  ASSERT_TRUE(core::essai::SansErreur(Substituts->Creer(n, substitut, Hebdo(Semaines({9})), remplacant)));

  ASSERT_EQ(S->Supprimer(n).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiCours()->Existe(n));
  for (const Cardinal autre : {normal, substitut}) EXPECT_TRUE(C.Base->XiCours()->Existe(autre));
  EXPECT_FALSE(C.Base->XiAnnulationCours()->Existe(annulation));
  EXPECT_FALSE(C.Base->XiRelationCoursRessource()->Existe(ressource));
  EXPECT_FALSE(C.Base->XiRelationCoursEtiquette()->Existe(etiquette));
  EXPECT_FALSE(C.Base->XiRelationCoursSubstitut()->Existe(remplace));
  EXPECT_FALSE(C.Base->XiRelationCoursSubstitut()->Existe(remplacant));
  EXPECT_TRUE(C.Base->XiProfesseur()->Existe(p));
  // Without diary entries the diary's service was not asked for.
  EXPECT_TRUE(Faux.Journal.empty());
}

TEST_F(Cours, TheDeletionCascadesInOrderAndAsksTheDiaryToDeleteTheStoredFiles) {
  const Cardinal n = NouveauCours(), autre = NouveauCours(5);
  const Cardinal entree = Ligne(C.Base->XiCahierDeTexte(), [&](model::schoollife::TypeCahierDeTexte& e) {
    e.NumeroCours = n;
  });
  Cardinal annulation = 0, ressource = 0, etiquette = 0, normal = 0, substitut = 0;
  ASSERT_TRUE(core::essai::SansErreur(Annulations->Creer(n, 0, Hebdo(Semaines({4})), annulation)));
  ASSERT_TRUE(core::essai::SansErreur(Ressources->Creer(n, Professeur(), ressource)));
  ASSERT_TRUE(core::essai::SansErreur(Etiquettes->Creer(n, Etiquette, 6, etiquette)));
  ASSERT_TRUE(core::essai::SansErreur(Substituts->Creer(n, autre, Hebdo(Semaines({8})), normal)));
  ASSERT_TRUE(core::essai::SansErreur(Substituts->Creer(autre, n, Hebdo(Semaines({9})), substitut)));
  // Every service of what hangs on the lesson is a fake that deletes the rows given.
  auto supprimer = [this](objectdb::TXiClientServeur_* ATable) {
    return [ATable](const std::string& AOp, void* const* A) {
      if (AOp != "SupprimerTableau") return;
      for (const Cardinal r : *static_cast<const TCardinalDynArray*>(A[1])) ATable->DetruireCS(r);
    };
  };
  bool fichiers = false;
  Faux.Recenser<mc::IServiceAnnulationCours>().Reaction = supprimer(C.Base->XiAnnulationCours());
  Faux.Recenser<mc::IServiceCahierDeTexte>().Reaction = [&](const std::string& AOp, void* const* A) {
    fichiers = *static_cast<const bool*>(A[2]);
    supprimer(C.Base->XiCahierDeTexte())(AOp, A);
  };
  Faux.Recenser<mc::IServiceRelationCoursRessource>().Reaction = supprimer(C.Base->XiRelationCoursRessource());
  Faux.Recenser<mc::IServiceRelationCoursSubstitut>().Reaction = supprimer(C.Base->XiRelationCoursSubstitut());
  Faux.Recenser<mc::IServiceRelationCoursEtiquette>().Reaction = supprimer(C.Base->XiRelationCoursEtiquette());

  ASSERT_TRUE(core::essai::SansErreur(S->Supprimer(n)));
  const auto t = [](Cardinal x) { return "[" + std::to_string(x) + "],_)"; };
  EXPECT_THAT(Faux.Journal, ElementsAre("AnnulationCours.SupprimerTableau(" + t(annulation),
                                        "CahierDeTexte.SupprimerTableau([" + std::to_string(entree) + "],_,_)",
                                        "RelationCoursRessource.SupprimerTableau(" + t(ressource),
                                        "RelationCoursSubstitut.SupprimerTableau(" + t(normal),
                                        "RelationCoursSubstitut.SupprimerTableau(" + t(substitut),
                                        "RelationCoursEtiquette.SupprimerTableau(" + t(etiquette)));
  EXPECT_TRUE(fichiers);
  EXPECT_FALSE(C.Base->XiCours()->Existe(n));
  EXPECT_TRUE(C.Base->XiCours()->Existe(autre));
}

TEST_F(Cours, AFailingStepOfTheDeletionLeavesTheBaseAsItWas) {
  const Cardinal n = NouveauCours();
  Ligne(C.Base->XiCahierDeTexte(), [&](model::schoollife::TypeCahierDeTexte& e) { e.NumeroCours = n; });
  Cardinal annulation = 0;
  ASSERT_TRUE(core::essai::SansErreur(Annulations->Creer(n, 0, Hebdo(Semaines({4})), annulation)));
  // Without the diary's service, then with one that refuses.
  EXPECT_THAT(Message([&] { core::IgnorerResultat(S->Supprimer(n), u"it raises"); }), HasSubstr("Service non recensé"));
  EXPECT_TRUE(C.Base->XiCours()->Existe(n));
  EXPECT_TRUE(C.Base->XiAnnulationCours()->Existe(annulation));
  Faux.Recenser<mc::IServiceCahierDeTexte>().Reaction = [](const std::string&, void* const*) {
    throw core::EResultat(u"refusé");
  };
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(n), u"it raises"), core::EResultat);
  EXPECT_TRUE(C.Base->XiCours()->Existe(n));
  EXPECT_TRUE(C.Base->XiAnnulationCours()->Existe(annulation));
}

TEST_F(Cours, TheArrayDeletionRecordsAMissingLessonAndGoesOnWhenAsked) {
  const Cardinal a = NouveauCours(1), b = NouveauCours(2);
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(0), u"it raises"), objectdb::EExceptionArticleInexistant);
  const TRef<core::IResultat> r = S->SupprimerTableau({a, b + 40, b}, OOT::OOT_ContinuerSiErreur);
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_NE(t, nullptr);
  EXPECT_THAT(t->GetEchecs(), ElementsAre(b + 40));
  EXPECT_FALSE(C.Base->XiCours()->Existe(a));
  EXPECT_FALSE(C.Base->XiCours()->Existe(b));
}

// --- teachers

TEST_F(Cours, TeachersGivenInOneCallOnAMissingLessonMakeNoRow) {
  const Cardinal p = Professeur();
  for (const Cardinal cours : {0u, 77u}) {
    SCOPED_TRACE(cours);
    EXPECT_THROW(core::IgnorerResultat(Ressources->CreerTableauProfesseurs(cours, {p}, OOT::OOT_ContinuerSiErreur),
                                       u"it raises"),
                 objectdb::EExceptionArticleInexistant);
  }
  EXPECT_EQ(C.Base->XiRelationCoursRessource()->NombreArticles(), 0u);
}

TEST_F(Cours, TeachersGivenInOneCallRecordAMissingTeacherUnderItsNumber) {
  const Cardinal n = NouveauCours(), p = Professeur(), q = Professeur(), absent = q + 30;
  const TRef<core::IResultat> r = Ressources->CreerTableauProfesseurs(n, {p, absent, q}, OOT::OOT_ContinuerSiErreur);
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_NE(t, nullptr);
  EXPECT_THAT(t->GetEchecs(), ElementsAre(absent));
  EXPECT_THAT(C.Base->XiRelationCoursRessource()->NumerosProfesseursDeCoursNumero(n), ElementsAre(p, q));

  // The first failure ends the call: the teacher before it keeps its row.
  const Cardinal m = NouveauCours(3);
  EXPECT_ANY_THROW(core::IgnorerResultat(
      Ressources->CreerTableauProfesseurs(m, {p, absent, q}, OOT::OOT_AnnulerSiErreur), u"it raises"));
  EXPECT_THAT(C.Base->XiRelationCoursRessource()->NumerosProfesseursDeCoursNumero(m), ElementsAre(p));
}

TEST_F(Cours, ATeacherRowChangesItsTeacherOnlyForOneThatExists) {
  const Cardinal n = NouveauCours(), p = Professeur(), q = Professeur();
  Cardinal r = 0;
  ASSERT_TRUE(core::essai::SansErreur(Ressources->Creer(n, p, r)));
  EXPECT_THROW(core::IgnorerResultat(Ressources->ModifierProfesseur(r, 0), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(Ressources->ModifierProfesseur(r, q + 30), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(C.Base->XiRelationCoursRessource()->Get(r).NumeroProfesseur, p);
  ASSERT_TRUE(core::essai::SansErreur(Ressources->ModifierProfesseur(r, q)));
  EXPECT_EQ(C.Base->XiRelationCoursRessource()->Get(r).NumeroProfesseur, q);
}

// --- the relations' creations and deletions

struct TCasCreation {
  const char* Nom;
  std::function<TRef<core::IResultat>(Cours&, Cardinal /*lesson*/, Cardinal /*teacher*/)> Creer;
  objectdb::TXiClientServeur_* (*Table)(model::queries::TBaseXiVlq&);
};

TEST_F(Cours, ACreationNamingAMissingRowMakesNothing) {
  const Cardinal n = NouveauCours(), p = Professeur();
  const TCasCreation cas[] = {
      {"teacher of no lesson",
       [](Cours& f, Cardinal, Cardinal p) {
         Cardinal x;
         return f.Ressources->Creer(0, p, x);
       },
       [](model::queries::TBaseXiVlq& b) -> objectdb::TXiClientServeur_* { return b.XiRelationCoursRessource(); }},
      {"no teacher",
       [](Cours& f, Cardinal c, Cardinal) {
         Cardinal x;
         return f.Ressources->Creer(c, 0, x);
       },
       [](model::queries::TBaseXiVlq& b) -> objectdb::TXiClientServeur_* { return b.XiRelationCoursRessource(); }},
      {"label of a missing lesson",
       [](Cours& f, Cardinal c, Cardinal) {
         Cardinal x;
         return f.Etiquettes->Creer(c + 9, f.Etiquette, 2, x);
       },
       [](model::queries::TBaseXiVlq& b) -> objectdb::TXiClientServeur_* { return b.XiRelationCoursEtiquette(); }},
      {"no label",
       [](Cours& f, Cardinal c, Cardinal) {
         Cardinal x;
         return f.Etiquettes->Creer(c, 0, 2, x);
       },
       [](model::queries::TBaseXiVlq& b) -> objectdb::TXiClientServeur_* { return b.XiRelationCoursEtiquette(); }},
      {"substitute missing",
       [](Cours& f, Cardinal c, Cardinal) {
         Cardinal x;
         return f.Substituts->Creer(c, c + 9, Hebdo(Semaines({1})), x);
       },
       [](model::queries::TBaseXiVlq& b) -> objectdb::TXiClientServeur_* { return b.XiRelationCoursSubstitut(); }},
      {"normal lesson 0",
       [](Cours& f, Cardinal c, Cardinal) {
         Cardinal x;
         return f.Substituts->Creer(0, c, Hebdo(Semaines({1})), x);
       },
       [](model::queries::TBaseXiVlq& b) -> objectdb::TXiClientServeur_* { return b.XiRelationCoursSubstitut(); }},
  };
  for (const TCasCreation& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_THROW(core::IgnorerResultat(c.Creer(*this, n, p), u"it raises"), objectdb::EExceptionArticleInexistant);
    EXPECT_EQ(c.Table(*C.Base)->NombreArticles(), 0u);
  }
  // A cancellation's lesson is checked by the table alone.
  Cardinal x = 0;
  EXPECT_THROW(core::IgnorerResultat(Annulations->Creer(n + 9, 0, Hebdo(Semaines({1})), x), u"it raises"),
               objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(C.Base->XiAnnulationCours()->NombreArticles(), 0u);
}

TEST_F(Cours, TheRelationsAreWrittenAsGivenAndDeletedByNumber) {
  const Cardinal n = NouveauCours(), m = NouveauCours(2);
  Cardinal a = 0, e = 0, s = 0;
  TypeDomaine d = Semaines({3, 4});
  d.FEmpty = 9;
  ASSERT_TRUE(core::essai::SansErreur(Annulations->Creer(n, -3, Hebdo(d), a)));
  const as::TypeAnnulationCours annulation = C.Base->XiAnnulationCours()->Get(a);
  EXPECT_EQ(annulation.NumeroCours, n);
  EXPECT_EQ(annulation.CauseAnnulation, -3);
  EXPECT_EQ(annulation.Domaine, Semaines({3, 4}));
  ASSERT_TRUE(core::essai::SansErreur(Annulations->ModifierDomaine(a, Hebdo(Semaines({5})))));
  EXPECT_EQ(C.Base->XiAnnulationCours()->Get(a).Domaine, Semaines({5}));

  ASSERT_TRUE(core::essai::SansErreur(Etiquettes->Creer(n, Etiquette, 12, e)));
  EXPECT_EQ(C.Base->XiRelationCoursEtiquette()->Get(e).Semaine, 12u);
  EXPECT_EQ(C.Base->XiRelationCoursEtiquette()->Get(e).NumeroEtiquetteCours, Etiquette);

  ASSERT_TRUE(core::essai::SansErreur(Substituts->Creer(n, m, Hebdo(d), s)));
  EXPECT_EQ(C.Base->XiRelationCoursSubstitut()->Get(s).NumeroCoursNormal, n);
  EXPECT_EQ(C.Base->XiRelationCoursSubstitut()->Get(s).NumeroCoursSubstitut, m);
  EXPECT_EQ(C.Base->XiRelationCoursSubstitut()->Get(s).Domaine, Semaines({3, 4}));
  ASSERT_TRUE(core::essai::SansErreur(Substituts->ModifierDomaine(s, Hebdo(Semaines({6})))));
  EXPECT_EQ(C.Base->XiRelationCoursSubstitut()->Get(s).Domaine, Semaines({6}));

  EXPECT_THROW(core::IgnorerResultat(Annulations->Supprimer(0), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(Etiquettes->Supprimer(e + 5), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(Substituts->Supprimer(0), u"it raises"), objectdb::EExceptionArticleInexistant);
  ASSERT_TRUE(core::essai::SansErreur(Annulations->SupprimerTableau({a}, OOT::OOT_AnnulerSiErreur)));
  ASSERT_TRUE(core::essai::SansErreur(Etiquettes->SupprimerTableau({e}, OOT::OOT_AnnulerSiErreur)));
  ASSERT_TRUE(core::essai::SansErreur(Substituts->Supprimer(s)));
  EXPECT_FALSE(C.Base->XiAnnulationCours()->Existe(a));
  EXPECT_FALSE(C.Base->XiRelationCoursEtiquette()->Existe(e));
  EXPECT_FALSE(C.Base->XiRelationCoursSubstitut()->Existe(s));
  EXPECT_TRUE(C.Base->XiCours()->Existe(n));
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_cours_test
