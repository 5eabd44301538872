// Classes: the level taken from the name, the period relations of a new
// class, the history handed over between a class and its past-year
// namesake, the level, council-date and guidance-date changes, and the
// deletion with its cascade.
#include "services/product/ImplServiceVlq_Classe.h"

#include <gmock/gmock.h>

#include "business/people/VlqMatiere.h"
#include "model/assessment/TableVlq_Correspondance.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_RelationClasseMEF.h"
#include "model/assessment/TableVlq_RelationGroupeClasse.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/assessment/Type_CorrespondanceRessourceZkT.h"
#include "services/product/ImplServiceVlq_ClasseEssai_test.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_ClasseHistorique.h"
#include "model/shared/TableQdr_ContraintesProfesseur.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Professeur.h"
#include "services/shared/ImplServiceQdr_Professeur.h"

namespace services::product::essai::impl_service_vlq_classe_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
constexpr const char* kArticleParDefaut = "Le traitement n'est pas autorisé sur un article par défaut";

class ServiceClasse : public TEssaiClasses {
 protected:
  Cardinal Niveau(const String& ALibelle) { return C.Base->XiNiveau()->GetNumeroNiveauDeLibelle(ALibelle); }
  Cardinal ClasseHistorique(const String& ANom) {
    return Ligne(C.Base->XiClasseHistorique(), [&](model::shared::TypeClasseHistorique& c) { c.Nom = ANom; });
  }
  Cardinal Historique(as::TypeGenreClasseHistorique AGenre, Cardinal AClasse) {
    return Ligne(C.Base->XiHistorique(), [&](as::TypeHistorique& h) {
      h.GenreClasseHistorique = AGenre;
      h.NumeroClasse = AClasse;
    });
  }
  Cardinal ClasseVide() {
    const Cardinal n = Ligne(C.Base->XiClasse(), [](as::TypeClasse&) {});
    C.Base->XiClasse()->SetNumeroArticleVide(n);
    return n;
  }
};

TEST_F(ServiceClasse, TheLevelComesFromTheNamesFirstCharacterAndIsCreatedWhenMissing) {
  struct Cas {
    const char16_t* Nom;
    String Libelle;  // of the level the class gets; empty: none
  };
  const Cas cas[] = {{u"6A", business::people::LibelleNiveauDeCode(u"6")},
                     {u"tB", business::people::LibelleNiveauDeCode(u"T")},
                     {u"B1", u"B"},
                     {u"B2", u"B"},
                     {u"", u""}};
  ASSERT_FALSE(cas[0].Libelle.empty());
  ASSERT_NE(cas[0].Libelle, cas[1].Libelle);
  for (const Cas& c : cas) {
    const Cardinal n = Cree(c.Nom);
    ASSERT_NE(n, 0u) << String(c.Nom).size();
    const Cardinal niveau = GetClasse(n).NumeroNiveau;
    if (c.Libelle.empty()) {
      EXPECT_EQ(niveau, 0u);
    } else {
      ASSERT_NE(niveau, 0u);
      EXPECT_EQ(C.Base->XiNiveau()->Get(niveau).Libelle, c.Libelle);
    }
  }
  // One level per label: "B2" found the level "B1" made; the empty name made none.
  EXPECT_EQ(C.Base->XiNiveau()->NombreArticles(), 3u);
}

TEST_F(ServiceClasse, ALevelGivenWithTheRowIsIgnored) {
  Cardinal autre = 0, existant = 0;
  autre = NouveauNiveau(u"AUTRE");
  existant = NouveauNiveau(u"Z");
  as::TypeClasse c;
  C.Base->XiClasse()->InitialiserArticle(c);
  c.Nom = u"Z1";
  c.NumeroNiveau = autre;
  Cardinal n = 0;
  ASSERT_EQ(S->CreerSurModele(shared::ContratDe<mc::TypeClasse>(c), n).Get(), nullptr);
  EXPECT_EQ(GetClasse(n).NumeroNiveau, existant);
  EXPECT_EQ(GetClasse(n).Nom, u"Z1");
}

