#include "objectdb/NetBaseTrans.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objectdb/BaseJouet_test.h"
#include "objectdb/BaseReseauEssai_test.h"
#include "platform/Texte.h"

namespace objectdb::net_base_trans_test {
namespace NetBaseTrans_test {

using core::Cardinal;
using core::Integer;
using core::String;

String Num(int i) { return platform::Utf8VersUtf16(std::to_string(i)); }

// Extra data that records how its transaction ended and when it was freed
// (with its transaction).
struct TJournal {
  std::vector<String> Fins;
  std::vector<String> Liberees;
};

class TInfosSuivies : public TInfosTransactionSupplementaire {
 public:
  TInfosSuivies(String ANom, TJournal& AJournal) : TInfosTransactionSupplementaire(std::move(ANom)), FJournal(AJournal) {}
  ~TInfosSuivies() override { FJournal.Liberees.push_back(FNom); }
  void Rollback() override { FJournal.Fins.push_back(u"R:" + FNom); }
  void Commit() override { FJournal.Fins.push_back(u"C:" + FNom); }

 private:
  TJournal& FJournal;
};

// A subject of its own ident (idents are unique).
Cardinal CreerMatiere(essai::TXiMatiere& ATable, const String& ALibelle, Cardinal AIdent) {
  essai::TypeMatiere m;
  m.Ident = AIdent;
  m.Libelle = ALibelle;
  return ATable.CreerCS(m);
}

// The transactional base over the in-memory base of two tables.
struct TBases {
  TBases() { Net.SetBaseXi(&Memoire); }
  ~TBases() { Net.SetBaseXi(nullptr); }
  essai::TBaseEssai Memoire;
  jouet::TBaseJouet Net;
};

// A transaction the caller does not hold lives on the base's reference
// alone: ending it through a bare pointer ends it, keeps it alive to the end
// of its own work and frees it then, once.
TEST(NetBaseTrans, ATransactionHeldByTheBaseAloneEndsAndIsFreedOnce) {
  for (const bool commit : {true, false}) {
    SCOPED_TRACE(commit ? "commit" : "rollback");
    TBases b;
    TJournal journal;
    b.Net.CreerTransaction(false)->AddInfos(std::make_unique<TInfosSuivies>(u"t", journal));
    ASSERT_TRUE(b.Net.EnTransaction());
    ASSERT_NE(CreerMatiere(*b.Memoire.Matieres, u"FRANCAIS", 1), 0u);
    ITransactionBase* t = b.Net.GetTransactionCourante().Get();
    if (commit) t->Commit();
    else t->Rollback();
    EXPECT_FALSE(b.Net.EnTransaction());
    EXPECT_EQ(journal.Fins, (std::vector<String>{commit ? u"C:t" : u"R:t"}));
    EXPECT_EQ(journal.Liberees, (std::vector<String>{u"t"})) << "freed with the end of its last reference";
    EXPECT_EQ(b.Memoire.Matieres->NombreArticles(), commit ? 1u : 0u);
    EXPECT_FALSE(b.Memoire.Matieres->EnTransaction());
  }
}

// A commit lets go of the base's reference as it returns: while the caller
// holds the transaction that frees nothing and keeps it out of reuse; the
// caller's last reference hands it back, its data going then, once.
TEST(NetBaseTrans, ACommittedTransactionTheCallerHoldsGoesWithTheCallersLastReference) {
  TBases b;
  TJournal journal;
  TRef<ITransactionBase> t = b.Net.CreerTransaction(false);
  TRef<ITransactionBase> copie = t;
  t->AddInfos(std::make_unique<TInfosSuivies>(u"t", journal));
  ASSERT_NE(CreerMatiere(*b.Memoire.Matieres, u"FRANCAIS", 1), 0u);
  t->Commit();
  EXPECT_FALSE(b.Net.EnTransaction());
  EXPECT_EQ(journal.Fins, (std::vector<String>{u"C:t"}));
  t.Reset();
  EXPECT_TRUE(journal.Liberees.empty());
  EXPECT_NE(copie->GetInfos(u"t"), nullptr) << "held, it keeps what it had";
  {
    TRef<ITransactionBase> n = b.Net.CreerTransaction(false);
    EXPECT_NE(n.Get(), copie.Get()) << "not reused while held";
    n->Rollback();
  }
  ITransactionBase* ancienne = copie.Get();
  copie.Reset();
  EXPECT_EQ(journal.Liberees, (std::vector<String>{u"t"}));
  TRef<ITransactionBase> n = b.Net.CreerTransaction(false);
  EXPECT_EQ(n.Get(), ancienne) << "handed back on its last release, it opens again";
  EXPECT_EQ(n->GetInfos(u"t"), nullptr);
  n->Commit();
  EXPECT_EQ(b.Memoire.Matieres->NombreArticles(), 1u);
  EXPECT_FALSE(b.Memoire.Matieres->EnTransaction());
}

// More levels than the storage kept for reuse, some held by the caller past
// their end: each ends in its order, a held one stays what it was, and a
// transaction made on reused storage starts with nothing of its forerunner.
TEST(NetBaseTrans, DeepLevelsEndInOrderAndANewOneCarriesNothingOfAnOldOne) {
  TBases b;
  TJournal journal;
  constexpr int kNiveaux = 12;
  std::vector<TRef<ITransactionBase>> gardees;
  {
    TRef<ITransactionBase> t = b.Net.CreerTransaction(false);
    for (int i = 0; i < kNiveaux; ++i) {
      t->AddInfos(std::make_unique<TInfosSuivies>(u"n" + Num(i), journal));
      ASSERT_NE(CreerMatiere(*b.Memoire.Matieres, u"M" + Num(i), static_cast<Cardinal>(i + 1)), 0u);
      if (i % 3 == 0) gardees.push_back(t);
      if (i + 1 < kNiveaux) t = t->CreerSousTransaction();
    }
  }
  // Inner levels first: even ones commit, odd ones roll back.
  std::vector<String> attendues;
  for (int i = kNiveaux - 1; i >= 0; --i) {
    ITransactionBase* t = b.Net.GetTransactionCourante().Get();
    ASSERT_NE(t, nullptr);
    const String nom = u"n" + Num(i);
    ASSERT_NE(t->GetInfos(nom), nullptr) << "the current transaction is level " << i;
    if (i % 2 == 0) t->Commit();
    else t->Rollback();
    attendues.push_back((i % 2 == 0 ? u"C:" : u"R:") + nom);
  }
  EXPECT_FALSE(b.Net.EnTransaction());
  EXPECT_EQ(journal.Fins, attendues);
  EXPECT_EQ(journal.Liberees, (std::vector<String>{u"n11", u"n10"}))
      << "an ended level the caller still holds keeps itself and its parents";
  // Level 0 committed last, after level 1 rolled back with all above it.
  EXPECT_EQ(b.Memoire.Matieres->NombreArticles(), 1u);
  for (size_t k = 0; k < gardees.size(); ++k) {
    EXPECT_NE(gardees[k]->GetInfos(u"n" + Num(static_cast<int>(3 * k))), nullptr);
    EXPECT_EQ(static_cast<bool>(gardees[k]->GetTransactionMere()), k > 0);
  }
  for (int i = 0; i < 2 * kNiveaux; ++i) {
    TRef<ITransactionBase> n = b.Net.CreerTransaction(i % 2 == 0);
    EXPECT_EQ(n->GetPourSimulation(), i % 2 == 0);
    EXPECT_FALSE(n->GetTransactionMere());
    for (int k = 0; k < kNiveaux; ++k) EXPECT_EQ(n->GetInfos(u"n" + Num(k)), nullptr);
    n->Rollback();
  }
  EXPECT_EQ(b.Net.VerrousServicesLocaux(), 0u);
  gardees.clear();
  EXPECT_EQ(journal.Liberees.size(), static_cast<size_t>(kNiveaux));
}

// A transaction that forgets to end an inner one: the inner ones go, then
// the outer, and nothing of them is kept once only the base held them.
TEST(NetBaseTrans, AForgottenInnerLevelHeldByTheBaseAloneIsFreedWithItsParent) {
  TBases b;
  TJournal journal;
  TRef<ITransactionBase> t = b.Net.CreerTransaction(false);
  t->AddInfos(std::make_unique<TInfosSuivies>(u"exterieure", journal));
  t->CreerSousTransaction()->AddInfos(std::make_unique<TInfosSuivies>(u"interieure", journal));
  ASSERT_NE(CreerMatiere(*b.Memoire.Matieres, u"FRANCAIS", 1), 0u);
  EXPECT_THROW(t->Commit(), std::runtime_error);
  EXPECT_FALSE(b.Net.EnTransaction());
  EXPECT_EQ(journal.Fins, (std::vector<String>{u"R:interieure", u"R:exterieure"}));
  EXPECT_EQ(journal.Liberees, (std::vector<String>{u"interieure"}));
  EXPECT_EQ(b.Memoire.Matieres->NombreArticles(), 0u);
  t.Reset();
  EXPECT_EQ(journal.Liberees, (std::vector<String>{u"interieure", u"exterieure"}));
}

// A transaction still held when its base goes no longer reaches it: it is
// freed later, alone, with what it held.
TEST(NetBaseTrans, ATransactionHeldPastItsBaseIsFreedWithoutIt) {
  TJournal journal;
  TRef<ITransactionBase> gardee;
  {
    TBases b;
    gardee = b.Net.CreerTransaction(false);
    gardee->AddInfos(std::make_unique<TInfosSuivies>(u"gardee", journal));
    gardee->Commit();
    for (int i = 0; i < 3; ++i) {
      TRef<ITransactionBase> t = b.Net.CreerTransaction(false);
      t->AddInfos(std::make_unique<TInfosSuivies>(u"libre" + Num(i), journal));
      t->Rollback();
    }
    EXPECT_EQ(journal.Liberees, (std::vector<String>{u"libre0", u"libre1", u"libre2"}))
        << "what an ended transaction held goes with its last reference";
  }
  EXPECT_EQ(journal.Liberees.size(), 3u);
  EXPECT_NE(gardee->GetInfos(u"gardee"), nullptr);
  gardee->Commit();  // ended already: nothing to do
  gardee.Reset();
  EXPECT_EQ(journal.Liberees.back(), u"gardee");
}

// ---- transactional singletons ----

// A value of the base kept per level, backed up before its first change.
class TValeurTransactionnelle : public TObjetTransactionnel {
 public:
  void Fixer(Integer AValeur) {
    SauverAvantModification();
    FValeur = AValeur;
  }
  Integer FValeur = 0;

