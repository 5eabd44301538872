#include "model/params/ParametresVLQ_Export.h"

#include <gtest/gtest.h>

#include "model/params/EssaiParametres_test.h"

namespace model::params::parametres_vlq_export_test {
namespace {

using essai::TEntree;
using essai::TPersistanceEssai;
using essai::TSetEssai;

TEST(ParametresExport, DefaultsCommandsAndReplay) {
  TSetEssai<TParametresExport> e;
  EXPECT_EQ(e.Set.OptionExportMMNonCalculees(), TypeOptionExportMMNonCalculees::PasDExport);
  EXPECT_FALSE(e.Set.OptionExportMMFacultative());
  e.Set.SetOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees::ExportSouple);
  e.Set.SetOptionExportMMFacultative(true);
  e.Set.SetOptionExportMMFacultative(true);
  ASSERT_EQ(e.P.Envois.size(), 2u);
  EXPECT_EQ(e.P.Envois[0].Methode, 0);
  EXPECT_EQ(e.P.Envois[0].Entrees, (std::vector<TEntree>{{u"", u"2"}}));
  EXPECT_EQ(e.P.Envois[1].Methode, 1);
  const auto c = e.Copie();
  EXPECT_EQ(c->OptionExportMMNonCalculees(), TypeOptionExportMMNonCalculees::ExportSouple);
  EXPECT_TRUE(c->OptionExportMMFacultative());
  // An option past the last one is ignored.
  TParametresExport s;
  s.Initialiser();
  s.TraiterCommandeModification(0, *TPersistanceEssai::Dictionnaire({TParametresExport::MakeCardinal(3)}));
  EXPECT_EQ(s.OptionExportMMNonCalculees(), TypeOptionExportMMNonCalculees::PasDExport);
}

}  // namespace
}  // namespace model::params::parametres_vlq_export_test
