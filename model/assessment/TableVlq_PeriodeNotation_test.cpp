#include "model/assessment/TableVlq_PeriodeNotation.h"

#include <gtest/gtest.h>

#include "core/Traduction.h"
#include "model/assessment/EssaiTables_test.h"
#include "objectdb/BaseXi.h"

namespace model::assessment::table_vlq_periode_notation_test {
namespace {

using essai::Creer;
using GP = TypeGenrePeriodeNotation;
using GN = model::params::TypeGenreNotation;
using O = TypePeriodeNotationOfficielle;

class TBasePeriodes : public objectdb::TBaseXi {
 public:
  TBasePeriodes() : TBaseXi(0) { Construire(); }
  void InstancierTables() override { Periodes = Ajouter(std::make_unique<TXiPeriodeNotation>()); }
  TXiPeriodeNotation* Periodes;
};

// The six built-in rows registered as the initial-row step does after a load.
class PeriodesNotation : public ::testing::Test {
 protected:
  void DeclarerLesSix() {
    for (const TypePeriodeStdDeclaree& d : kPeriodesStd) {
      TypePeriodeNotation p;
      p.Libelle = core::Traduire(d.CleLibelle);
      p.InfosPeriodeNotation = d.Infos;
      p.Modifiable = false;
      const Cardinal n = Creer(*table(), p);
      ASSERT_NE(n, 0u);
      table()->AjouterPreExistants(n);
      table()->AjouterOfficielles(n);
      table()->DeclarerPeriodeStd(n, d.Genre);
    }
  }
  Cardinal Utilisateur(const String& ALibelle, GN AGenre = GN::Aucun, bool AModifiable = true) {
    TypePeriodeNotation p;
    p.Libelle = ALibelle;
    p.InfosPeriodeNotation.GenreNotation = AGenre;
    p.Modifiable = AModifiable;
    return Creer(*table(), p);
  }
  TXiPeriodeNotation* table() { return base.Periodes; }
  TBasePeriodes base;
};

TEST_F(PeriodesNotation, StandardRowsAreOfficialAndGiveTheirOfficialKind) {
  DeclarerLesSix();
  const Cardinal bac = Utilisateur(u"Bac blanc", GN::Trimestrielle);
  ASSERT_NE(bac, 0u);
  struct Cas {
    GP genre;
    O officielle;
  };
  for (const Cas& c : {Cas{GP::pnTrimestre1, O::PremierTrimestre}, Cas{GP::pnTrimestre2, O::SecondTrimestre},
                       Cas{GP::pnTrimestre3, O::TroisiemeTrimestre}, Cas{GP::pnSemestre1, O::PremierSemestre},
                       Cas{GP::pnSemestre2, O::SecondSemestre}, Cas{GP::pnAnnuelle, O::PeriodeContinue}}) {
    const Cardinal n = table()->GetPeriodeStd(c.genre);
    SCOPED_TRACE(n);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(table()->GetGenrePeriode(n), c.genre);
    EXPECT_TRUE(table()->EstPeriodeOfficielle(n));
    EXPECT_EQ(table()->NumeroPeriodeToTypePeriodeNotationOfficielle(n), c.officielle);
    EXPECT_FALSE(table()->EstModifiable(n));
    EXPECT_FALSE(table()->EstSupprimable(n));
  }
  for (Cardinal n : {bac, Cardinal{0}, Cardinal{999}}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(table()->GetGenrePeriode(n), GP::pnUtilisateur);
    EXPECT_FALSE(table()->EstPeriodeOfficielle(n));
    EXPECT_EQ(table()->NumeroPeriodeToTypePeriodeNotationOfficielle(n), O::PeriodeContinue);
  }
  EXPECT_TRUE(table()->NumerosPeriodesNonOfficiellesParLibelle() == (TCardinalDynArray{bac}));
}

TEST_F(PeriodesNotation, ModifiableAndDeletableFollowTheRowAndTheBuiltInSet) {
  const Cardinal libre = Utilisateur(u"Brevet blanc 2");
  const Cardinal fige = Utilisateur(u"Fige", GN::Aucun, false);
  const Cardinal integre = Utilisateur(u"Integre", GN::Aucun, true);
  table()->AjouterPreExistants(integre);
  EXPECT_TRUE(table()->EstModifiable(libre));
  EXPECT_TRUE(table()->EstSupprimable(libre));
  for (Cardinal n : {fige, integre, Cardinal{0}, Cardinal{999}}) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(table()->EstModifiable(n));
    EXPECT_FALSE(table()->EstSupprimable(n));
  }
}

TEST_F(PeriodesNotation, LabelsAreCutAtTwentyAndOnlyModifiableRowsAreNonOfficial) {
  DeclarerLesSix();
  EXPECT_TRUE(table()->NumerosPeriodesNonOfficiellesParLibelle().empty());
  const Cardinal n = Utilisateur(u"ABCDEFGHIJKLMNOPQRST");
  ASSERT_NE(n, 0u);
  EXPECT_EQ(table()->NumeroArticleDeLibelle(u"ABCDEFGHIJKLMNOPQRSTUVWXY"), n);
  EXPECT_EQ(table()->NumeroArticleDeLibelle(u"ABCDEFGHIJKLMNOPQRS"), 0u);
  EXPECT_EQ(table()->NumeroArticleDeLibelle(core::Traduire(kPeriodesStd[0].CleLibelle)),
            table()->GetPeriodeStd(GP::pnTrimestre1));
  // A second row with the same label is refused.
  EXPECT_EQ(Utilisateur(u"ABCDEFGHIJKLMNOPQRST"), 0u);
  const Cardinal a = Utilisateur(u"Aaa");
  EXPECT_EQ(table()->NumerosPeriodesNonOfficiellesParLibelle(), (TCardinalDynArray{a, n}));
}

TEST_F(PeriodesNotation, StandardPeriodsSurviveEmptyingAndRepeatOnDemand) {
  EXPECT_EQ(table()->GetPeriodeStd(GP::pnTrimestre1), 0u);
  DeclarerLesSix();
  const Cardinal t1 = table()->GetPeriodeStd(GP::pnTrimestre1);
  const Cardinal an = table()->GetPeriodeStd(GP::pnAnnuelle);
  EXPECT_TRUE(table()->GetPeriodesStd({}).empty());
  EXPECT_EQ(table()->GetPeriodesStd({GP::pnTrimestre1, GP::pnAnnuelle, GP::pnTrimestre1}),
            (TCardinalDynArray{t1, an, t1}));
  EXPECT_TRUE(table()->EstPreExistant(t1));
  table()->Vider();
  EXPECT_FALSE(table()->EstPreExistant(t1));
  EXPECT_EQ(table()->GetPeriodeStd(GP::pnTrimestre1), t1);
  EXPECT_TRUE(table()->EstPeriodeOfficielleDeclaree(t1));
  // A later declaration replaces the earlier one.
  table()->DeclarerPeriodeStd(42, GP::pnTrimestre1);
  EXPECT_EQ(table()->GetPeriodeStd(GP::pnTrimestre1), 42u);
}

}  // namespace
}  // namespace model::assessment::table_vlq_periode_notation_test