 protected:
  std::unique_ptr<TObjetTransactionnel> Copie() const override {
    auto c = std::make_unique<TValeurTransactionnelle>();
    c->FValeur = FValeur;
    return c;
  }
  void Restaurer(const TObjetTransactionnel& ASource) override {
    FValeur = static_cast<const TValeurTransactionnelle&>(ASource).FValeur;
  }
};

// The base's singletons end with its transactions as its tables do: what a
// rolled-back level changed comes back, at every depth.
TEST(NetBaseTrans, TheBasesSingletonsAreRestoredByTheRollbackOfTheLevelThatChangedThem) {
  struct TCas {
    const char* Nom;
    bool CommitInterieur, CommitExterieur;
    Integer Attendue;
  };
  for (const TCas& cas : {TCas{"both committed", true, true, 3}, TCas{"inner rolled back", false, true, 2},
                          TCas{"outer rolled back", true, false, 1}, TCas{"both rolled back", false, false, 1}}) {
    SCOPED_TRACE(cas.Nom);
    TBases b;
    b.Memoire.ObjetsTransactionnels().Ajouter(typeid(TValeurTransactionnelle),
                                              std::make_unique<TValeurTransactionnelle>());
    auto& v = *static_cast<TValeurTransactionnelle*>(
        b.Memoire.ObjetsTransactionnels().Trouver(typeid(TValeurTransactionnelle)));
    v.Fixer(1);
    TRef<ITransactionBase> exterieure = b.Net.CreerTransaction(false);
    ASSERT_NE(CreerMatiere(*b.Memoire.Matieres, u"FRANCAIS", 1), 0u);
    v.Fixer(2);
    EXPECT_TRUE(v.EnTransaction());
    TRef<ITransactionBase> interieure = exterieure->CreerSousTransaction();
    ASSERT_NE(CreerMatiere(*b.Memoire.Matieres, u"ANGLAIS", 2), 0u);
    v.Fixer(3);
    EXPECT_EQ(v.NiveauTransaction(), 2);
    if (cas.CommitInterieur)
      interieure->Commit();
    else
      interieure->Rollback();
    if (cas.CommitExterieur)
      exterieure->Commit();
    else
      exterieure->Rollback();
    EXPECT_EQ(v.FValeur, cas.Attendue);
    EXPECT_EQ(b.Memoire.Matieres->NombreArticles(), static_cast<Cardinal>(cas.Attendue - 1)) << "as the table";
    EXPECT_FALSE(v.EnTransaction());
    EXPECT_FALSE(b.Net.EnTransaction());
  }
}

// ---- hook backups per level ----

// A hook that backs something up at every level: each end gets the backup
// of its own level's opening, and every backup is freed once.
struct TSuiviCrochet {
  int Faites = 0;
  int Liberees = 0;
  std::vector<String> Fins;
};

class TSauvegardeNumerotee : public TBackupHook {
 public:
  TSauvegardeNumerotee(int ANumero, TSuiviCrochet& ASuivi) : FNumero(ANumero), FSuivi(ASuivi) {}
  ~TSauvegardeNumerotee() override { ++FSuivi.Liberees; }
  int FNumero;

