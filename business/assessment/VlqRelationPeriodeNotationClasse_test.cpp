#include "business/assessment/VlqRelationPeriodeNotationClasse.h"

#include <gtest/gtest.h>

#include "business/assessment/EssaiBaseVlq_test.h"
#include "business/assessment/ServiceVlq_RelationNiveauPeriodeNotation.h"
#include "core/Traduction.h"
#include "model/params/ParametresQdr_Annee.h"

namespace business::assessment {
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

}  // namespace
}  // namespace business::assessment
