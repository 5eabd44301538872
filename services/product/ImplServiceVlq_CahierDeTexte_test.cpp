// The homework diary's entries (one per course and week set, the setters'
// checks, the first-Monday move, the shortened year, the deletion with its
// homework and documents, reached by the category and the year services),
// the work models and the students' completion rows.
#include "services/product/ImplServiceVlq_CahierDeTexte.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/schoollife/TableVlq_ModeleTravailAFaire.h"
#include "model/schoollife/TableVlq_RelationTravailAFaireEleve.h"
#include "objectdb/ResultatOperationTableau.h"
#include "platform/Horloge.h"
#include "services/product/DocumentsEssai_test.h"
#include "services/product/ImplServiceVlq_ModeleTravailAFaire.h"
#include "services/product/ImplServiceVlq_RelationTravailAFaireEleve.h"
#include "services/product/OptionsTableauEssai_test.h"
#include "services/product/ServiceCategorieCahierDeTexte.h"
#include "services/shared/GrilleEssai_test.h"
#include "services/shared/ImplServiceQdr_ParametresAnnee.h"

namespace services::product::essai::impl_service_vlq_cahier_de_texte_test {
namespace {

using core::TypeDomaine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using OOT = objectdb::TypeOptionOperationTableau;

TypeDomaine Semaines(const std::vector<int>& ASemaines) {
  TypeDomaine d;
  for (const int s : ASemaines) d.Inclure(s);
  return d;
}
const mc::TypeDomaineHebdomadaire& Hebdo(const TypeDomaine& ADomaine) {
  return shared::ContratDe<mc::TypeDomaineHebdomadaire>(ADomaine);
}
std::vector<int> Liste(const TypeDomaine& ADomaine) {
  std::vector<int> r;
  for (int s = 1; s <= 52; ++s)
    if (ADomaine.Contient(s)) r.push_back(s);
  return r;
}

class Cahier : public ::testing::Test {
 protected:
  Cardinal CoursDe(const std::vector<int>& ASemaines) {
    return Ligne(C.Base->XiCours(), [&](model::assessment::TypeCours& c) { c.DomaineCours = Semaines(ASemaines); });
  }
  Cardinal Entree(Cardinal ACours, const std::vector<int>& ASemaines) {
    return Ligne(C.Base->XiCahierDeTexte(), [&](sl::TypeCahierDeTexte& e) {
      e.NumeroCours = ACours;
      e.Domaine = Semaines(ASemaines);
    });
  }
  sl::TypeCahierDeTexte Lu(Cardinal ANumero) { return C.Base->XiCahierDeTexte()->Get(ANumero); }
  sl::TXiCahierDeTexte& T() { return *C.Base->XiCahierDeTexte(); }

