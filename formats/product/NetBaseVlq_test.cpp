#include "formats/product/NetBaseVlq.h"

#include <gtest/gtest.h>

#include <set>
#include <typeinfo>

#include "formats/product/EssaiBaseVlq_test.h"
#include "platform/Texte.h"

namespace formats::product {
namespace {

using core::TypeVersion;
using essai::P;
using essai::TBaseVlqEssai;

TEST(ProductRegistry, HoldsTheHundredAndThirtyTablesInTheInMemoryBasesOrder) {
  const auto& r = RegistreTablesVlq();
  ASSERT_EQ(r.size(), static_cast<size_t>(kNombreTablesVlq));
  TBaseVlqEssai e;
  std::set<String> noms;
  Integer precedent = -1;
  for (const TTableRegistreVlq& t : r) {
    EXPECT_EQ(t.Position, static_cast<Integer>(&t - r.data()) + 1);
    EXPECT_TRUE(noms.insert(NomStockeVlq(t)).second) << platform::U8(NomStockeVlq(t));
    // Each table after those it refers to: the in-memory base's order.
    Integer indice = -1;
    for (Integer i = 0; i < e.Xi->NombreTables(); ++i)
      if (e.Xi->GetTableParIndice(i) == e.Table(t)) indice = i;
    EXPECT_GT(indice, precedent) << platform::U8(t.Nom);
    precedent = indice;
  }
  EXPECT_EQ(NomStockeVlq(r[0]), u"FAMILLE");
  EXPECT_EQ(NomStockeVlq(r[55]), u"NATURE");
  EXPECT_EQ(NomStockeVlq(r[129]), u"RELATIONELEVESOUSITEM");
}

TEST(ProductBase, DeclaresItsParametersTheSharedItemsThenEveryProductTableInTheBaseFile) {
  TBaseVlqEssai e;
  e.Ouvrir(P::Tzq_VELMARE, VersionBaseVlq());
  auto* parametres = dynamic_cast<TNetDonneeParametresBaseVLQ*>(e.Net->GetNetDonnee(0));
  ASSERT_NE(parametres, nullptr);
  EXPECT_EQ(parametres->NomDonnee(), u"PARAMBASE");
  EXPECT_EQ(parametres, e.Net->NetDonneeParametresBaseVLQ());
  EXPECT_TRUE(parametres->VersionCreation().EgalA(TypeVersion(11)));
  EXPECT_EQ(e.Net->GetNetDonnee(1)->NomDonnee(), kNomDonneeDispositionVlq);
  EXPECT_EQ(e.Net->GetNbNetFichiers(), 1);

  // The shared tables first, then the product's in their order, nothing after.
  const Integer premiere = e.Net->GetNbNetDonnees() - kNombreTablesVlq;
  for (Integer i = 2; i < premiere; ++i) EXPECT_EQ(dynamic_cast<TNetTableVlqBase*>(e.Net->GetNetDonnee(i)), nullptr);
  for (const TTableRegistreVlq& t : RegistreTablesVlq()) {
    objectdb::TNetXi* n = e.Net->NetXiVlq(t.Position);
    ASSERT_NE(n, nullptr) << platform::U8(t.Nom);
    EXPECT_EQ(e.Net->GetNetDonnee(premiere + t.Position - 1), n);
    EXPECT_EQ(n->NomDonnee(), NomStockeVlq(t));
    EXPECT_EQ(n->ClassName(), u"TNet" + String(t.Nom));
    EXPECT_TRUE(n->VersionCreation().EgalA(TypeVersion(12))) << platform::U8(t.Nom);
    EXPECT_EQ(n->Xi(), e.Table(t));
  }
  EXPECT_EQ(e.Net->NetXiVlq(0), nullptr);
  EXPECT_EQ(e.Net->NetXiVlq(kNombreTablesVlq + 1), nullptr);
  // The pending positions register nothing.
  EXPECT_EQ(e.Net->GetNetDonneeDuNom(u"SMSENVOYE"), nullptr);
  EXPECT_EQ(e.Net->GetNetDonneeDuNom(u"LETTREENVOYEE"), nullptr);
}

TEST(ProductBase, KeepsATablesOwnSuffixOnlyInOldMultiFileBasesOfThisProduct) {
  struct Cas {
    P produit;
    TypeVersion version;
    bool brisquet;
    bool suffixePropre;
  };
  const Cas cas[] = {
      {P::Tzq_VELMARE, TypeVersion(10, 2, 0, 5), false, true},
      {P::Tzq_VELMARE, TypeVersion(10, 9, 99, 0), false, true},
      {P::Tzq_VELMARE, TypeVersion(10, 2, 0, 5), true, false},
      {P::Tzq_VELMARE, TypeVersion(11), false, false},
      {P::Tzq_VELMARE, TypeVersion(12, 0, 0, 17), false, false},
      {P::Tzq_ZKT, TypeVersion(10), false, false},
  };
  for (const Cas& c : cas) {
    TBaseVlqEssai e(c.brisquet);
    e.Ouvrir(c.produit, c.version);
    EXPECT_EQ(e.Net->GetSuffixeNetXi(u".ELV"), c.suffixePropre ? String(u".ELV") : e.Net->GetSuffixe())
        << platform::U8(c.version.VersChaine(4)) << " " << c.brisquet;
  }
}

TEST(ProductBase, OffersTheTeacherEditionInterfaceOnlyForATeacherEditionBase) {
  TBaseVlqEssai ecole(false), brisquet(true);
  core::IInterface* i = static_cast<objectdb::INetBaseDonnees*>(ecole.Net.get());
  EXPECT_FALSE(core::Supporte<INetBaseBrisquet>(i));
  EXPECT_FALSE(ecole.Net->EstBaseBrisquet());
  i = static_cast<objectdb::INetBaseDonnees*>(brisquet.Net.get());
  EXPECT_TRUE(core::Supporte<INetBaseBrisquet>(i));
  EXPECT_TRUE(brisquet.Net->EstBaseBrisquet());
}

// The shared base alone is not a product base.
class TAutreBaseXi : public model::queries::TBaseXiQdr {
 public:
  TAutreBaseXi() : TBaseXiQdr(0) { Construire(); }
};

TEST(ProductBase, RefusesAnInMemoryBaseOfAnotherClassAndKeepsItsOwn) {
  TBaseVlqEssai e;
  TAutreBaseXi autre;
  EXPECT_THROW(e.Net->SetBaseXi(&autre), std::bad_cast);
  EXPECT_EQ(e.Net->BaseXiVlq(), e.Xi.get());
  EXPECT_EQ(e.Net->GetBaseXi(), e.Xi.get());
  e.Net->AttacherBaseXi(nullptr);
  EXPECT_EQ(e.Net->BaseXiVlq(), nullptr);
}

}  // namespace
}  // namespace formats::product
