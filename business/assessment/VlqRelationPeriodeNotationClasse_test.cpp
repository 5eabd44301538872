#include "business/assessment/VlqRelationPeriodeNotationClasse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/assessment/EssaiBaseVlq_test.h"
#include "business/assessment/EssaiReponseService_test.h"
#include "business/assessment/ServiceVlq_RelationPeriodeNotationClasse.h"
#include "business/assessment/ServiceVlq_RelationNiveauPeriodeNotation.h"
#include "core/Traduction.h"
#include "model/contracts/Contrats.h"
#include "model/params/ParametresQdr_Annee.h"
#include "objectdb/ChargementBase.h"

namespace business::assessment::vlq_relation_periode_notation_classe_test {
namespace {

using namespace model::assessment;
using model::assessment::essai::CreerAvecDefauts;
using model::shared::essai::Creer;

class PeriodesClasses : public essai::FixtureParcours {
 protected:
  void SetUp() override {
    essai::FixtureParcours::SetUp();
    TypeBulletin bulletin;
    bulletin.Nom = u"Standard";
    base.Bulletins->SetNumeroStandard(Creer(*base.Bulletins, bulletin));
    for (int k = 0; k < 6; ++k) {
      TypePeriodeNotation p;
      p.Libelle = String(u"P") + char16_t(u'1' + k);
      periode[k] = Creer(*base.Periodes, p);
      base.Periodes->DeclarerPeriodeStd(periode[k], static_cast<TypeGenrePeriodeNotation>(k));
      ASSERT_EQ(periode[k], Cardinal(k + 1));
    }
    TypePeriodeNotation u;
    u.Libelle = u"Bac blanc";
    u.Modifiable = true;
    u.DateFin = essai::Jour(200);
    utilisateur = Creer(*base.Periodes, u);
  }
  Cardinal Ligne(Cardinal AClasse, Cardinal APeriode, bool ANoteCloturee = false) {
    return CreerAvecDefauts(*base.PeriodesClasses, [&](TypeRelationPeriodeNotationClasse& r) {
      r.NumeroClasse = AClasse;
      r.NumeroPeriodeNotation = APeriode;
      r.NoteCloturee = ANoteCloturee;
      r.DateClotureVS = essai::Jour(90);
    });
  }
  void Activer(Cardinal AService, Cardinal APeriode, bool AActive) {
    CreerAvecDefauts(*base.PeriodesServices, [&](TypeRelationPeriodeNotationService& r) {
      r.NumeroService = AService;
      r.NumeroPeriodeNotation = APeriode;
      r.PeriodeActive = AActive;
    });
  }
  Cardinal periode[6]{}, utilisateur = 0;
};

TEST_F(PeriodesClasses, AMissingRowReadsAsTheDefaultsAndARowAsItsFields) {
  EXPECT_FALSE(NotationClotureePourLaPeriodeEtLaClasse(2, classeA));
  EXPECT_EQ(CoefficientDeLaPeriodePourLaClasse(classeA, 2), 256);
  EXPECT_EQ(ArrondiDeLaPeriodePourLaClasse(classeA, 2), TypeArrondi::PasDArrondi);
  EXPECT_EQ(TRelationPeriodeNotationClasse::GetArticleNumero(2, classeA), 0u);
  const Cardinal n = Ligne(classeA, 2, true);
  EXPECT_TRUE(NotationClotureePourLaPeriodeEtLaClasse(2, classeA));
  EXPECT_FALSE(AppreciationClotureePourLaPeriodeEtLaClasse(2, classeA));
  EXPECT_EQ(TRelationPeriodeNotationClasse::GetArticleNumero(2, classeA), n);
  TypeRelationPeriodeNotationClasse r;
  TRelationPeriodeNotationClasse::GetArticle(2, classeA, r);
  EXPECT_EQ(r.Ident, base.PeriodesClasses->Get(n).Ident);
}

TEST_F(PeriodesClasses, TheBulletinOfAPeriodFollowsTheClasssNotationKind) {
  const Cardinal bulletin = base.Bulletins->NumeroStandard();
  Ligne(classeA, 2);
  Ligne(classeA, 4);
  Ligne(classeB, 4);
  EXPECT_EQ(NumeroBulletinDeLaPeriodeEtDeLaClasseNumero(classeA, 2), bulletin);
  EXPECT_EQ(NumeroBulletinDeLaPeriodeEtDeLaClasseNumero(classeA, 4), 0u);  // a row, but not a trimester
  EXPECT_EQ(NumeroBulletinDeLaPeriodeEtDeLaClasseNumero(classeB, 4), bulletin);
  EXPECT_EQ(base.PeriodesClasses->ArticleCourant.NumeroClasse, classeB);  // left on the row
  EXPECT_EQ(NumeroBulletinDeLaPeriodeEtDeLaClasseNumero(0, 2), 0u);
  TypeClasse c = base.Classes->Get(classeB);
  c.GenreNotation = model::params::TypeGenreNotation::Multiple;
  ASSERT_TRUE(base.Classes->ModifierArticle(classeB, c));
  EXPECT_EQ(NumeroBulletinDeLaPeriodeEtDeLaClasseNumero(classeB, 4), 0u);
}

TEST_F(PeriodesClasses, TheRowsWalkedInRowOrderOrForTheCurrentClassByPeriod) {
  const Cardinal a3 = Ligne(classeA, 3), b1 = Ligne(classeB, 1), a0 = Ligne(classeA, 0), a1 = Ligne(classeA, 1);
  std::vector<Cardinal> vus;
  auto noter = [&] {
    vus.push_back(base.PeriodesClasses->NumArticleCourant);
    return false;
  };
  base.PeriodesClasses->AccederParNumero(b1);
  EXPECT_FALSE(ParcourirRelationsPeriodeNotationClasse(noter));
  EXPECT_EQ(vus, (std::vector<Cardinal>{a3, b1, a0, a1}));
  vus.clear();
  base.Classes->AccederParNumero(classeA);
  EXPECT_FALSE(ParcourirRelationsDeLaClasseCourante(noter));
  EXPECT_EQ(vus, (std::vector<Cardinal>{a0, a1, a3}));
  EXPECT_TRUE(ParcourirRelationsDeLaClasseCourante([] { return true; }));
  EXPECT_EQ(base.PeriodesClasses->NumArticleCourant, b1);
}

TEST_F(PeriodesClasses, AGroupServiceIsClosedWhenOneOfItsPartsClassesIs) {
  Ligne(classeB, 2, true);
  Activer(sMathsG1, 2, true);
  Activer(sMathsG1, 3, false);
  Ligne(classeB, 3, true);
  EXPECT_TRUE(NotationClotureePourLaPeriodeEtLeService(2, sMathsG1));
  EXPECT_TRUE(NotationClotureePourLaPeriodeEtLeService(2, sMathsG1B));  // a part reads its group service's activity
  EXPECT_FALSE(NotationClotureePourLaPeriodeEtLeService(2, sMathsG1A));
  EXPECT_FALSE(NotationClotureePourLaPeriodeEtLeService(3, sMathsG1));  // not active
  EXPECT_TRUE(PeriodeClotureePourLeService(3, sMathsG1));               // no activity test
  EXPECT_TRUE(PeriodeVerrouilleePourLeService(2, sMathsG1));
  EXPECT_FALSE(AppreciationClotureePourLaPeriodeEtLeService(2, sMathsG1));
}

TEST_F(PeriodesClasses, TheClosingDateAndTheOfficialPeriodsEnd) {
  Ligne(classeA, 0);
  Ligne(classeA, utilisateur);
  EXPECT_EQ(DateClotureVSDeLaPeriodePourLaClasse(classeA, utilisateur), essai::Jour(200));
  EXPECT_EQ(DateClotureVSDeLaPeriodePourLaClasse(classeA, 0), essai::Jour(90));
  EXPECT_EQ(DateClotureVSDeLaPeriodePourLaClasse(classeA, 2), 0);
  base.Annee.SetDateFinPeriodeNotationOfficielle(model::params::TypePeriodeNotationOfficielle::PremierSemestre,
                                                 essai::Jour(150));
  const String libelle = core::Traduire(u"VlqConstSemestre1");
  EXPECT_EQ(DateFinPeriodeOfficielleDuLibelle(libelle), essai::Jour(150));
  String autreCasse = libelle;
  for (char16_t& c : autreCasse) c = (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
  ASSERT_NE(autreCasse, libelle);
  EXPECT_EQ(DateFinPeriodeOfficielleDuLibelle(autreCasse), 0);
}

TEST_F(PeriodesClasses, ExcludedPeriodsOfClassesAndGroups) {
  EXPECT_FALSE(PeriodeExclueDeLaClasse(2, classeA));
  EXPECT_TRUE(PeriodeExclueDeLaClasse(utilisateur, classeA));
  CreerAvecDefauts(*base.NiveauxPeriodes, [&](TypeRelationNiveauPeriodeNotation& r) {
    r.NumeroNiveau = niveau[0];
    r.NumeroPeriodeNotation = utilisateur;
  });
  EXPECT_FALSE(PeriodeExclueDeLaClasse(utilisateur, classeA));
  EXPECT_TRUE(PeriodeExclueDeLaClasse(utilisateur, classeB));
  ModifierBaseVlq().DateDebutPeriodeCalcul = essai::kDebut;
  ModifierBaseVlq().DateFinPeriodeCalcul = essai::kFin;
  EXPECT_EQ(PeriodeExclueDuGroupe(2, groupe[0]), 0);
  EXPECT_EQ(PeriodeExclueDuGroupe(utilisateur, groupe[1]), 32767);  // 6A and 6B
  ModifierBaseVlq().DateFinPeriodeCalcul = essai::Jour(100);
  EXPECT_EQ(PeriodeExclueDuGroupe(utilisateur, groupe[2]), 0);  // only 6A then
  ModifierBaseVlq().DateDebutPeriodeCalcul = essai::Jour(130);
  ModifierBaseVlq().DateFinPeriodeCalcul = essai::kFin;
  EXPECT_EQ(PeriodeExclueDuGroupe(utilisateur, groupe[2]), 1);  // only 6B
  ModifierBaseVlq().DateDebutPeriodeCalcul = essai::Jour(400);
  ModifierBaseVlq().DateFinPeriodeCalcul = essai::Jour(500);
  EXPECT_EQ(PeriodeExclueDuGroupe(utilisateur, groupe[2]), 32767);  // no class at all
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
// The class-period contract as the data service carries it out on the
// table, answering as it is told; it logs each write it applies.
class TServicePeriodesClassesEssai : public core::TObjetInterfacable,
                                     public virtual model::contracts::IServiceRelationPeriodeNotationClasse {
 public:
  using R = core::TRef<core::IResultat>;
  using T = core::TCardinalDynArray;
  using O = objectdb::TypeOptionOperationTableau;
  explicit TServicePeriodesClassesEssai(TXiRelationPeriodeNotationClasse* ATable)
      : core::TObjetInterfacable(true), FTable(ATable) {}
  essai::TypeReponse Reponse = essai::TypeReponse::Nil;
  std::vector<std::string> Appels;

  R CreerSurModele(const model::contracts::TypeRelationPeriodeNotationClasse&, Cardinal&) override { return Non(); }
  R Creer(Cardinal APeriode, Cardinal AClasse, Cardinal& ANumeroCree) override {
    auto r = essai::Repondre(Reponse);
    Appels.push_back("Creer " + std::to_string(AClasse) + " " + std::to_string(APeriode));
    if (Reponse == essai::TypeReponse::Erreur) return r;
    ANumeroCree = CreerAvecDefauts(*FTable, [&](TypeRelationPeriodeNotationClasse& x) {
      x.NumeroClasse = AClasse;
      x.NumeroPeriodeNotation = APeriode;
    });
    return r;
  }
  R ModifierCoefficient(Cardinal, Cardinal) override { return Non(); }
  R ModifierArrondi(Cardinal N, model::contracts::TypeArrondi A) override {
    return Changer("Arrondi", N, [&](auto& l) { l.Arrondi = static_cast<TypeArrondi>(A); });
  }
  R ModifierNoteCloture(Cardinal N, bool A) override {
    return Changer("NoteCloture", N, [&](auto& l) { l.NoteCloturee = A; });
  }
  R ModifierNoteClotureDuTableau(const T&, bool, O) override { return Non(); }
  R ModifierApprCloture(Cardinal N, bool A) override {
    return Changer("ApprCloture", N, [&](auto& l) { l.AppCloturee = A; });
  }
  R ModifierApprClotureDuTableau(const T&, bool, O) override { return Non(); }
  R ModifierB2ICloture(Cardinal, bool) override { return Non(); }
  R ModifierB2IClotureDuTableau(const T&, bool, O) override { return Non(); }
  R ModifierBulletin(Cardinal N, Cardinal A) override {
    return Changer("Bulletin", N, [&](auto& l) { l.NumeroBulletin = A; });
  }
  R ModifierBulletinDuTableau(const T&, Cardinal, O) override { return Non(); }
  R ModifierDateClotureVS(Cardinal N, TDateTime A) override {
    return Changer("DateClotureVS", N, [&](auto& l) { l.DateClotureVS = A; });
  }
  R ModifierDateClotureVSDuTableau(const T&, TDateTime, O) override { return Non(); }
  R ModifierDateClotureVSDuTableauParLaDateConseil(const T&, O) override { return Non(); }
  R ModifierDateBulletin(Cardinal, TDateTime) override { return Non(); }
  R ModifierTableauDatePublicationBulletin(const T&, TDateTime, O) override { return Non(); }
  R ModifierPublierBulletin(Cardinal, bool) override { return Non(); }
  R ModifierTableauPublierBulletin(const T&, bool, O) override { return Non(); }
  R ModifierDateReleve(Cardinal, TDateTime) override { return Non(); }
  R ModifierTableauDatePublicationReleve(const T&, TDateTime, O) override { return Non(); }
  R ModifierPublierReleve(Cardinal, bool) override { return Non(); }
  R ModifierTableauPublierReleve(const T&, bool, O) override { return Non(); }
  R Supprimer(Cardinal) override { return Non(); }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceRelationPeriodeNotationClasse>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  // An operation these routines never call.
  R Non() {
    Appels.push_back("?");
    return essai::Repondre(Reponse);
  }
  template <class F>
  R Changer(const char* AOperation, Cardinal ANumero, F&& AChanger) {
    auto r = essai::Repondre(Reponse);
    Appels.push_back(std::string(AOperation) + " " + std::to_string(ANumero));
    if (Reponse == essai::TypeReponse::Erreur) return r;
    auto ligne = FTable->Get(ANumero);
    AChanger(ligne);
    FTable->ModifierArticle(ANumero, ligne);
    return r;
  }
  TXiRelationPeriodeNotationClasse* FTable;
};
#pragma GCC diagnostic pop

class PeriodesClassesEcrites : public PeriodesClasses {
 protected:
  void SetUp() override {
    PeriodesClasses::SetUp();
    base.Annee.SetPremiereEtDerniereDate(essai::kDebut, essai::kFin, true);
    ModifierBaseVlq().Proxies = &Liste.Liste;
  }
  void TearDown() override {
    ModifierBaseVlq().Proxies = nullptr;
    PeriodesClasses::TearDown();
  }
  const TypeRelationPeriodeNotationClasse& L(Cardinal N) { return *base.PeriodesClasses->Lire(N); }
  core::TRef<TServicePeriodesClassesEssai> Service =
      core::CreerRef<TServicePeriodesClassesEssai>(base.PeriodesClasses);
  essai::TListeUnService<model::contracts::IServiceRelationPeriodeNotationClasse> Liste{
      static_cast<core::IInterface*>(Service.Get())};
};

TEST_F(PeriodesClassesEcrites, RoundingsRemovedForTheCurrentClassAndRowsCreatedForAPeriod) {
  const Cardinal a0 = Ligne(classeA, 0), a1 = Ligne(classeA, 1), b1 = Ligne(classeB, 1);
  for (Cardinal n : {a0, a1, b1}) {
    auto r = L(n);
    r.Arrondi = TypeArrondi::DemiPointSuperieur;
    base.PeriodesClasses->ModifierArticle(n, r);
  }
  base.Classes->AccederParNumero(classeA);
  base.PeriodesClasses->AccederParNumero(b1);
  SupprimerArrondisDeLaClasseCourante();
  EXPECT_EQ(L(a0).Arrondi, TypeArrondi::PasDArrondi);
  EXPECT_EQ(L(a1).Arrondi, TypeArrondi::PasDArrondi);
  EXPECT_EQ(L(b1).Arrondi, TypeArrondi::DemiPointSuperieur) << "another class's row";
  EXPECT_EQ(base.PeriodesClasses->NumArticleCourant, b1) << "the walk puts the cursor back";
  // Period 2: both classes lack a row; period 1: only the rows missing.
  EXPECT_TRUE(CreerRelationsClassesDeLaPeriode(periode[1]));
  EXPECT_TRUE(CreerRelationsClassesDeLaPeriode(periode[0]));
  EXPECT_NE(TRelationPeriodeNotationClasse::GetArticleNumero(periode[1], classeA), 0u);
  EXPECT_NE(TRelationPeriodeNotationClasse::GetArticleNumero(periode[1], classeB), 0u);
  EXPECT_EQ(Service->Appels, (std::vector<std::string>{"Arrondi " + std::to_string(a0), "Arrondi " + std::to_string(a1),
                                                        "Creer " + std::to_string(classeA) + " 2",
                                                        "Creer " + std::to_string(classeB) + " 2"}));
}

TEST_F(PeriodesClassesEcrites, ALabelMatchingNoTranslationRecomputesTheClosingDateTo0) {
  base.Annee.SetDateFinPeriodeNotationOfficielle(model::params::TypePeriodeNotationOfficielle::PeriodeContinue,
                                                 essai::Jour(280));
  auto libelle = [&](Cardinal APeriode, const String& ALibelle) {
    auto p = base.Periodes->Get(APeriode);
    p.Libelle = ALibelle;
    base.Periodes->ModifierArticle(APeriode, p);
  };
  libelle(periode[5], core::Traduire(u"VlqPeriodeAnnuelle"));
  const Cardinal annee = Ligne(classeA, periode[5]), autre = Ligne(classeA, periode[1]);
  struct Cas {
    Cardinal Ligne;
    TDateTime Attendu;
  };
  // "P2" names no official period; the year's label gives its end.
  for (const Cas& c : {Cas{autre, 0}, Cas{annee, essai::Jour(280)}}) {
    base.PeriodesClasses->AccederParNumero(c.Ligne);
    RecalerDateClotureVSRelationCourante();
    EXPECT_EQ(L(c.Ligne).DateClotureVS, c.Attendu) << c.Ligne;
  }
}

TEST_F(PeriodesClassesEcrites, TheLoadTimeCorrectionOfAConvertedBaseAndOfAnyBase) {
  const Cardinal standard = base.Bulletins->NumeroStandard();
  TypeBulletin autreModele;
  autreModele.Nom = u"Autre";
  const Cardinal modele = Creer(*base.Bulletins, autreModele);
  // A trimester class: period 0 and the semester take the standard model,
  // the trimester and a user period keep theirs.
  const Cardinal a0 = Ligne(classeA, 0, true), a1 = Ligne(classeA, periode[0]), a4 = Ligne(classeA, periode[3]),
                 au = Ligne(classeA, utilisateur);
  for (Cardinal n : {a0, a1, a4, au}) {
    auto r = L(n);
    r.NumeroBulletin = modele;
    r.AppCloturee = n == a0;
    base.PeriodesClasses->ModifierArticle(n, r);
  }
  // A closing date before the year is recomputed in any state ("P2": 0).
  const Cardinal a2 = Ligne(classeA, periode[1]);
  auto avant = L(a2);
  avant.DateClotureVS = essai::kDebut - 10;
  base.PeriodesClasses->ModifierArticle(a2, avant);

  ConvertirRelationsPeriodeNotationClasse(objectdb::TChargementBase::DepuisFichiers(u"ecole.vlq"));
  EXPECT_EQ(L(a2).DateClotureVS, 0);
  EXPECT_EQ(L(a0).NumeroBulletin, modele) << "a current base keeps its models";
  EXPECT_EQ(TRelationPeriodeNotationClasse::GetArticleNumero(0, classeB), 0u);

  ConvertirRelationsPeriodeNotationClasse(objectdb::TChargementBase::DepuisFichiers(u"ecole.vlq").Convertir());
  struct Cas {
    Cardinal Ligne, Bulletin;
  };
  for (const Cas& c : {Cas{a0, standard}, Cas{a1, modele}, Cas{a4, standard}, Cas{au, modele}})
    EXPECT_EQ(L(c.Ligne).NumeroBulletin, c.Bulletin) << c.Ligne;
  EXPECT_FALSE(L(a0).NoteCloturee);
  EXPECT_FALSE(L(a0).AppCloturee);
  EXPECT_NE(TRelationPeriodeNotationClasse::GetArticleNumero(0, classeB), 0u) << "period 0 row of the other class";
  EXPECT_EQ(L(a2).DateClotureVS, 0);
}

TEST_F(PeriodesClassesEcrites, WithoutTheServiceOrOnARefusalNothingChanges) {
  const Cardinal a0 = Ligne(classeA, 0, true);
  for (auto* proxies : {static_cast<objectdb::TListeProxiesServicesInvocables*>(nullptr), &Liste.Liste}) {
    ModifierBaseVlq().Proxies = proxies;
    Service->Reponse = essai::TypeReponse::Erreur;
    base.PeriodesClasses->AccederParNumero(a0);
    DecloturerRelationCourante();
    Cardinal cree = 0;
    EXPECT_FALSE(CreerRelationPeriodeNotationClasse(periode[2], classeA, cree));
    EXPECT_FALSE(ModifierBulletinRelationPeriodeNotationClasse(a0, 0));
    EXPECT_TRUE(L(a0).NoteCloturee);
    EXPECT_EQ(TRelationPeriodeNotationClasse::GetArticleNumero(periode[2], classeA), 0u);
  }
  // Reopening writes grades, then appraisals.
  Service->Reponse = essai::TypeReponse::Nil;
  base.PeriodesClasses->AccederParNumero(a0);
  Service->Appels.clear();
  DecloturerRelationCourante();
  EXPECT_FALSE(L(a0).NoteCloturee);
  EXPECT_EQ(Service->Appels, (std::vector<std::string>{"NoteCloture " + std::to_string(a0),
                                                        "ApprCloture " + std::to_string(a0)}));
}

}  // namespace
}  // namespace business::assessment::vlq_relation_periode_notation_classe_test
