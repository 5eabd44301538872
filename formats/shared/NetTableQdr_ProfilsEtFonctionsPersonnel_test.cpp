// The staff rights profiles' and staff functions' stored layouts, byte for
// byte: a record read from a fixture lands each field in the row, and the
// row is written back as the record's bytes (these packed layouts hold no
// filler).
#include <gtest/gtest.h>

#include <vector>

#include "formats/shared/EssaiAnciens_test.h"
#include "formats/shared/EssaiPersonnes_test.h"
#include "formats/shared/NetTableQdr_AutorisationPersonnel.h"
#include "formats/shared/NetTableQdr_FonctionPersonnel.h"
#include "platform/Texte.h"

namespace formats::shared::net_table_qdr_profils_et_fonctions_personnel_test {
namespace {

using essai::TEnregistrementAncien;
namespace ms = model::shared;
using TEssai = essai::TAvecSections<essai::TPersonnesEssai>;
using M = ms::TypeModeConnectionPersonnel;

// The section of the one record AEnregistrement (ident 5) read into a base
// of the version this program writes; then the table written back, whose
// last bytes must be the record's (any built-in row comes before it). The
// table keeps its manager of built-in rows: made inside the base, it lives
// as the base says, and a reference dropped here would leave it behind.
template <class Xi>
const auto* LireEtReecrire(TEssai& AEssai, const String& ANom, Xi* ATable,
                           const TEnregistrementAncien& AEnregistrement) {
  const String erreur = AEssai.Lire(ANom, AEssai.Section(ANom).Ajouter(AEnregistrement).Octets(5));
  EXPECT_EQ(erreur, u"") << platform::U8(erreur);
  const std::vector<uint8_t> ecrit = AEssai.Ecrire(ANom);
  const std::vector<uint8_t>& attendu = AEnregistrement.Octets();
  EXPECT_GE(ecrit.size(), attendu.size());
  if (ecrit.size() >= attendu.size())
    EXPECT_EQ(std::vector<uint8_t>(ecrit.end() - static_cast<std::ptrdiff_t>(attendu.size()), ecrit.end()), attendu);
  return AEssai.Ligne(ATable, 5);
}

TEST(StaffProfileAndFunctionLayouts, AStaffRightsProfileReadsEachFieldAtItsOffsetAndWritesItBack) {
  // 90 bytes: ident, the label (30), then the desktop and web blocks of 12
  // flags each; the flags set are the first and last of each block and the
  // desktop's second.
  TEnregistrementAncien e(90);
  e.Cardinal32(0, 5).ChaineCourte(4, 30, u"Vie scolaire é");
  for (size_t o = 66; o < 90; ++o) e.Octet(o, o == 66 || o == 67 || o == 77 || o == 78 || o == 89 ? 1 : 0);
  TEssai essai;
  const auto* p = LireEtReecrire(essai, u"AUTORISATIONPERSONNEL", essai.Base.Autorisations, e);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Libelle.VersChaine(), u"Vie scolaire é");
  ms::TypeModeAutorisationPersonnel attendu{};
  attendu[M::MCP_Velmare].SaisieAutorisee = attendu[M::MCP_Velmare].AutAbsence.AutoriserSaisie_Absence = true;
  attendu[M::MCP_Velmare].AutVieEtablissement.ConsulterMenus = true;
  attendu[M::MCP_Net].SaisieAutorisee = attendu[M::MCP_Net].AutVieEtablissement.ConsulterMenus = true;
  EXPECT_EQ(p->Autorisations[M::MCP_Velmare], attendu[M::MCP_Velmare]);
  EXPECT_EQ(p->Autorisations[M::MCP_Net], attendu[M::MCP_Net]);
}

TEST(StaffProfileAndFunctionLayouts, AStaffFunctionReadsEachFieldAtItsOffsetAndWritesItBack) {
  // 68 bytes: ident, one-byte origin, the name (30), one-byte kind.
  TEnregistrementAncien e(68);
  e.Cardinal32(0, 5).Octet(4, 4).ChaineCourte(5, 30, u"Surveillant d'externat").Octet(67, 3);
  TEssai essai;
  const auto* p = LireEtReecrire(essai, u"FONCTIONPERSONNEL", essai.Base.Fonctions, e);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->OrigineCreation, ms::TypeOrigineCreationFonctionPersonnel::OCFP_Surveillant);
  EXPECT_EQ(p->Nom.VersChaine(), u"Surveillant d'externat");
  EXPECT_EQ(p->GenreFonction, ms::TypeGenreFonctionPersonnel::FP_Encadrement);
}

}  // namespace
}  // namespace formats::shared::net_table_qdr_profils_et_fonctions_personnel_test