TEST_F(ServiceClasse, ANewClassHasTheEmptyPeriodFirstThenEveryPeriodInTableOrder) {
  const Cardinal n = Cree(u"5A");
  core::TCardinalDynArray attendu{0};
  for (const Cardinal p : C.Base->XiPeriodeNotation()->NumerosArticles()) attendu.push_back(p);
  EXPECT_EQ(PeriodesDe(n), attendu);
  EXPECT_EQ(attendu.size(), 8u);  // the empty period, the six official ones, the user's
}

TEST_F(ServiceClasse, ANamesakeOfAPastYearClassTakesItsHistoryAndDeletingItGivesItBack) {
  const Cardinal ancienne = ClasseHistorique(u"Étude");
  const Cardinal h = Historique(as::TypeGenreClasseHistorique::CH_ClasseHistorique, ancienne);
  const Cardinal n = Cree(u"ETUDE");
  EXPECT_EQ(C.Base->XiHistorique()->Get(h).NumeroClasse, n);
  EXPECT_EQ(C.Base->XiHistorique()->Get(h).GenreClasseHistorique, as::TypeGenreClasseHistorique::CH_Classe);
  EXPECT_FALSE(C.Base->XiClasseHistorique()->Existe(ancienne));

  ASSERT_EQ(S->Supprimer(n).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiClasse()->Existe(n));
  const Cardinal rendue = C.Base->XiClasseHistorique()->TrouverNumeroDeNom(u"ETUDE", true);
  ASSERT_NE(rendue, 0u);
  EXPECT_EQ(C.Base->XiHistorique()->Get(h).NumeroClasse, rendue);
  EXPECT_EQ(C.Base->XiHistorique()->Get(h).GenreClasseHistorique, as::TypeGenreClasseHistorique::CH_ClasseHistorique);

  // Without history rows, no past-year class is made.
  const Cardinal sans = Cree(u"4Z");
  const Cardinal avant = C.Base->XiClasseHistorique()->NombreArticles();
  ASSERT_EQ(S->Supprimer(sans).Get(), nullptr);
  EXPECT_EQ(C.Base->XiClasseHistorique()->NombreArticles(), avant);
}

TEST_F(ServiceClasse, TheCurrentLevelChangesNothingAndRunsNoFollowUp) {
  std::vector<std::pair<Cardinal, Cardinal>> suivis;
  CrochetsClasse().ActualiserRelationsNiveauMetaMatiereDeClasse = [&](TServiceClasse&, Cardinal, Cardinal a, Cardinal b) {
    suivis.push_back({a, b});
  };
  const Cardinal n = Cree(u"6A");
  const Cardinal sixieme = GetClasse(n).NumeroNiveau;
  ASSERT_EQ(S->ModifierNiveau(n, sixieme).Get(), nullptr);
  EXPECT_THAT(suivis, IsEmpty());
  ASSERT_EQ(S->ModifierNiveau(n, 0).Get(), nullptr);
  EXPECT_EQ(GetClasse(n).NumeroNiveau, 0u);
  EXPECT_THAT(suivis, ElementsAre(std::pair<Cardinal, Cardinal>{sixieme, 0}));
  EXPECT_NE(Message([&] { core::IgnorerResultat(S->ModifierNiveau(n, 999), u"it raises"); }), "no exception");
  EXPECT_EQ(GetClasse(n).NumeroNiveau, 0u);
}

