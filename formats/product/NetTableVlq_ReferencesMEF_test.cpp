// The MEF references of the product tables in an old base of this product,
// whose MEF rows of equal codes were merged while the MEF table was read:
// a reference to a merged row names the row kept.
#include <gtest/gtest.h>

#include "formats/product/EssaiBaseVlq_test.h"
#include "formats/shared/EssaiAnciens_test.h"
#include "formats/shared/NetTableQdr_MEF.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_RelationClasseMEF.h"
#include "platform/Texte.h"

namespace formats::product::references_mef_test {
namespace {

using core::TypeVersion;
using essai::P;
using formats::shared::essai::TEnregistrementAncien;
using formats::shared::essai::TSectionAncienne;
namespace as = model::assessment;

constexpr Cardinal kClasse = 15;

struct TBaseMEF {
  TBaseMEF(P AProduit, const TypeVersion& AVersion) {
    e.Ouvrir(AProduit, AVersion);
    as::TypeClasse c;
    e.Xi->XiClasse()->InitialiserArticle(c);
    c.Ident = kClasse;
    c.Nom = core::TypeChaineCourte30(u"2A");
    e.Xi->XiClasse()->SetCompteurIdent(kClasse);
    e.Xi->XiClasse()->CreerArticle(c);
  }
  formats::shared::TNetXiQdr* Table(const char16_t* ANom) {
    return dynamic_cast<formats::shared::TNetXiQdr*>(e.Net->GetNetDonneeDuNom(ANom));
  }
  String Lire(const char16_t* ANom, const TSectionAncienne& ASection) {
    return essai::LireSection(*e.Net, ANom, ASection.Octets(100));
  }
  // The MEF rows 4, 12 (the codes of 4) and 20 in the layout of this
  // product before 12.0.0.
  String LireMEF() {
    const auto mef = [](Cardinal AIdent, const String& ACode, const String& ACode2) {
      return TEnregistrementAncien(138)
          .Cardinal32(0, AIdent)
          .ChaineCourte(4, 6, ACode)
          .ChaineCourte(18, 6, ACode2)
          .ChaineCourte(32, 40, u"Seconde")
          .ChaineCourte(114, 11, u"");
    };
    TSectionAncienne s(Table(u"MEF")->GetInfosArticle());
    s.Ajouter(mef(4, u"2GT", u"2GT1")).Ajouter(mef(12, u"2GT", u"2GT1")).Ajouter(mef(20, u"2GT", u"2GT2"));
    return Lire(u"MEF", s);
  }
  // One class-MEF link of ident 1 to the stored MEF AMEF.
  String LireLien(Cardinal AMEF) {
    TSectionAncienne s(Table(u"RELATIONCLASSEMEF")->GetInfosArticle());
    s.Ajouter(TEnregistrementAncien(12).Cardinal32(0, 1).Cardinal32(4, kClasse).Cardinal32(8, AMEF));
    return Lire(u"RELATIONCLASSEMEF", s);
  }
  const as::TypeRelationClasseMEF* Lien() const {
    auto* t = e.Xi->XiRelationClasseMEF();
    return t->Lire(t->IdentEnNumero(1));
  }
  Cardinal MEF(Cardinal AIdent) const { return e.Xi->XiMEF()->IdentEnNumero(AIdent); }

  essai::TBaseVlqEssai e;
};

bool Contient(const String& s, const String& m) { return s.find(m) != String::npos; }

TEST(OldBaseMEFReferences, AClassLinkToAMergedMEFNamesTheKeptRow) {
  // 12 was merged into 4; 4 and 20 were kept as they are.
  const struct { Cardinal stocke, garde; } cas[] = {{12, 4}, {4, 4}, {20, 20}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.stocke);
    TBaseMEF b(P::Tzq_VELMARE, TypeVersion(11, 5));
    ASSERT_EQ(b.LireMEF(), u"");
    ASSERT_EQ(b.e.Xi->XiMEF()->NombreArticles(), 2);
    EXPECT_EQ(b.LireLien(c.stocke), u"");
    const as::TypeRelationClasseMEF* l = b.Lien();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->NumeroMEF, b.MEF(c.garde));
    EXPECT_NE(l->NumeroMEF, 0u);
    EXPECT_EQ(l->NumeroClasse, b.e.Xi->XiClasse()->IdentEnNumero(kClasse));
  }
}

TEST(OldBaseMEFReferences, AnIdentNoMEFRowHadIsReportedAsItStands) {
  TBaseMEF b(P::Tzq_VELMARE, TypeVersion(11, 5));
  ASSERT_EQ(b.LireMEF(), u"");
  const String erreur = b.LireLien(99);
  EXPECT_TRUE(Contient(erreur, u"Article inexistant TXiMEF - IDENT = 99")) << platform::U8(erreur);
  ASSERT_NE(b.Lien(), nullptr);
  EXPECT_EQ(b.Lien()->NumeroMEF, 0u);
}

TEST(OldBaseMEFReferences, ACurrentBaseTranslatesNothing) {
  // No merging from 12.0.0 on: a MEF ident names its own row or none.
  TBaseMEF b(P::Tzq_VELMARE, TypeVersion(12, 5));
  ASSERT_FALSE(b.e.Net->GetConvertisseurs() &&
               b.e.Net->GetConvertisseurs()->ContainsKey(formats::shared::kTranslateurMEFAvant12));
  const String erreur = b.LireLien(12);
  EXPECT_TRUE(Contient(erreur, u"Article inexistant TXiMEF - IDENT = 12")) << platform::U8(erreur);
}

}  // namespace
}  // namespace formats::product::references_mef_test