 private:
  TSuiviCrochet& FSuivi;
};

class TCrochetSauvegardant : public THookXi {
 public:
  TCrochetSauvegardant(String ANom, TSuiviCrochet& ASuivi) : FNom(std::move(ANom)), FSuivi(ASuivi) {}
  std::unique_ptr<TBackupHook> HookInitTrans() override {
    return std::make_unique<TSauvegardeNumerotee>(++FSuivi.Faites, FSuivi);
  }
  void HookCommit(TBackupHook* b) override { Noter(u"C", b); }
  void HookRollback(TBackupHook* b) override { Noter(u"R", b); }

 private:
  void Noter(const String& AFin, TBackupHook* b) {
    const auto* s = dynamic_cast<TSauvegardeNumerotee*>(b);
    FSuivi.Fins.push_back(FNom + u":" + AFin + (s ? Num(s->FNumero) : String(u"-")));
  }
  String FNom;
  TSuiviCrochet& FSuivi;
};

TEST(NetBaseTrans, EachLevelEndGivesEveryHookOfItsOpeningTheBackupOfThatOpening) {
  TSuiviCrochet suivi;
  essai::TXiMatiere table;
  TCrochetSauvegardant a(u"a", suivi), b(u"b", suivi);
  table.AjouterHook(&a);
  Cardinal ident = 0;
  const auto creer = [&](const String& ALibelle) { return CreerMatiere(table, ALibelle, ++ident); };
  // Levels one after the other on the same table: the second opens on the
  // first one's kept storage.
  table.InitTransaction();
  ASSERT_NE(creer(u"UN"), 0u);
  table.Commit();
  table.InitTransaction();
  ASSERT_NE(creer(u"DEUX"), 0u);
  table.Rollback();
  EXPECT_EQ(suivi.Fins, (std::vector<String>{u"a:C1", u"a:R2"}));
  EXPECT_EQ(table.NombreArticles(), 1u);
  // A hook that arrives inside a level is not part of its end; the next
  // level has it.
  table.InitTransaction();
  ASSERT_NE(creer(u"TROIS"), 0u);
  table.AjouterHook(&b);
  table.Commit();
  table.InitTransaction();
  ASSERT_NE(creer(u"QUATRE"), 0u);
  table.Rollback();
  EXPECT_EQ(suivi.Fins, (std::vector<String>{u"a:C1", u"a:R2", u"a:C3", u"a:R4", u"b:R5"}));
  // Nested levels changed at each depth: the inner one ends with its own
  // backups, the outer with the older ones.
  suivi.Fins.clear();
  table.InitTransaction();
  ASSERT_NE(creer(u"CINQ"), 0u);
  table.InitTransaction();
  ASSERT_NE(creer(u"SIX"), 0u);
  table.Commit();
  table.Rollback();
  EXPECT_EQ(suivi.Fins, (std::vector<String>{u"a:C8", u"b:C9", u"a:R6", u"b:R7"}));
  EXPECT_EQ(table.NombreArticles(), 2u);
  EXPECT_FALSE(table.EnTransaction());
  EXPECT_EQ(suivi.Liberees, suivi.Faites) << "every backup is freed, once";
  table.EnleverHook(&b);
  table.EnleverHook(&a);
}

}  // namespace NetBaseTrans_test
}  // namespace objectdb::net_base_trans_test