TEST_F(ServiceClasse, TheEmptyClassIsNeitherModifiedNorDeletedButTakesALevel) {
  const Cardinal vide = ClasseVide();
  const Cardinal niveau = NouveauNiveau(u"N");
  const as::TypeClasse ligne = GetClasse(vide);
  EXPECT_THAT(Message([&] { core::IgnorerResultat(S->ModifierNom(vide, u"X"), u"it raises"); }),
              HasSubstr(kArticleParDefaut));
  EXPECT_THAT(Message([&] {
                core::IgnorerResultat(S->Modifier(vide, shared::ContratDe<mc::TypeClasse>(ligne), false), u"it raises");
              }),
              HasSubstr(kArticleParDefaut));
  EXPECT_THAT(Message([&] { core::IgnorerResultat(S->ModifierPublierBrevet(vide, true), u"it raises"); }),
              HasSubstr(kArticleParDefaut));
  EXPECT_THAT(Message([&] { core::IgnorerResultat(S->Supprimer(vide), u"it raises"); }), HasSubstr(kArticleParDefaut));
  EXPECT_TRUE(C.Base->XiClasse()->Existe(vide));
  ASSERT_EQ(S->ModifierNiveau(vide, niveau).Get(), nullptr);
  EXPECT_EQ(GetClasse(vide).NumeroNiveau, niveau);
}

TEST_F(ServiceClasse, GuidanceDatesMarkedTwoFillOnlyTheSelectedDatesStillZero) {
  const Cardinal n = Cree(u"3A");
  as::TypeClasse c = GetClasse(n);
  c.DatesSaisieOrientations[1] = kRentree + 5;
  C.Base->XiClasse()->ModifierCS(n, c);
  mc::TypeListeDates dates{1, 2};
  ASSERT_EQ(S->ModifierDatesSaisieOrientations(n, &dates, 2.0).Get(), nullptr);
  const as::TypeClasse apres = GetClasse(n);
  EXPECT_EQ(apres.DatesSaisieOrientations[1], kRentree + 5);
  EXPECT_NE(apres.DatesSaisieOrientations[2], 0);
  EXPECT_EQ(apres.DatesSaisieOrientations[3], 0);
  ASSERT_EQ(S->ModifierDatesSaisieOrientations(n, &dates, kRentree + 7).Get(), nullptr);
  EXPECT_EQ(GetClasse(n).DatesSaisieOrientations[2], kRentree + 7);
  const mc::TypeListePublier publier = mc::TypeListePublier::De({3});
  ASSERT_EQ(S->ModifierPublierSaisieOrientations(n, publier, true).Get(), nullptr);
  EXPECT_TRUE(GetClasse(n).PublierSaisieOrientations[3]);
  EXPECT_FALSE(GetClasse(n).PublierSaisieOrientations[1]);
}

TEST_F(ServiceClasse, ACouncilDateMovesTheClosingDateOnlyWhenItWasTheOldOne) {
  const Cardinal n = Cree(u"2A");
  as::TypeClasse c = GetClasse(n);
  c.GenreNotation = model::params::TypeGenreNotation::Trimestrielle;
  c.DatesConseil[2] = kRentree + 80;
  C.Base->XiClasse()->ModifierCS(n, c);
  auto& relations = *C.Base->XiRelationPeriodeNotationClasse();
  const Cardinal t1 = relations.NumeroArticleDeClasseEtPeriodeNotation(n, 1);  // first term: rank 2
  const Cardinal t2 = relations.NumeroArticleDeClasseEtPeriodeNotation(n, 2);  // second term: rank 3
  ASSERT_EQ(PeriodesClasses->ModifierDateClotureVS(t1, kRentree + 80.75).Get(), nullptr);
  ASSERT_EQ(PeriodesClasses->ModifierDateClotureVS(t2, kRentree + 10).Get(), nullptr);
  ASSERT_EQ(S->ModifierDateConseil(n, kRentree + 85, 2, true).Get(), nullptr);
  EXPECT_EQ(relations.Get(t1).DateClotureVS, kRentree + 85);
  EXPECT_EQ(GetClasse(n).DatesConseil[2], kRentree + 85);
  ASSERT_EQ(S->ModifierDateConseil(n, kRentree + 170, 3, true).Get(), nullptr);
  EXPECT_EQ(relations.Get(t2).DateClotureVS, kRentree + 10);  // was not the old council date (0)
  EXPECT_EQ(GetClasse(n).DatesConseil[3], kRentree + 170);
  for (const Cardinal rang : {0u, 4u}) {
    EXPECT_EQ(Message([&] { core::IgnorerResultat(S->ModifierDateConseil(n, kRentree, rang, true), u"it raises"); }),
              "Modification impossible");
  }
  EXPECT_EQ(GetClasse(n).DatesConseil[2], kRentree + 85);
}