  TCoteVlq C;
  TCoteDocuments D{C};
  TRef<mc::IServiceCahierDeTexte> S = D.Cahier();
};

TEST_F(Cahier, OneEntryPerCourseAndExactWeekSet) {
  Cardinal a = 0, b = 0, c = 0, d = 0;
  ASSERT_TRUE(core::essai::SansErreur(S->Creer(u"Chapitre 1", D.Cours, Hebdo(Semaines({7})), a)));
  EXPECT_THAT(Message([&] { core::IgnorerResultat(S->Creer(u"Encore", D.Cours, Hebdo(Semaines({7})), b), u"it raises"); }),
              HasSubstr("Cet article existe déjà"));
  // An overlapping set, or the same set of another course, is another entry.
  ASSERT_TRUE(core::essai::SansErreur(S->Creer(u"Chapitre 2", D.Cours, Hebdo(Semaines({7, 8})), c)));
  ASSERT_TRUE(core::essai::SansErreur(S->Creer(u"Autre cours", CoursDe({7}), Hebdo(Semaines({7})), d)));
  EXPECT_EQ(T().NombreArticles(), 4);  // with the fixture's entry of week 5
  const sl::TypeCahierDeTexte e = Lu(a);
  EXPECT_EQ(e.Titre, u"Chapitre 1");
  EXPECT_EQ(e.NumeroCours, D.Cours);
  EXPECT_EQ(Liste(e.Domaine), std::vector<int>{7});
  EXPECT_EQ(e.NumeroCategorie, 0u);
  EXPECT_FALSE(e.Publie);
  // The whole record passed is checked the same way.
  sl::TypeCahierDeTexte modele = Lu(c);
  modele.Titre = u"Copie";
  EXPECT_THAT(Message([&] {
                core::IgnorerResultat(S->CreerSurModele(shared::ContratDe<mc::TypeCahierDeTexte>(modele), b), u"it raises");
              }),
              HasSubstr("Cet article existe déjà"));
  modele.Domaine = Semaines({9});
  ASSERT_FALSE(S->CreerSurModele(shared::ContratDe<mc::TypeCahierDeTexte>(modele), b));
  EXPECT_EQ(Lu(b).Titre, u"Copie");
  EXPECT_EQ(T().NombreArticles(), 5);
}

TEST_F(Cahier, TheFillerByteOfTheWeekSetIsNotStored) {
  TypeDomaine d = Semaines({12});
  d.FEmpty = 0xAB;
  Cardinal n = 0;
  ASSERT_FALSE(S->Creer(u"x", D.Cours, Hebdo(d), n));
  EXPECT_EQ(Lu(n).Domaine.FEmpty, 0);
}

TEST_F(Cahier, ReferencesAreCheckedBeforeAnyWrite) {
  Cardinal n = 0;
  for (const Cardinal cours : {Cardinal{0}, D.Cours + 50})
    EXPECT_THROW(core::IgnorerResultat(S->Creer(u"x", cours, Hebdo(Semaines({3})), n), u"it raises"),
                 objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierCours(D.Entree, 0), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierCategorie(D.Entree, 77), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierTitre(D.Entree + 60, u"x"), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(T().NombreArticles(), 1);
  EXPECT_EQ(Lu(D.Entree).NumeroCours, D.Cours);

  const Cardinal categorie = Ligne(C.Base->XiCategorieCahierDeTexte(), [](sl::TypeCategorieCahierDeTexte&) {});
  const Cardinal autreCours = CoursDe({5});
  ASSERT_FALSE(S->ModifierCategorie(D.Entree, categorie));
  ASSERT_FALSE(S->ModifierCours(D.Entree, autreCours));
  ASSERT_FALSE(S->ModifierTitre(D.Entree, u"Titre"));
  ASSERT_FALSE(S->ModifierContenu(D.Entree, u"Le<br>contenu"));
  ASSERT_FALSE(S->ModifierPublication(D.Entree, true));
  ASSERT_FALSE(S->ModifierDateVisa(D.Entree, 46010.5));
  const sl::TypeCahierDeTexte e = Lu(D.Entree);
  EXPECT_EQ(e.NumeroCategorie, categorie);
  EXPECT_EQ(e.NumeroCours, autreCours);
  EXPECT_EQ(e.Titre, u"Titre");
  EXPECT_EQ(e.Contenu, u"Le<br>contenu");
  EXPECT_TRUE(e.Publie);
  EXPECT_EQ(e.DateVisa, 46010.5);
  ASSERT_FALSE(S->ModifierCategorie(D.Entree, 0));
  EXPECT_EQ(Lu(D.Entree).NumeroCategorie, 0u);
}

TEST_F(Cahier, AWholeRecordKeepsTheStoredIdent) {
  sl::TypeCahierDeTexte e = Lu(D.Entree);
  const Cardinal ident = e.Ident;
  e.Ident = ident + 500;
  e.Titre = u"Remplacé";
  ASSERT_FALSE(S->Modifier(D.Entree, shared::ContratDe<mc::TypeCahierDeTexte>(e)));
  EXPECT_EQ(Lu(D.Entree).Ident, ident);
  EXPECT_EQ(Lu(D.Entree).Titre, u"Remplacé");
}

class CahierTableau : public Cahier, public ::testing::WithParamInterface<TCasOptionTableau> {};

TEST_P(CahierTableau, TheVisaAndStaffArraysRecordTheMissingEntryUnderTheOption) {
  const Cardinal a = D.Entree, b = Entree(D.Cours, {6});
  const Cardinal absent = b + 30;
  VerifierOptionTableau(GetParam(), absent, [&](OOT AOption) { return S->ModifierDateVisaTableau({a, absent, b}, 46020, AOption); });
  EXPECT_EQ(Lu(a).DateVisa, 46020);
  EXPECT_EQ(Lu(b).DateVisa, GetParam().DernierGarde ? 0 : 46020);
  const Cardinal personnel = Ligne(C.Base->XiPersonnel(), [](model::shared::TypePersonnel&) {});
  VerifierOptionTableau(GetParam(), absent,
                        [&](OOT AOption) { return S->ModifierPersonnelTableau({a, absent, b}, personnel, AOption); });
  EXPECT_EQ(Lu(a).NumeroPersonnel, personnel);
  EXPECT_EQ(Lu(b).NumeroPersonnel, GetParam().DernierGarde ? 0u : personnel);
}

INSTANTIATE_TEST_SUITE_P(Options, CahierTableau, CasOptionsTableau(), NomCasOptionTableau);

// --- the first Monday moved

struct TCasPremierLundi {
  const char* Nom;
  std::vector<int> Entree, Cours;
  int Decalage;
  std::vector<int> Apres;  // empty: the entry is deleted
};

class PremierLundi : public Cahier, public ::testing::WithParamInterface<TCasPremierLundi> {};

TEST_P(PremierLundi, TheEntryMovesToItsFirstWeekShiftedOrGoes) {
  const TCasPremierLundi& c = GetParam();
  const Cardinal n = Entree(CoursDe(c.Cours), c.Entree);
  const TypeDomaine annee = TypeDomaine::Plein();  // weeks 1 to 52
  const Cardinal ident = Lu(n).Ident;
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierDomaineSurModificationPremierLundi(n, c.Decalage, Hebdo(annee))));
  if (c.Apres.empty()) {
    EXPECT_FALSE(T().Existe(n));
    return;
  }
  ASSERT_TRUE(T().Existe(n));
  EXPECT_EQ(Liste(Lu(n).Domaine), c.Apres);
  EXPECT_EQ(Lu(n).Ident, ident);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PremierLundi,
    ::testing::Values(TCasPremierLundi{"Semaine51Plus2", {51}, {51, 52}, 2, {}},
                      TCasPremierLundi{"Semaine3VersLe5", {3}, {5}, 2, {5}},
                      TCasPremierLundi{"CoursAbsentCetteSemaine", {3}, {3, 4}, 2, {}},
                      TCasPremierLundi{"SemaineZero", {2}, {1, 2}, -2, {}},
                      TCasPremierLundi{"PlusieursSemainesDeviennentUne", {4, 9}, {5, 10}, 1, {5}},
                      TCasPremierLundi{"Recul", {10}, {8}, -2, {8}}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(Cahier, TheMoveOfAMissingEntryChangesNothing) {
  ASSERT_FALSE(S->ModifierDomaineSurModificationPremierLundi(D.Entree + 20, 1, Hebdo(TypeDomaine::Plein())));
  EXPECT_EQ(T().NombreArticles(), 1);
}

TEST_F(Cahier, AShortenedYearDeletesTheEntriesOutsideItAndRecordsOnlyThem) {
  const Cardinal dehors = Entree(D.Cours, {40, 41}), aCheval = Entree(D.Cours, {30, 31});
  const Cardinal absent = dehors + 40;
  const TRef<core::IResultat> r = S->VerifierTableauSurModificationDerniereDate(
      {D.Entree, absent, dehors, aCheval}, Hebdo(Semaines({1, 2, 3, 4, 5, 30})), OOT::OOT_ContinuerSiErreur);
  // The missing number would be a failure if it had been tried.
  EXPECT_TRUE(core::essai::SansErreur(r));
  EXPECT_TRUE(T().Existe(D.Entree));
  EXPECT_TRUE(T().Existe(aCheval));
  EXPECT_FALSE(T().Existe(dehors));
}

// --- deletion

TEST_F(Cahier, DeletingAnEntryKeepsADocumentItSharesAndDeletesTheOnesItAloneHolds) {
  D.AvecFichiers();
  const Cardinal autre = Entree(D.Cours, {6});
  const Cardinal partage = D.Fichier(u"Partagé.pdf", "p", D.Entree);
  Cardinal lienAutre = 0;
  ASSERT_FALSE(mc::Acceder<mc::IServiceRelationDocumentJointTAF>(C.Liste)->Creer(partage, 0, autre, lienAutre));
  const Cardinal propre = D.Fichier(u"Propre.pdf", "q", D.Entree);
  const Cardinal lien = D.Lien(u"https://exemple.fr", D.Entree);
  const auto cheminPartage = D.CheminDe(D.TD().Get(partage).LienExterne.NumeroFichierExterne);
  const auto cheminPropre = D.CheminDe(D.TD().Get(propre).LienExterne.NumeroFichierExterne);
  const Cardinal item = Ligne(C.Base->XiTravailAFaire(), [&](sl::TypeTravailAFaire& t) { t.NumeroCahierDeTexte = D.Entree; });

  ASSERT_TRUE(core::essai::SansErreur(S->Supprimer(D.Entree, true)));
  EXPECT_FALSE(T().Existe(D.Entree));
  EXPECT_FALSE(C.Base->XiTravailAFaire()->Existe(item));
  EXPECT_THAT(D.TD().NumerosArticles(), ElementsAre(partage));
  EXPECT_THAT(D.TR().NumerosArticles(), ElementsAre(lienAutre));
  EXPECT_TRUE(std::filesystem::exists(cheminPartage));
  EXPECT_FALSE(std::filesystem::exists(cheminPropre));
  EXPECT_FALSE(D.TD().Existe(lien));
  EXPECT_EQ(D.TF().NombreArticles(), 1);
}

TEST_F(Cahier, DeletingWithoutTheStoredFilesKeepsThemOnDisk) {
  D.AvecFichiers();
  const Cardinal propre = D.Fichier(u"Propre.pdf", "q", D.Entree);
  const Cardinal f = D.TD().Get(propre).LienExterne.NumeroFichierExterne;
  const auto chemin = D.CheminDe(f);
  ASSERT_TRUE(core::essai::SansErreur(S->Supprimer(D.Entree, false)));
  EXPECT_EQ(D.TD().NombreArticles(), 0);
  EXPECT_FALSE(D.TF().Existe(f));
  EXPECT_TRUE(std::filesystem::exists(chemin));
}

TEST_F(Cahier, AFailingStepOfTheDeletionKeepsEverything) {
  D.AvecFichiers();
  const Cardinal propre = D.Fichier(u"Propre.pdf", "q", D.Entree);
  const Cardinal item = Ligne(C.Base->XiTravailAFaire(), [&](sl::TypeTravailAFaire& t) { t.NumeroCahierDeTexte = D.Entree; });
  D.Fichiers->Refus = true;
  EXPECT_ANY_THROW(core::IgnorerResultat(S->Supprimer(D.Entree, true), u"it raises"));
  EXPECT_TRUE(T().Existe(D.Entree));
  EXPECT_TRUE(C.Base->XiTravailAFaire()->Existe(item));
  EXPECT_TRUE(D.TD().Existe(propre));
  EXPECT_EQ(D.TR().NombreArticles(), 1);
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(0, true), u"it raises"), objectdb::EExceptionArticleInexistant);
}

TEST_F(Cahier, DeletingACategoryThroughTheRealDiaryServiceLeavesItsEntriesWithoutCategory) {
  C.Creer<TServiceCategorieCahierDeTexte>();
  auto categories = mc::Acceder<mc::IServiceCategorieCahierDeTexte>(C.Liste);
  Cardinal categorie = 0, autre = 0;
  ASSERT_FALSE(categories->Creer(u"Cours", categorie));
  ASSERT_FALSE(categories->Creer(u"TP", autre));
  const Cardinal b = Entree(D.Cours, {6}), c = Entree(D.Cours, {7});
  ASSERT_FALSE(S->ModifierCategorie(D.Entree, categorie));
  ASSERT_FALSE(S->ModifierCategorie(b, categorie));
  ASSERT_FALSE(S->ModifierCategorie(c, autre));
  ASSERT_TRUE(core::essai::SansErreur(categories->Supprimer(categorie)));
  EXPECT_FALSE(C.Base->XiCategorieCahierDeTexte()->Existe(categorie));
  EXPECT_EQ(Lu(D.Entree).NumeroCategorie, 0u);
  EXPECT_EQ(Lu(b).NumeroCategorie, 0u);
  EXPECT_EQ(Lu(c).NumeroCategorie, autre);
  EXPECT_EQ(T().NombreArticles(), 3);
}

// --- the year service moving the first Monday

TEST_F(Cahier, TheYearServiceMovesTheEntriesThroughTheRealDiaryService) {
  const core::TDateTime lundi = platform::EncoderDate(2010, 9, 6);
  shared::essai::GrilleVingtPlaces(*C.Base->ParametresGrille(), {true, true, true, true, true, false, false});
  C.Base->ParametresAnnee()->SetPremiereEtDerniereDate(lundi, lundi + 363, true);
  shared::essai::TFauxServices faux{C.Liste};
  for (auto* f : {&faux.Recenser<mc::IServiceRelationClasseEleve>(), &faux.Recenser<mc::IServiceRelationGroupeEleve>(),
                  &faux.Recenser<mc::IServiceJourFerie>(), &faux.Recenser<mc::IServiceDispense>(),
                  &faux.Recenser<mc::IServicePeriodeNotation>(),
                  &faux.Recenser<mc::IServiceRelationPeriodeNotationClasse>(), &faux.Recenser<mc::IServiceRetard>(),
                  &faux.Recenser<mc::IServicePunition>(), &faux.Recenser<mc::IServiceAbsenceEleve>()})
    f->Journaliser = false;
  // The courses' service moves the weeks as the real one would.
  faux.Recenser<mc::IServiceCours>().Reaction = [this](const std::string& AOp, void* const* A) {
    if (AOp != "ModifierDomaineEtAppel") return;
    auto c = C.Base->XiCours()->Get(*static_cast<Cardinal*>(A[1]));
    c.DomaineCours = *static_cast<const TypeDomaine*>(A[2]);
    C.Base->XiCours()->ModifierCS(*static_cast<Cardinal*>(A[1]), c);
  };
  auto& annee = C.Creer<shared::TServiceParametresAnnee>();
  const Cardinal cours = CoursDe({3, 51});
  const Cardinal fin = Entree(cours, {51}), debut = Entree(cours, {3});
  ASSERT_TRUE(core::essai::SansErreur(annee.AffecterPremiereDate(lundi - 14, false, false, false, false)));
  EXPECT_EQ(Liste(C.Base->XiCours()->Get(cours).DomaineCours), (std::vector<int>{5}));
  EXPECT_FALSE(T().Existe(fin));
  ASSERT_TRUE(T().Existe(debut));
  EXPECT_EQ(Liste(Lu(debut).Domaine), std::vector<int>{5});
}

// --- work models and completion rows

class Modeles : public Cahier {
 protected:
  Modeles() {
    C.Persister(C.Base->XiModeleTravailAFaire(), u"ModeleTravailAFaire");
    C.Persister(C.Base->XiRelationTravailAFaireEleve(), u"RelationTravailAFaireEleve");
    C.Creer<TServiceModeleTravailAFaire>();
    C.Creer<TServiceRelationTravailAFaireEleve>();
    M = mc::Acceder<mc::IServiceModeleTravailAFaire>(C.Liste);
    R = mc::Acceder<mc::IServiceRelationTravailAFaireEleve>(C.Liste);
  }
  TRef<mc::IServiceModeleTravailAFaire> M;
  TRef<mc::IServiceRelationTravailAFaireEleve> R;
};

TEST_F(Modeles, AWorkModelIsCutTo200CharactersAndNeedsAnExistingTeacherOrNone) {
  Cardinal n = 0, commun = 0;
  const auto genre = shared::Enumere<mc::TypeGenreTravailAFaire>(sl::TypeGenreTravailAFaire::G2_AFaire);
  ASSERT_FALSE(M->Creer(D.Professeur, String(201, u'e'), genre, n));
  const sl::TypeModeleTravailAFaire m = C.Base->XiModeleTravailAFaire()->Get(n);
  EXPECT_EQ(m.Libelle.VersChaine(), String(200, u'e'));
  EXPECT_EQ(m.NumeroProfesseur, D.Professeur);
  EXPECT_EQ(m.GenreTAF, sl::TypeGenreTravailAFaire::G2_AFaire);
  ASSERT_FALSE(M->Creer(0, u"Pour tous", genre, commun));
  EXPECT_THROW(core::IgnorerResultat(M->Creer(D.Professeur + 9, u"x", genre, n), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  ASSERT_FALSE(M->ModifierLibelle(commun, String(230, u'f')));
  EXPECT_EQ(C.Base->XiModeleTravailAFaire()->Get(commun).Libelle.VersChaine(), String(200, u'f'));
  ASSERT_FALSE(M->Supprimer(commun));
  EXPECT_FALSE(C.Base->XiModeleTravailAFaire()->Existe(commun));
  EXPECT_ANY_THROW(core::IgnorerResultat(M->Supprimer(commun), u"it raises"));
}

TEST_F(Modeles, ACompletionRowNeedsAStudentAndAnItem) {
  const Cardinal eleve = Ligne(C.Base->XiEleve(), [](model::assessment::TypeEleve&) {});
  const Cardinal item = Ligne(C.Base->XiTravailAFaire(), [&](sl::TypeTravailAFaire& t) { t.NumeroCahierDeTexte = D.Entree; });
  Cardinal n = 0;
  for (const auto& [e, t] : {std::pair<Cardinal, Cardinal>{0, item}, {eleve, 0}, {eleve + 5, item}, {eleve, item + 5}})
    EXPECT_THROW(core::IgnorerResultat(R->Creer(e, t, 46000, n), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(C.Base->XiRelationTravailAFaireEleve()->NombreArticles(), 0);
  ASSERT_FALSE(R->Creer(eleve, item, 46000, n));
  ASSERT_FALSE(R->ModifierDateRealisation(n, 46002.5));
  const sl::TypeRelationTravailAFaireEleve r = C.Base->XiRelationTravailAFaireEleve()->Get(n);
  EXPECT_EQ(r.NumeroEleve, eleve);
  EXPECT_EQ(r.NumeroTravailAFaire, item);
  EXPECT_EQ(r.DateRealisation, 46002.5);
  EXPECT_THROW(core::IgnorerResultat(R->Supprimer(0), u"it raises"), objectdb::EExceptionArticleInexistant);
  ASSERT_FALSE(R->Supprimer(n));
  EXPECT_EQ(C.Base->XiRelationTravailAFaireEleve()->NombreArticles(), 0);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_cahier_de_texte_test
