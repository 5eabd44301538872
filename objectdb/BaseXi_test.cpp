#include "objectdb/BaseXi.h"

#include <gtest/gtest.h>

#include "objectdb/BaseReseauEssai_test.h"

namespace objectdb {
namespace {

using essai::TXiMatiere;
using essai::TXiNote;

// A reference declared by the first table to the last one.
class TXiNoteVersMatiere : public TXiNote {
 public:
  TXiMatiere** FCible = nullptr;
  void InitialiserReferencement() override {
    TXiNote::InitialiserReferencement();
    DeclarerReferenceParIdent(u"IdentMatiere", *FCible, true);
  }
};

class TBaseOrdre : public TBaseXi {
 public:
  TBaseOrdre() : TBaseXi(3) { Construire(); }
  void InstancierTables() override {
    auto n = std::make_unique<TXiNoteVersMatiere>();
    n->FCible = &Matieres;
    Notes = Ajouter(std::move(n));
    Ajouter(std::make_unique<TXiMatiere>());
    Matieres = Ajouter(std::make_unique<TXiMatiere>());
  }
  TXiNoteVersMatiere* Notes = nullptr;
  TXiMatiere* Matieres = nullptr;
};

TEST(BaseXi, OfTwoTablesOfTheSameClassTheLastWins) {
  TBaseOrdre b;
  EXPECT_EQ(b.NombreTables(), 3);
  EXPECT_EQ(b.GetTable<TXiMatiere>(), b.Matieres);
  EXPECT_EQ(b.TableDeriveeDe<TXiClientServeur<essai::TypeMatiere>>(), b.Matieres);
  EXPECT_EQ(b.TableDeriveeDe<TXiNote>(), b.Notes);
  EXPECT_EQ(b.RangBase(), 3u);
  // The reference of the first table to the last resolves.
  ASSERT_EQ(b.Notes->Referencements().size(), 1u);
  EXPECT_EQ(b.Matieres->ReferencementsInverses().size(), 1u);
}

TEST(BaseXi, WithoutATransactionalBaseNoSimulation) {
  TBaseOrdre b;
  EXPECT_FALSE(b.EnSimulation());
  EXPECT_FALSE(b.CreerTransaction(false));
}

class TCompteur {
 public:
  void Entendre(TPublisher&, const TypeCheminEvenement& AChemin, void*) { Chemins.push_back(AChemin); }
  std::vector<TypeCheminEvenement> Chemins;
};

TEST(BaseXi, ATableWithoutSubscribersCostsNoNotification) {
  TBaseOrdre b;
  TCompteur racine;
  // A root subscriber hears only what passes the per-table counts.
  b.Publisher().AbonnerATout(CallbackDe<&TCompteur::Entendre>(&racine));
  b.Publisher().NotifierXiCS(b.Matieres, TypeOperation::cNotifApresCreation, nullptr, 4);
  EXPECT_TRUE(racine.Chemins.empty());
  TCompteur table;
  EXPECT_TRUE(b.Publisher().AbonnerXiCS(b.Matieres, TypeOperation::cNotifGenerique, 0,
                                        CallbackDe<&TCompteur::Entendre>(&table)));
  EXPECT_FALSE(b.Publisher().AbonnerXiCS(b.Matieres, TypeOperation::cNotifGenerique, 0,
                                         CallbackDe<&TCompteur::Entendre>(&table)));
  EXPECT_EQ(b.Publisher().NombreAbonnements(b.Matieres), 1);
  b.Publisher().NotifierXiCS(b.Matieres, TypeOperation::cNotifApresCreation, nullptr, 4);
  b.Publisher().NotifierXiCS(b.Notes, TypeOperation::cNotifApresCreation, nullptr, 4);
  ASSERT_EQ(table.Chemins.size(), 1u);
  EXPECT_EQ(table.Chemins[0], (TypeCheminEvenement{u"ApresCreation", u"4"}));
  ASSERT_EQ(racine.Chemins.size(), 1u);
  EXPECT_EQ(racine.Chemins[0], (TypeCheminEvenement{u"XICS", b.Matieres->ClassName(), u"ApresCreation", u"4"}));
  EXPECT_EQ(TPublisherBaseXi::CheminXiCS(nullptr, TypeOperation::cNotifGenerique, 0), TypeCheminEvenement{u"XICS"});
}

}  // namespace
}  // namespace objectdb
