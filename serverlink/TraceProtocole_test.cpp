// The protocol trace table: one row per order, by rank and by class, at the
// installed clock's time; bounded, the oldest rows going first.
#include "serverlink/TraceProtocole.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/MetaInfo.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "serverlink/OrdresModificationBaseUtilisateurs.h"

namespace serverlink {
namespace {

class TraceProtocole : public ::testing::Test {
 protected:
  void SetUp() override {
    auto h = std::make_unique<platform::HorlogeManuelle>(46000.25);
    Horloge = h.get();
    platform::InstallerHorloge(std::move(h));
  }
  void TearDown() override { platform::InstallerHorloge(nullptr); }
  platform::HorlogeManuelle* Horloge = nullptr;
  std::unique_ptr<TXiTraceProtocole> Table = TXiTraceProtocole::CreerTableIndexee();
};

TEST_F(TraceProtocole, EachOrderIsOneRowWithItsTimeDirectionClassAndSize) {
  Table->Tracer(TypeSensTraceProtocole::Envoi, u"TCommandeRecupererBaseUtilisateurs", 12);
  Horloge->Regler(46000.5);
  Table->Tracer(TypeSensTraceProtocole::Reception, u"TCommandeRecupererBaseUtilisateurs", 4096);
  Table->Tracer(TypeSensTraceProtocole::Reception, u"", 7);  // a body that did not read
  Table->Tracer(TypeSensTraceProtocole::Reception, u"TOrdreModificationUtilisateur", 300);
  ASSERT_EQ(Table->NombreArticles(), 4u);
  const auto ligne = [&](Cardinal ARang) { return Table->Get(Table->IndexParRang()->NumeroDuRang(ARang)); };
  EXPECT_EQ(ligne(1).Rang, 1u);
  EXPECT_EQ(ligne(1).Sens, TypeSensTraceProtocole::Envoi);
  EXPECT_EQ(ligne(1).Taille, 12u);
  EXPECT_DOUBLE_EQ(ligne(1).Date, 46000.25);
  EXPECT_DOUBLE_EQ(ligne(2).Date, 46000.5);
  EXPECT_EQ(ligne(3).NomOrdre, u"");
  EXPECT_EQ(ligne(4).NomOrdre, u"TOrdreModificationUtilisateur");
  // By class, then rank.
  auto* parOrdre = Table->IndexParOrdre();
  ASSERT_EQ(parOrdre->Count(), 4u);
  EXPECT_EQ(Table->Get(parOrdre->NumeroDuRang(1)).NomOrdre, u"");
  EXPECT_EQ(Table->Get(parOrdre->NumeroDuRang(2)).Rang, 1u);
  EXPECT_EQ(Table->Get(parOrdre->NumeroDuRang(3)).Rang, 2u);
  EXPECT_EQ(Table->Get(parOrdre->NumeroDuRang(4)).NomOrdre, u"TOrdreModificationUtilisateur");
  // The window is the caller's.
  EXPECT_EQ(Table->NumArticleCourant, 0u);
}

TEST_F(TraceProtocole, TheTableKeepsTheLatestRowsOnly) {
  const Cardinal total = kNombreMaxTracesProtocole + 25;
  for (Cardinal i = 1; i <= total; ++i)
    Table->Tracer(TypeSensTraceProtocole::Envoi, u"O" + platform::U16(std::to_string(i)), i);
  ASSERT_EQ(Table->NombreArticles(), kNombreMaxTracesProtocole);
  EXPECT_EQ(Table->Get(Table->IndexParRang()->NumeroDuRang(1)).Rang, 26u);
  EXPECT_EQ(Table->Get(Table->IndexParRang()->NumeroDuRang(kNombreMaxTracesProtocole)).Rang, total);
  EXPECT_EQ(Table->Get(Table->IndexParRang()->NumeroDuRang(kNombreMaxTracesProtocole)).Taille, total);
}

// The users base's four change orders are known by name from the start,
// before any connection.
TEST(OrdresModificationBaseUtilisateurs, TheFourClassesAreKnownByNameFromTheStart) {
  const char16_t* noms[] = {u"TOrdreModificationUtilisateur", u"TOrdreModificationGroupeUtilisateurs",
                            u"TOrdreModificationAffectationUtilisateur", u"TOrdreModificationProfilServeur"};
  const auto classes = ClassesOrdresModificationBaseUtilisateurs();
  ASSERT_EQ(classes.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const auto m = core::TSingletonMetaInfo::GetMetaInfoParNom(noms[i]);
    ASSERT_TRUE(m);
    const auto c = core::Interroger<core::IMetaInfoClasse>(static_cast<core::IInterface*>(m.Get()));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->GetClasse(), classes[i]);
    const auto inst = core::Interroger<core::IInstanciateur>(static_cast<core::IInterface*>(m.Get()));
    ASSERT_TRUE(inst);
    const core::TPossede<core::TObject> o = inst->Instancier();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->ClassName(), noms[i]);
  }
}

}  // namespace
}  // namespace serverlink
