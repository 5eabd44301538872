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

// A subject with its own ident (no persistence gives one here).
Cardinal CreerMatiere(essai::TBaseEssai& ABase, const String& ALibelle, Cardinal AIdent) {
  essai::TypeMatiere m;
  m.Ident = AIdent;
  m.Libelle = ALibelle;
  return ABase.Matieres->CreerCS(m);
}

// A base level reaches only the tables changed while it is open; each of
// them, first changed however deep, ends every level it was in.
TEST(BaseXi, NestedLevelsUndoWhatTheirTablesDidWhereverTheyWereFirstChanged) {
  essai::TBaseEssai b;
  ASSERT_NE(CreerMatiere(b, u"FRANCAIS", 1), 0u);
  TypeTransactionBaseXi t1 = TBaseXi::InitTransaction(b);
  EXPECT_TRUE(b.Notes->EnTransaction()) << "every table of the base is in an open level";
  ASSERT_NE(CreerMatiere(b, u"ANGLAIS", 2), 0u);
  TypeTransactionBaseXi t2 = TBaseXi::InitTransaction(b);
  TypeTransactionBaseXi t3 = TBaseXi::InitTransaction(b);
  essai::TypeNote n;
  n.Ident = 1;
  n.IdentMatiere = 1;
  n.Valeur = 12;
  ASSERT_NE(b.Notes->CreerCS(n), 0u) << "the notes are first changed three levels down";
  t3.Commit();
  t2.Rollback();
  EXPECT_EQ(b.Notes->NombreArticles(), 0u) << "the committed inner level goes with its parent";
  EXPECT_EQ(b.Matieres->NombreArticles(), 2u) << "what the outer level did stays";
  TypeTransactionBaseXi t2b = TBaseXi::InitTransaction(b);
  ASSERT_NE(CreerMatiere(b, u"ALLEMAND", 3), 0u);
  ASSERT_NE(b.Notes->CreerCS(n), 0u);
  t2b.Commit();
  EXPECT_EQ(b.Matieres->NombreArticles(), 3u);
  EXPECT_EQ(b.Notes->NombreArticles(), 1u);
  t1.Rollback();
  EXPECT_EQ(b.Matieres->NombreArticles(), 1u);
  EXPECT_EQ(b.Notes->NombreArticles(), 0u);
  essai::TypeMatiere cle;
  cle.Libelle = u"FRANCAIS";
  EXPECT_NE(b.Matieres->FParLibelle->TrouverNumero(cle), 0u);
  cle.Libelle = u"ANGLAIS";
  EXPECT_EQ(b.Matieres->FParLibelle->TrouverNumero(cle), 0u) << "the index is undone with its rows";
  EXPECT_FALSE(b.Matieres->EnTransaction());
  EXPECT_FALSE(b.Notes->EnTransaction());

  TypeTransactionBaseXi t = TBaseXi::InitTransaction(b);
  ASSERT_NE(CreerMatiere(b, u"LATIN", 4), 0u);
  t.Commit();
  EXPECT_EQ(b.Matieres->NombreArticles(), 2u) << "a committed outermost level is for good";
  EXPECT_FALSE(b.Matieres->EnTransaction());
}

TEST(BaseXi, ALevelEndedBeforeTheOneInsideItIsRefused) {
  essai::TBaseEssai b;
  TypeTransactionBaseXi t1 = TBaseXi::InitTransaction(b);
  TypeTransactionBaseXi t2 = TBaseXi::InitTransaction(b);
  ASSERT_NE(CreerMatiere(b, u"FRANCAIS", 1), 0u);
  EXPECT_THROW(t1.Commit(), std::logic_error);
  t2.Rollback();
  t1.Rollback();
  EXPECT_EQ(b.Matieres->NombreArticles(), 0u);
  EXPECT_FALSE(b.Matieres->EnTransaction());
}

}  // namespace
}  // namespace objectdb