// The guidance rows of the class's students over the dates go with the
// level change, in one transaction per class.
TEST_F(ServiceClasse, ALevelChangeOverDatesDeletesTheGuidanceRowsAndKeepsThemWhenItFails) {
  auto& orientations = *C.Base->XiOrientationEleve();
  Faux.Recenser<mc::IServiceOrientationEleve>().Reaction = [&](const std::string& AOp, void* const* A) {
    if (AOp == "Supprimer") orientations.DetruireCS(*static_cast<Cardinal*>(A[1]));
  };
  const Cardinal a = Cree(u"3A"), b = Cree(u"3B");
  const Cardinal e = Eleve(u"Durand"), f = Eleve(u"Petit"), hors = Eleve(u"Hors");
  Membre(a, e, kRentree, kRentree + 364);
  Membre(b, f, kRentree, kRentree + 364);
  Membre(a, hors, kRentree + 200, kRentree + 364);
  const auto orientation = [&](Cardinal AEleve) {
    return Ligne(&orientations, [&](model::schoollife::TypeOrientationEleve& o) { o.NumeroEleve = AEleve; });
  };
  const Cardinal oe = orientation(e), of = orientation(f), oh = orientation(hors);
  const Cardinal niveau = NouveauNiveau(u"SECONDE");

  ASSERT_EQ(S->ModifierNiveauTableau({a}, niveau, kRentree, kRentree + 100, OOT::OOT_ContinuerSiErreur).Get(), nullptr);
  EXPECT_FALSE(orientations.Existe(oe));
  EXPECT_TRUE(orientations.Existe(oh));  // his membership begins after the dates
  EXPECT_EQ(GetClasse(a).NumeroNiveau, niveau);

  const TRef<core::IResultat> r = S->ModifierNiveauTableau({b}, 999, kRentree, kRentree + 100, OOT::OOT_ContinuerSiErreur);
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_NE(t, nullptr);
  EXPECT_THAT(t->GetEchecs(), ElementsAre(b));
  EXPECT_TRUE(orientations.Existe(of));
  EXPECT_NE(GetClasse(b).NumeroNiveau, 999u);
}

TEST_F(ServiceClasse, DeletingAClassTakesItsRowsWithItAndCallsNoServiceForEmptyLists) {
  const Cardinal n = Cree(u"6C"), g = Groupe(u"G1"), e = Eleve(u"Leblanc");
  Membre(n, e, kRentree, kRentree + 364);
  Cardinal lien = 0, mef = Ligne(C.Base->XiMEF(), [](model::shared::TypeMEF&) {});
  ASSERT_EQ(GroupesClasses->AjouterRelationClasseAuGroupe(n, g, lien).Get(), nullptr);
  ASSERT_EQ(ClassesMEF->Creer(n, mef, lien).Get(), nullptr);
  Faux.Journal.clear();
  ASSERT_EQ(S->Supprimer(n).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiClasse()->Existe(n));
  EXPECT_THAT(PeriodesDe(n), IsEmpty());
  EXPECT_THAT(C.Base->XiRelationClasseEleve()->NumerosArticlesDeClasseNumero(n), IsEmpty());
  EXPECT_THAT(C.Base->XiRelationGroupeClasse()->NumerosArticlesDeClasseNumero(n), IsEmpty());
  EXPECT_THAT(C.Base->XiRelationClasseMEF()->NumerosArticlesDeClasseNumero(n), IsEmpty());
  // No teaching service, lesson, coefficient, audience or correspondence named it.
  for (const char* service : {"Service.", "Cours.", "JeuCoefficient.", "CoefficientGeneral.", "Correspondance.",
                              "InternetRelation", "RelationFamille."})
    EXPECT_THAT(Appels(service), IsEmpty()) << service;
}

