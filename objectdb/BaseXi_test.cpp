#include "objectdb/BaseXi.h"

#include <gtest/gtest.h>

#include "objectdb/BaseReseauEssai_test.h"

namespace objectdb::base_xi_test {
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
  // A number's segment is its decimal digits, zeros inside and the largest number included.
  EXPECT_EQ(TPublisherBaseXi::CheminXiCS(nullptr, TypeOperation::cNotifGenerique, 1020),
            (TypeCheminEvenement{u"XICS", u"NotifGenerique", u"1020"}));
  EXPECT_EQ(TPublisherBaseXi::CheminXiCS(nullptr, TypeOperation::cNotifApresSuppression, 4294967295u),
            (TypeCheminEvenement{u"XICS", u"ApresSuppression", u"4294967295"}));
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

// A base of many tables, of which a call changes one or two.
class TBaseLarge : public TBaseXi {
 public:
  static constexpr int kAutresTables = 40;
  TBaseLarge() : TBaseXi(0) { Construire(); }
  void InstancierTables() override {
    for (int i = 0; i < kAutresTables / 2; ++i) Autres.push_back(Ajouter(std::make_unique<TXiMatiere>()));
    Matieres = Ajouter(std::make_unique<TXiMatiere>());
    Notes = Ajouter(std::make_unique<TXiNote>());
    for (int i = 0; i < kAutresTables / 2; ++i) Autres.push_back(Ajouter(std::make_unique<TXiNote>()));
  }
  TXiMatiere* Matieres = nullptr;
  TXiNote* Notes = nullptr;
  std::vector<TXiClientServeur_*> Autres;
};

Cardinal CreerNote(TXiNote& ATable, Integer AIdent, Integer AValeur) {
  essai::TypeNote n;
  n.Ident = AIdent;
  n.IdentMatiere = 1;
  n.Valeur = AValeur;
  return ATable.CreerCS(n);
}

// The tables a base level visits, as the levels count them: none when it
// opens, then each table changed in it once, on its first change and when
// it ends, whatever the size of the base.
struct TCasVisites {
  const char* Nom;
  int Profondeur;       // nested levels opened, the change made in the innermost
  bool Note;            // also change the notes
  int Lignes;           // rows created in the subjects
  bool Modifier;        // then change the first of them
  bool Annuler;         // end the levels by rollback
  uint64_t Entrees;     // tables entered in the levels
  uint64_t Terminees;   // tables ended with them
};

class BaseXiVisites : public ::testing::TestWithParam<TCasVisites> {};

TEST_P(BaseXiVisites, ALevelVisitsOnlyTheTablesChangedInIt) {
  const TCasVisites& c = GetParam();
  TBaseLarge b;
  ASSERT_EQ(b.NombreTables(), TBaseLarge::kAutresTables + 2);
  const TNiveauxTransactionBase& niveaux = b.NiveauxTransaction();
  essai::TypeMatiere existante;
  existante.Ident = 1;
  existante.Libelle = u"EXISTANTE";
  ASSERT_NE(b.Matieres->CreerCS(existante), 0u);
  ASSERT_EQ(niveaux.TablesEntrees(), 0u) << "no level open, no table entered";

  std::vector<TypeTransactionBaseXi> ouverts;
  for (int i = 0; i < c.Profondeur; ++i) ouverts.push_back(TBaseXi::InitTransaction(b));
  EXPECT_EQ(niveaux.TablesEntrees(), 0u) << "opening a level visits no table";
  EXPECT_TRUE(b.Autres.front()->EnTransaction()) << "an untouched table still counts the open levels";

  std::vector<Cardinal> crees;
  for (int i = 0; i < c.Lignes; ++i) {
    essai::TypeMatiere m;
    m.Ident = 10 + i;
    m.Libelle = String(u"M") + char16_t(u'A' + i);
    crees.push_back(b.Matieres->CreerCS(m));
    ASSERT_NE(crees.back(), 0u);
  }
  if (c.Modifier) {
    essai::TypeMatiere m = b.Matieres->Get(crees.front());
    m.Coefficient = 7;
    b.Matieres->ModifierCS(crees.front(), m);
  }
  if (c.Note) ASSERT_NE(CreerNote(*b.Notes, 1, 12), 0u);
  EXPECT_EQ(niveaux.TablesEntrees(), c.Entrees) << "each changed table enters every open level once";
  EXPECT_EQ(niveaux.TablesTerminees(), 0u);

  uint64_t terminees = 0;
  while (!ouverts.empty()) {
    if (c.Annuler) ouverts.back().Rollback();
    else ouverts.back().Commit();
    ouverts.pop_back();
    EXPECT_EQ(niveaux.TablesTerminees() - terminees, c.Entrees / c.Profondeur)
        << "a level ends only the tables entered in it";
    terminees = niveaux.TablesTerminees();
  }
  EXPECT_EQ(niveaux.TablesTerminees(), c.Terminees);
  EXPECT_EQ(niveaux.TablesEntrees(), c.Entrees) << "ending a level enters no table";

  const Cardinal attendues = c.Annuler ? 1u : 1u + c.Lignes;
  EXPECT_EQ(b.Matieres->NombreArticles(), attendues);
  EXPECT_EQ(b.Notes->NombreArticles(), c.Note && !c.Annuler ? 1u : 0u);
  for (TXiClientServeur_* t : b.Autres) EXPECT_FALSE(t->EnTransaction());
  EXPECT_FALSE(b.Matieres->EnTransaction());
  EXPECT_FALSE(b.Notes->EnTransaction());
}

INSTANTIATE_TEST_SUITE_P(
    Cas, BaseXiVisites,
    ::testing::Values(TCasVisites{"OneRowCommitted", 1, false, 1, false, false, 1, 1},
                      TCasVisites{"OneRowRolledBack", 1, false, 1, false, true, 1, 1},
                      TCasVisites{"ManyChangesOfOneTable", 1, false, 5, true, false, 1, 1},
                      TCasVisites{"TwoTables", 1, true, 1, false, false, 2, 2},
                      TCasVisites{"TwoTablesRolledBack", 1, true, 2, true, true, 2, 2},
                      TCasVisites{"OneRowThreeLevelsDown", 3, false, 1, false, false, 3, 3},
                      TCasVisites{"TwoTablesTwoLevelsDownRolledBack", 2, true, 1, false, true, 4, 4}),
    [](const ::testing::TestParamInfo<TCasVisites>& i) { return std::string(i.param.Nom); });

// A table first changed in an inner level enters that one and those around
// it, but not a level opened beside it.
TEST(BaseXi, ATableChangedInOneInnerLevelIsNotVisitedByItsSibling) {
  TBaseLarge b;
  const TNiveauxTransactionBase& niveaux = b.NiveauxTransaction();
  TypeTransactionBaseXi t1 = TBaseXi::InitTransaction(b);
  TypeTransactionBaseXi t2 = TBaseXi::InitTransaction(b);
  essai::TypeMatiere m;
  m.Ident = 1;
  m.Libelle = u"FRANCAIS";
  ASSERT_NE(b.Matieres->CreerCS(m), 0u);
  EXPECT_EQ(niveaux.TablesEntrees(), 2u);
  t2.Commit();
  EXPECT_EQ(niveaux.TablesTerminees(), 1u);
  TypeTransactionBaseXi t2b = TBaseXi::InitTransaction(b);
  ASSERT_NE(CreerNote(*b.Notes, 1, 12), 0u);
  EXPECT_EQ(niveaux.TablesEntrees(), 4u) << "the notes enter both levels; the subjects are already in the outer one";
  t2b.Rollback();
  EXPECT_EQ(niveaux.TablesTerminees(), 2u) << "the sibling ends the notes only";
  EXPECT_EQ(b.Notes->NombreArticles(), 0u);
  EXPECT_EQ(b.Matieres->NombreArticles(), 1u);
  t1.Commit();
  EXPECT_EQ(niveaux.TablesTerminees(), 4u) << "the outer level ends both tables";
  EXPECT_EQ(b.Matieres->NombreArticles(), 1u);
  EXPECT_FALSE(b.Notes->EnTransaction());
}

}  // namespace
}  // namespace objectdb::base_xi_test