TEST_F(ServiceClasse, AFailingCascadeRollsTheWholeDeletionBack) {
  const Cardinal n = Cree(u"6D"), e = Eleve(u"Roux");
  const Cardinal membre = Membre(n, e, kRentree, kRentree + 364);
  // A late step of the cascade: the class's timetable correspondence.
  const Cardinal correspondance = Ligne(C.Base->XiCorrespondance(), [&](as::TypeCorrespondance& x) {
    x.Genre = as::TypeCorrespondanceRessourceZkT::ClasseZkT;
    x.IdentVLQ = C.Base->XiClasse()->NumeroEnIdent(n);
  });
  Faux.Recenser<mc::IServiceCorrespondance>().Reaction = [](const std::string& AOp, void* const*) {
    if (AOp == "SupprimerTableau") throw std::runtime_error("correspondence refused");
  };
  const core::TCardinalDynArray avant = PeriodesDe(n);
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->Supprimer(n), u"it raises"); }), "correspondence refused");
  EXPECT_THAT(Appels("Correspondance."),
              ElementsAre("Correspondance.SupprimerTableau([" + std::to_string(correspondance) + "],_)"));
  EXPECT_TRUE(C.Base->XiClasse()->Existe(n));
  EXPECT_EQ(PeriodesDe(n), avant);
  EXPECT_TRUE(C.Base->XiRelationClasseEleve()->Existe(membre));
}

// The teacher deletion clears the class's principal teacher through this
// class service: the class stays, with no principal teacher; a class led
// by another teacher keeps him.
TEST_F(ServiceClasse, DeletingTheOnlyPrincipalTeacherOfAClassLeavesItWithNone) {
  C.Persister(C.Base->XiProfesseur(), u"Professeur");
  C.Persister(C.Base->XiContraintesProfesseur(), u"ContraintesProfesseur");
  C.Persister(C.Base->XiCivilite(), u"Civilite");
  auto& profs = C.Creer<shared::TServiceProfesseur>();
  const auto prof = [&](const String& ANom) {
    return Ligne(C.Base->XiProfesseur(), [&](model::shared::TypeProfesseur& p) { p.Nom = ANom; });
  };
  const Cardinal martin = prof(u"Martin"), durand = prof(u"Durand");
  const Cardinal seule = Cree(u"4B"), autre = Cree(u"4C");
  ASSERT_EQ(S->ModifierProfPrincipal(seule, martin).Get(), nullptr);
  ASSERT_EQ(S->ModifierProfPrincipal(autre, durand).Get(), nullptr);
  ASSERT_EQ(S->ModifierProfPrincipal2(autre, martin).Get(), nullptr);
  const String nom = C.Base->XiClasse()->Get(seule).Nom.TexteSansControle();
  const core::TCardinalDynArray periodes = PeriodesDe(seule);
  ASSERT_FALSE(periodes.empty());

  ASSERT_NO_THROW(profs.Supprimer(martin));
  EXPECT_FALSE(C.Base->XiProfesseur()->Existe(martin));
  ASSERT_TRUE(C.Base->XiClasse()->Existe(seule));
  EXPECT_EQ(C.Base->XiClasse()->Get(seule).NumeroProfPrincipal, 0u);
  EXPECT_EQ(C.Base->XiClasse()->Get(seule).NumeroProfPrincipal2, 0u);
  EXPECT_EQ(C.Base->XiClasse()->Get(seule).Nom.TexteSansControle(), nom);
  EXPECT_EQ(PeriodesDe(seule), periodes) << "its period relations stay";
  EXPECT_EQ(C.Base->XiClasse()->Get(autre).NumeroProfPrincipal, durand);
  EXPECT_EQ(C.Base->XiClasse()->Get(autre).NumeroProfPrincipal2, 0u);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_classe_test
