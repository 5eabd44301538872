#include "objectdb/Xi.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <type_traits>

#include "core/DescriptionTypesMacros.h"
#include "core/ChaineCourte.h"
#include "core/Domaine.h"
#include "core/OptionsLibrairies.h"
#include "objectdb/HookPerime.h"
#include "objectdb/Index.h"
#include "objectdb/Transactions.h"
#include "objectdb/XiClientServeur.h"
#include "platform/Memoire.h"
#include "platform/Texte.h"

namespace objectdb::xi_test {
namespace {

struct TypePersonne {
  Cardinal Ident = 0;
  String Nom;
  Integer Age = 0;
  core::TDateTime Date = 0;
};
QUORVEL_DECRIRE_RECORD(TypePersonne, Ident, Nom, Age, Date)

class TXiPersonne : public TXiClientServeur<TypePersonne> {
 public:
  TXiPersonne() {
    FIndexParNom = CreerIndex(true, {u"Nom"}, 2);
    FIndexParAge = CreerIndex(false, {u"Age"}, 3);
    FIndexParDateNom = CreerIndex(false, {u"!Date", u"Nom"}, 4);
  }
  TIndexComparaison<TypePersonne>* FIndexParNom;
  TIndexComparaison<TypePersonne>* FIndexParAge;
  TIndexComparaison<TypePersonne>* FIndexParDateNom;
};

// The ident index is unique: each record gets its own ident unless given one.
TypePersonne P(const char* nom, Integer age = 0, double date = 0, Cardinal ident = 0) {
  static Cardinal compteur = 100000;
  TypePersonne p;
  p.Ident = ident ? ident : ++compteur;
  p.Nom = platform::U16(nom);
  p.Age = age;
  p.Date = date;
  return p;
}

TEST(Xi, HolesAreReusedLowestFirstAndDroppedAboveTheHighest) {
  TXiPersonne t;
  for (int i = 1; i <= 5; ++i) ASSERT_EQ(t.CreerArticle(P(("p" + std::to_string(i)).c_str())), Cardinal(i));
  ASSERT_TRUE(t.DetruireArticle(2));
  ASSERT_TRUE(t.DetruireArticle(4));
  EXPECT_TRUE(t.Trous().IsEqual({2, 4}));
  ASSERT_TRUE(t.DetruireArticle(5));
  EXPECT_TRUE(t.Trous().IsEqual({2})) << "hole 4 lies above the new highest number 3";
  EXPECT_EQ(t.CreerArticle(P("a")), 2u);
  EXPECT_EQ(t.CreerArticle(P("b")), 4u);
  EXPECT_EQ(t.NombreArticles(), 4u);
}

// Each load empties the tables and fills them again: the memory of one row
// stays that of the first fill, however many loads went before.
TEST(Xi, EmptyingReturnsTheMemoryAndRestartsFromTheFirstBlock) {
  TXiPersonne t;
  t.CreerArticle(P("premier"));
  const size_t premier = t.MemoireOctets();
  ASSERT_GT(premier, 0u);
  for (int i = 0; i < 30; ++i) {
    t.Vider();
    t.CreerArticle(P("suivant"));
  }
  EXPECT_EQ(t.MemoireOctets(), premier);
}

// What a table shows after a series of creations: each creation's number,
// result and refusing index (by its number), then the rows, the holes and
// every index's order.
struct TypeEtatCreations {
  std::vector<Cardinal> Numeros;
  std::vector<Integer> Resultats;
  std::vector<Cardinal> IndexRefusants;
  std::vector<std::tuple<Cardinal, Cardinal, String, Integer, double>> Lignes;
  std::vector<Cardinal> Trous;
  std::vector<TCardinalDynArray> Ordres;
  bool operator==(const TypeEtatCreations&) const = default;
};

Cardinal NumeroDIndex(const TXi& t, const THookXi* index) {
  for (Cardinal k = 1; k <= t.NombreIndexesNumerotes(); ++k)
    if (t.IndexComparaison(k) == index) return k;
  return index ? 99 : 0;
}

TypeEtatCreations Creer(TXiPersonne& t, const std::vector<TypePersonne>& lignes, bool preparer) {
  TypeEtatCreations e;
  if (preparer) t.PreparerCreations(static_cast<Cardinal>(lignes.size()));
  for (const TypePersonne& p : lignes) {
    e.Numeros.push_back(t.CreerArticle(p));
    e.Resultats.push_back(t.FResultat);
    e.IndexRefusants.push_back(NumeroDIndex(t, t.FIndexErreur));
  }
  for (Cardinal n : t.NumerosArticles()) {
    const TypePersonne& p = *t.Lire(n);
    e.Lignes.emplace_back(n, p.Ident, p.Nom, p.Age, p.Date);
  }
  e.Trous = t.Trous().Items();
  e.Ordres.push_back(t.IndexCreation()->NumerosArticles());
  for (Cardinal k = 1; k <= t.NombreIndexesNumerotes(); ++k) e.Ordres.push_back(t.IndexComparaison(k)->NumerosArticles());
  return e;
}

// A load takes its rows' storage at once: the same rows created after that
// preparation or one by one leave the same table, refusals included. Rows
// arrive mostly in ident order with idents out of place, repeated idents
// and names (both refused by a unique index) and repeated ages and dates
// (kept in number order by the non-unique ones); some tables start with holes.
TEST(Xi, PreparedCreationsGiveWhatOneByOneCreationsGive) {
  std::mt19937 alea(20261229);
  for (int essai = 0; essai < 40; ++essai) {
    const int nombre = std::uniform_int_distribution<int>(0, essai < 4 ? 50000 : 600)(alea);
    std::vector<TypePersonne> lignes;
    for (int i = 0; i < nombre; ++i) {
      TypePersonne p;
      const int tirage = std::uniform_int_distribution<int>(0, 19)(alea);
      p.Ident = tirage == 0   ? std::uniform_int_distribution<Cardinal>(1, Cardinal(nombre))(alea)
                : tirage == 1 ? Cardinal(nombre + 1000 - i)
                              : Cardinal(i + 1);
      p.Nom = platform::U16("n" + std::to_string(tirage == 2 ? std::uniform_int_distribution<int>(0, i)(alea) : i));
      p.Age = std::uniform_int_distribution<Integer>(0, 20)(alea);
      p.Date = std::uniform_int_distribution<int>(0, 3)(alea) * 0.5;
      lignes.push_back(p);
    }
    TXiPersonne preparee, uneParUne;
    if (essai % 3 == 1) {
      // Holes left by earlier rows, reused first either way.
      for (TXiPersonne* t : {&preparee, &uneParUne}) {
        for (int i = 0; i < 12; ++i) t->CreerArticle(P(("avant" + std::to_string(i)).c_str(), 0, 0, 900000 + i));
        for (Cardinal n : {2u, 5u, 6u, 9u}) ASSERT_TRUE(t->DetruireArticle(n));
      }
    }
    const TypeEtatCreations attendu = Creer(uneParUne, lignes, false);
    EXPECT_EQ(Creer(preparee, lignes, true), attendu) << "essai " << essai << ", " << nombre << " lignes";
    if (nombre > 100) {
      EXPECT_GT(std::count(attendu.Resultats.begin(), attendu.Resultats.end(), TXi::kCreationRefusee), 0)
          << "the rows hold duplicates";
    }
  }
}

// Two tables of the same fields: one of plain bytes, one holding a string
// besides (its rows own memory). The same steps on both leave the same table: the same
// numbers, results, refusing indexes, rows, holes and orders, inside and
// outside levels of either kind, requested or of the base.
struct TypeLignePlate {
  Cardinal Ident = 0;
  Integer Code = 0;
  Integer Valeur = 0;
  core::TypeChaineCourte20 Libelle;
  core::Byte Genre = 0;
  double Note = 0;
};
QUORVEL_DECRIRE_RECORD(TypeLignePlate, Ident, Code, Valeur, Libelle, Genre, Note)

struct TypeLigneGeree {
  Cardinal Ident = 0;
  Integer Code = 0;
  Integer Valeur = 0;
  core::TypeChaineCourte20 Libelle;
  core::Byte Genre = 0;
  double Note = 0;
  String Texte;
};
QUORVEL_DECRIRE_RECORD(TypeLigneGeree, Ident, Code, Valeur, Libelle, Genre, Note, Texte)

static_assert(std::is_trivially_copyable_v<TypeLignePlate>);
static_assert(!std::is_trivially_copyable_v<TypeLigneGeree>);

template <class T>
class TXiLignes : public TXiClientServeur<T> {
 public:
  TXiLignes() {
    this->CreerIndex(true, {u"Code"}, 2);
    this->CreerIndex(false, {u"Valeur", u"!Note"}, 3);
  }
};

// What the steps showed and what the table holds at the end.
struct TypeEtatLignes {
  std::vector<Cardinal> Numeros;
  std::vector<Integer> Resultats;
  std::vector<Cardinal> IndexRefusants;
  std::vector<std::tuple<Cardinal, Cardinal, Integer, Integer, String, int, double>> Lignes;
  std::vector<Cardinal> Trous;
  std::vector<TCardinalDynArray> Ordres;
  bool operator==(const TypeEtatLignes&) const = default;
};

struct TypeEtape {
  enum Genre { Creer, Detruire, Ouvrir, Valider, Annuler } Quoi = Creer;
  TypeLignePlate Ligne;
  Cardinal Rang = 0;  // deletion: which row in number order (modulo the count)
};

template <class T>
TypeEtatLignes Jouer(const std::vector<TypeEtape>& etapes, bool niveauxDeBase) {
  TXiLignes<T> t;
  TNiveauxTransactionBase niveaux;
  if (niveauxDeBase) t.AttacherNiveauxBase(&niveaux);
  std::vector<Cardinal> ouverts;
  TypeEtatLignes e;
  const auto noter = [&](Cardinal numero) {
    e.Numeros.push_back(numero);
    e.Resultats.push_back(t.FResultat);
    e.IndexRefusants.push_back(NumeroDIndex(t, t.FIndexErreur));
  };
  const auto terminer = [&](bool valider) {
    if (niveauxDeBase) {
      if (valider) niveaux.Commit(ouverts.back());
      else niveaux.Rollback(ouverts.back());
      ouverts.pop_back();
    } else if (valider) {
      t.Commit();
    } else {
      t.Rollback();
    }
  };
  Cardinal requis = 0;
  for (const TypeEtape& etape : etapes) {
    switch (etape.Quoi) {
      case TypeEtape::Creer: {
        T r;
        r.Ident = etape.Ligne.Ident;
        r.Code = etape.Ligne.Code;
        r.Valeur = etape.Ligne.Valeur;
        r.Libelle = etape.Ligne.Libelle;
        r.Genre = etape.Ligne.Genre;
        r.Note = etape.Ligne.Note;
        if constexpr (std::is_same_v<T, TypeLigneGeree>) r.Texte = r.Libelle;
        noter(t.CreerArticle(r));
        break;
      }
      case TypeEtape::Detruire: {
        const TCardinalDynArray n = t.NumerosArticles();
        if (n.empty()) break;
        e.Numeros.push_back(t.DetruireArticle(n[etape.Rang % n.size()]) ? 1u : 0u);
        break;
      }
      case TypeEtape::Ouvrir:
        if (niveauxDeBase) ouverts.push_back(niveaux.Ouvrir());
        else t.InitTransaction();
        ++requis;
        break;
      case TypeEtape::Valider:
      case TypeEtape::Annuler:
        if (requis == 0) break;
        terminer(etape.Quoi == TypeEtape::Valider);
        --requis;
        break;
    }
  }
  e.Resultats.push_back(t.EnTransaction() ? 1 : 0);
  for (Cardinal n : t.NumerosArticles()) {
    const T& r = *t.Lire(n);
    if constexpr (std::is_same_v<T, TypeLigneGeree>) {
      EXPECT_EQ(r.Texte, String(r.Libelle)) << "row " << n;
    }
    e.Lignes.emplace_back(n, r.Ident, r.Code, r.Valeur, String(r.Libelle), int(r.Genre), r.Note);
  }
  e.Trous = t.Trous().Items();
  e.Ordres.push_back(t.IndexCreation()->NumerosArticles());
  for (Cardinal k = 1; k <= t.NombreIndexesNumerotes(); ++k) e.Ordres.push_back(t.IndexComparaison(k)->NumerosArticles());
  while (requis > 0) {
    terminer(false);
    --requis;
  }
  e.Numeros.push_back(t.NombreArticles());
  e.Resultats.push_back(t.EnTransaction() ? 1 : 0);
  return e;
}

TEST(Xi, PlainAndManagedRowsLeaveTheSameTable) {
  std::mt19937 alea(20261230);
  std::ptrdiff_t refus = 0;
  size_t lignes = 0;
  for (int essai = 0; essai < 60; ++essai) {
    const int nombre = std::uniform_int_distribution<int>(0, essai < 3 ? 20000 : 400)(alea);
    const bool avecNiveaux = essai % 3 != 0;
    std::vector<TypeEtape> etapes;
    for (int i = 0; i < nombre; ++i) {
      TypeEtape etape;
      const int tirage = std::uniform_int_distribution<int>(0, 39)(alea);
      if (avecNiveaux && tirage < 3) {
        etape.Quoi = tirage == 0 ? TypeEtape::Ouvrir : tirage == 1 ? TypeEtape::Valider : TypeEtape::Annuler;
      } else if (tirage < 6) {
        etape.Quoi = TypeEtape::Detruire;
        etape.Rang = std::uniform_int_distribution<Cardinal>(0, 1000)(alea);
      } else {
        TypeLignePlate& l = etape.Ligne;
        // Mostly ascending idents and codes (a load), some repeated: both are refused.
        l.Ident = tirage == 6 ? std::uniform_int_distribution<Cardinal>(1, Cardinal(i + 1))(alea) : Cardinal(i + 1);
        l.Code = tirage == 7 ? std::uniform_int_distribution<Integer>(-5, i)(alea) : Integer(i) * 3 - 7;
        l.Valeur = std::uniform_int_distribution<Integer>(-3, 9)(alea);
        l.Libelle = platform::U16("l" + std::to_string(std::uniform_int_distribution<int>(0, 99999)(alea)));
        l.Genre = static_cast<core::Byte>(std::uniform_int_distribution<int>(0, 255)(alea));
        l.Note = std::uniform_int_distribution<int>(-4, 4)(alea) * 0.25;
      }
      etapes.push_back(etape);
    }
    for (bool deBase : {false, true}) {
      if (deBase && !avecNiveaux) continue;
      const TypeEtatLignes attendu = Jouer<TypeLigneGeree>(etapes, deBase);
      EXPECT_EQ(Jouer<TypeLignePlate>(etapes, deBase), attendu)
          << "essai " << essai << ", " << nombre << " steps, base levels " << deBase;
      refus += std::count(attendu.Resultats.begin(), attendu.Resultats.end(), TXi::kCreationRefusee);
      lignes += attendu.Lignes.size();
    }
  }
  EXPECT_GT(refus, 100) << "the rows hold duplicates";
  EXPECT_GT(lignes, 20000u);
}

// Rows created in an open level, requested of the table or opened by its
// base before the table looked, go with the level's rollback and stay with
// its commit; a base level opened before the table joined it is not its own.
TEST(Transactions, RowsCreatedInALevelFollowItsEnd) {
  struct Cas {
    bool DeBase;
    bool Valider;
  };
  for (const Cas& c : {Cas{false, false}, Cas{false, true}, Cas{true, false}, Cas{true, true}}) {
    SCOPED_TRACE(testing::Message() << "base " << c.DeBase << ", commit " << c.Valider);
    TXiLignes<TypeLignePlate> t;
    TNiveauxTransactionBase niveaux;
    const Cardinal avant = niveaux.Ouvrir();  // before the table joins: outside its levels
    t.AttacherNiveauxBase(&niveaux);
    TypeLignePlate l;
    l.Ident = 1;
    l.Code = 10;
    ASSERT_EQ(t.CreerArticle(l), 1u);
    EXPECT_FALSE(t.EnTransaction());
    Cardinal niveau = 0;
    if (c.DeBase) niveau = niveaux.Ouvrir();
    else t.InitTransaction();
    EXPECT_TRUE(t.EnTransaction());
    for (Cardinal i = 2; i <= 4; ++i) {
      l.Ident = i;
      l.Code = Integer(i) * 10;
      l.Valeur = Integer(i);
      ASSERT_EQ(t.CreerArticle(l), i);
    }
    if (c.DeBase) c.Valider ? niveaux.Commit(niveau) : niveaux.Rollback(niveau);
    else c.Valider ? t.Commit() : t.Rollback();
    EXPECT_FALSE(t.EnTransaction());
    EXPECT_EQ(t.NombreArticles(), c.Valider ? 4u : 1u);
    EXPECT_EQ(t.IndexComparaison(2)->NumerosArticles(), c.Valider ? (TCardinalDynArray{1, 2, 3, 4}) : TCardinalDynArray{1});
    if (c.Valider) {
      EXPECT_EQ(t.Lire(3)->Valeur, 3);
    }
    niveaux.Rollback(avant);
    EXPECT_EQ(t.NombreArticles(), c.Valider ? 4u : 1u) << "the level opened before the table is not its own";
  }
}

// A table that joined inside open base levels, after those levels end,
// takes part in a level opened later at the same depth: its rollback takes
// the table's rows back. It also holds when the table had entered a deeper
// level of its own meanwhile, and when the levels end by commit.
TEST(Transactions, ATableJoinedInsideLevelsSeesTheLevelsOpenedAfterThem) {
  struct Cas {
    Cardinal Profondeur;  // base levels open when the table joins
    bool Valider;         // how they end
    bool NiveauPropre;    // the table enters a deeper level of its own before
  };
  for (const Cas& c : {Cas{1, false, false}, Cas{1, true, false}, Cas{2, false, false}, Cas{2, true, true},
                       Cas{1, false, true}}) {
    SCOPED_TRACE(testing::Message() << "depth " << c.Profondeur << ", commit " << c.Valider << ", own level "
                                    << c.NiveauPropre);
    TXiLignes<TypeLignePlate> t;
    TNiveauxTransactionBase niveaux;
    for (Cardinal i = 0; i < c.Profondeur; ++i) niveaux.Ouvrir();
    t.AttacherNiveauxBase(&niveaux);
    TypeLignePlate l;
    l.Ident = 1;
    l.Code = 10;  // a unique key of the table
    ASSERT_EQ(t.CreerArticle(l), 1u);
    if (c.NiveauPropre) {
      const Cardinal propre = niveaux.Ouvrir();
      l.Ident = 2;
      l.Code = 20;
      ASSERT_EQ(t.CreerArticle(l), 2u);
      niveaux.Commit(propre);
    }
    const Cardinal gardes = t.NombreArticles();
    for (Cardinal n = c.Profondeur; n >= 1; --n) c.Valider ? niveaux.Commit(n) : niveaux.Rollback(n);
    ASSERT_EQ(niveaux.Profondeur(), 0u);
    EXPECT_EQ(t.NombreArticles(), gardes) << "levels opened before the table are not its own";
    EXPECT_FALSE(t.EnTransaction());
    for (Cardinal i = 0; i < c.Profondeur; ++i) niveaux.Ouvrir();
    EXPECT_TRUE(t.EnTransaction()) << "the levels open now are new ones";
    l.Ident = 9;
    l.Code = 90;
    ASSERT_NE(t.CreerArticle(l), 0u);
    for (Cardinal n = c.Profondeur; n >= 1; --n) niveaux.Rollback(n);
    EXPECT_EQ(t.NombreArticles(), gardes) << "the row created in the new levels goes with their rollback";
    EXPECT_FALSE(t.EnTransaction());
  }
}

bool PageResidente(const void* adresse) {
  const uintptr_t page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
  unsigned char present = 0;
  void* debut = reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(adresse) & ~(page - 1));
  return ::mincore(debut, page, &present) == 0 && (present & 1) != 0;
}

// Whether this kernel takes pages in advance at all.
bool PagesPreparables() {
  const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  void* m = ::mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED) return false;
  const bool oui = platform::PreparerPages(m, page);
  ::munmap(m, page);
  return oui;
}

// A load's article list takes its pages with its room, as its rows' slots
// do. (Its room, 40 MB, is above what the allocator would give out of memory
// the process already touched: only the preparation makes those pages
// resident.)
TEST(Xi, PreparedCreationsTakeTheArticleListsPagesWithIt) {
  if (!PagesPreparables()) GTEST_SKIP() << "this kernel does not take pages in advance";
  class TTable : public TXiPersonne {
   public:
    const uint8_t* Liste() const { return reinterpret_cast<const uint8_t*>(FArticles.Stockage().data()); }
    size_t Place() const { return FArticles.Stockage().capacity(); }
  };
  TTable t;
  constexpr Cardinal kNombre = 5000000;
  t.PreparerCreations(kNombre);
  ASSERT_GE(t.Place(), size_t{kNombre});
  const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  const size_t octets = size_t{kNombre} * sizeof(TArticleXi_*);
  for (const size_t decalage : {2 * page, octets / 2, octets - 2 * page})
    EXPECT_TRUE(PageResidente(t.Liste() + decalage)) << decalage;
}

// A reserved block holds exactly the reserved slots, each distinct, aligned
// and writable; freed slots come back first, growth resumes past the block,
// and emptying gives all of it back.
TEST(Xi, ReservedBlockHoldsTheRowsAndIsGivenBack) {
  TAllocateurBlocs allocateur(60, 10);
  constexpr size_t kNombre = 100000;  // 6.4 MB of 64-byte slots
  allocateur.Reserver(kNombre);
  std::vector<uint8_t*> slots;
  for (size_t i = 0; i < kNombre; ++i) {
    auto* p = static_cast<uint8_t*>(allocateur.Allouer());
    if (i == 0 && PagesPreparables()) {
      // (a page before the block's end: the last one may be shared with other memory)
      EXPECT_TRUE(PageResidente(p + kNombre * 64 - 2 * static_cast<size_t>(::sysconf(_SC_PAGESIZE))))
          << "the reserved slots' pages are taken with the block";
    }
    ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % alignof(std::max_align_t), 0u);
    std::memset(p, static_cast<int>(i & 0xFF), 60);
    slots.push_back(p);
  }
  EXPECT_EQ(allocateur.MemoireOctets(), kNombre * 64) << "one block of exactly the reserved slots";
  for (size_t i = 0; i < kNombre; i += 997) ASSERT_EQ(slots[i][59], static_cast<uint8_t>(i & 0xFF));
  std::vector<uint8_t*> tries = slots;
  std::sort(tries.begin(), tries.end());
  EXPECT_EQ(std::adjacent_find(tries.begin(), tries.end()), tries.end());
  allocateur.Liberer(slots[7]);
  EXPECT_EQ(allocateur.Allouer(), slots[7]);
  // Past the reserved block: a new, larger one. Whether its pages are
  // resident is not asked: the allocator may hand back memory the process
  // touched before.
  allocateur.Allouer();
  EXPECT_EQ(allocateur.MemoireOctets(), kNombre * 64 + (kNombre + kNombre / 2 + 1) * 64);
  allocateur.Vider();
  EXPECT_EQ(allocateur.MemoireOctets(), 0u);
  allocateur.Allouer();
  EXPECT_EQ(allocateur.MemoireOctets(), 10u * 64) << "the next fill starts from the first block's size";
}

// Slots are as wide as the row rounded to its own alignment, no wider, and
// aligned for it; a first reservation takes exactly what it reserves.
TEST(Xi, SlotsFollowTheRowsOwnAlignment) {
  struct TDeuxEntiers {
    Integer A = 0;
    Cardinal B = 0;
  };
  struct TAligne16 {
    alignas(16) unsigned char Octets[20];
  };
  struct TCas {
    size_t Taille, Alignement, Pas;
  };
  const TCas cas[] = {
      {sizeof(TArticleXi<TDeuxEntiers>), alignof(TArticleXi<TDeuxEntiers>), 16},  // the free link's minimum
      {24, 8, 24},
      {20, 4, 20},  // the free link, at +8, is copied in and out: no alignment of its own
      {12, 4, 16},  // but it needs its 8 bytes
      {28, 4, 28},
      {sizeof(TArticleXi<TAligne16>), alignof(TArticleXi<TAligne16>), 48},
      {24, 64, 32},  // more than the blocks' alignment cannot be given: max_align_t's
  };
  for (const TCas& c : cas) {
    TAllocateurBlocs allocateur(c.Taille, 10, c.Alignement);
    allocateur.Reserver(7);
    uint8_t* precedent = nullptr;
    for (int i = 0; i < 7; ++i) {
      auto* p = static_cast<uint8_t*>(allocateur.Allouer());
      ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % std::min(c.Alignement, alignof(std::max_align_t)), 0u)
          << c.Taille;
      if (precedent) EXPECT_EQ(static_cast<size_t>(p - precedent), c.Pas) << c.Taille;
      precedent = p;
    }
    EXPECT_EQ(allocateur.MemoireOctets(), 7 * c.Pas) << "a first block of exactly the reserved rows, " << c.Taille;
    // Freed slots hold their link without touching their neighbours.
    auto* a = static_cast<uint8_t*>(allocateur.Allouer());
    auto* b = static_cast<uint8_t*>(allocateur.Allouer());
    std::memset(a, 0xAB, c.Taille);
    std::memset(b, 0xCD, c.Taille);
    allocateur.Liberer(a);
    for (size_t k = 0; k < c.Taille; ++k) ASSERT_EQ(b[k], 0xCD) << c.Taille;
    EXPECT_EQ(allocateur.Allouer(), a);
  }
  TXiPersonne t;
  EXPECT_EQ(t.GestionContenu().FAlignementArticle, static_cast<Integer>(alignof(TArticleXi<TypePersonne>)));
}

TEST(Xi, LookupsOutsideTheNumbersInUse) {
  TXiPersonne t;
  t.CreerArticle(P("a"));
  t.CreerArticle(P("b"));
  t.DetruireArticle(1);
  EXPECT_EQ(t.GetArticle_(0), nullptr);
  EXPECT_EQ(t.GetArticle_(1), nullptr);
  EXPECT_EQ(t.GetArticle_(7), nullptr);
  EXPECT_TRUE(t.ExisteOuNul(0));
  EXPECT_NO_THROW(t.VerifierReference(0, true));
  EXPECT_THROW(t.VerifierReference(0, false), EExceptionArticleInexistant);
  try {
    t.Get(1);
    FAIL();
  } catch (const EExceptionArticleInexistant& e) {
    EXPECT_EQ(e.Message(), u"TXiPersonne Article inexistant");
    EXPECT_EQ(e.FNumeroArticle, 1u);
  }
  t.DetruireArticle(2);
  EXPECT_EQ(t.CreerArticle(P("c")), 1u) << "deleting the only record leaves no hole";
}

TEST(Xi, RefusedCreationLeavesNoTrace) {
  TXiPersonne t;
  t.CreerArticle(P("Dupont", 30));
  t.CreerArticle(P("Martin", 30));
  t.DetruireArticle(1);
  const auto numeros = t.NumerosArticles();
  EXPECT_EQ(t.CreerArticle(P("MARTIN", 12)), 0u) << "the unique index ignores case";
  EXPECT_EQ(t.FResultat, -2);
  EXPECT_EQ(t.FIndexErreur, t.FIndexParNom);
  EXPECT_EQ(t.NumerosArticles(), numeros);
  EXPECT_TRUE(t.Trous().IsEqual({1}));
  EXPECT_EQ(t.FIndexParAge->Count(), 1u);
  EXPECT_EQ(t.CreerArticle(P("Martín")), 1u) << "accents are significant";
}

TEST(Xi, ModificationResultsAndUniqueRefusal) {
  TXiPersonne t;
  t.CreerArticle(P("A", 1));
  t.CreerArticle(P("B", 2));
  EXPECT_TRUE(t.ModifierArticle(1, P("a", 5))) << "same key (case ignored), other fields change";
  EXPECT_EQ(t.FResultat, 0);
  EXPECT_FALSE(t.ModifierArticle(1, P("b", 5)));
  EXPECT_EQ(t.FResultat, -5);
  EXPECT_EQ(t.FIndexErreur, t.FIndexParNom);
  EXPECT_EQ(t.Get(1).Nom, u"a");
  EXPECT_FALSE(t.ModifierArticle(9, P("z")));
  EXPECT_EQ(t.FResultat, -4);
  EXPECT_FALSE(t.DetruireArticle(9));
  EXPECT_EQ(t.FResultat, -3);
}

// Debug blocks: 0xDEADBEEF, the byte length, then counted UTF-8 strings.
std::vector<String> LireBloc(const std::vector<uint8_t>& b) {
  EXPECT_GE(b.size(), 8u);
  if (b.size() < 8) return {};
  auto mot = [&](size_t o) {
    return static_cast<uint32_t>(b[o]) | static_cast<uint32_t>(b[o + 1]) << 8 | static_cast<uint32_t>(b[o + 2]) << 16 |
           static_cast<uint32_t>(b[o + 3]) << 24;
  };
  EXPECT_EQ(mot(0), 0xDEADBEEFu);
  EXPECT_EQ(mot(4), b.size() - 8);
  return TDebugStream::Decoder(b.data() + 8, b.size() - 8);
}

TEST(Xi, DebugBlocksListFieldsAndRecords) {
  TXiPersonne t;
  t.CreerArticle(P("Léa", 12, 0, 7));
  const std::vector<String> champs = LireBloc(t.DebugListeChamps());
  ASSERT_EQ(champs.size(), 4u);
  EXPECT_EQ(champs[1].substr(0, 5), u"Nom @");
  EXPECT_EQ(LireBloc(t.DebugContenu(nullptr, 1, 2)),
            (std::vector<String>{u"1", u"7", u"Léa", u"12", u"0", u"0", u"<>", u"<>", u"<>", u"<>"}));
  EXPECT_TRUE(t.DebugContenu(nullptr, 1, 0).empty());
}

TEST(Index, SortingNumbersKeepsTheExistingOnesInKeyThenNumberOrder) {
  TXiPersonne t;
  int k = 0;
  for (Integer age : {30, 10, 30, 20}) t.CreerArticle(P(("p" + std::to_string(++k)).c_str(), age));
  EXPECT_EQ(t.FIndexParAge->TrierNumeros({3, 9, 1, 2, 4}), (TCardinalDynArray{2, 4, 1, 3}));
  EXPECT_EQ(t.FIndexParAge->RangDesNumeros({3, 2, 9, 3}), (std::vector<Cardinal>{1, 4}));
}

TEST(Index, EqualNonUniqueKeysInAscendingNumberOrder) {
  TXiPersonne t;
  for (const char* n : {"c", "a", "b", "d"}) t.CreerArticle(P(n, 40));
  t.ModifierArticle(2, P("a", 41));
  t.ModifierArticle(2, P("a", 40));
  EXPECT_EQ(t.FIndexParAge->TrouverNumeros(P("", 40)), (TCardinalDynArray{1, 2, 3, 4}));
  t.ModifierArticle(3, P("b", 10));
  EXPECT_EQ(t.FIndexParAge->NumeroDuRang(1), 3u) << "the next read already sees the new place";
  EXPECT_EQ(t.FIndexParAge->NombreArticlesEgaux(P("", 40)), 3u);
  EXPECT_EQ(t.FIndexParAge->RangArticle(&t.ArticleCourant, 0, 0), 1u);
  EXPECT_EQ(t.FIndexParAge->TrouverNumero(P("", 99)), 0u);
  const TypePersonne grand = P("", 99);
  EXPECT_EQ(t.FIndexParAge->RangArticle(&grand, 0, 0), 5u);
}

TEST(Index, DescendingAndLevelledSearches) {
  TXiPersonne t;
  t.CreerArticle(P("b", 0, 100));
  t.CreerArticle(P("a", 0, 100));
  t.CreerArticle(P("c", 0, 200));
  EXPECT_EQ(t.FIndexParDateNom->NumerosArticles(), (TCardinalDynArray{3, 2, 1}));
  EXPECT_EQ(t.FIndexParDateNom->TrouverNumero(P("zz", 0, 100), 1), 2u) << "first record of the first field";
  auto it = t.FIndexParDateNom->InitSearch(P("", 0, 100), 1);
  TCardinalDynArray vus;
  while (it.Next()) vus.push_back(it.FSearch.FNumero);
  EXPECT_EQ(vus, (TCardinalDynArray{2, 1})) << "the cursor runs to the end of the index";
}

TEST(Index, DoubleKeysAreEqualWithinToleranceButSortedExactly) {
  TXiPersonne t;
  t.CreerArticle(P("x", 0, 1.0));
  t.CreerArticle(P("y", 0, 1.0 + 1e-13));
  t.CreerArticle(P("z", 0, 1.0 - 1e-9));
  EXPECT_EQ(t.FIndexParDateNom->NumerosArticles(), (TCardinalDynArray{2, 1, 3}));
  EXPECT_EQ(t.FIndexParDateNom->NombreArticlesEgaux(P("", 0, 1.0), 1), 2u);
  EXPECT_NO_THROW(t.FIndexParDateNom->VerifierTri());
}

TEST(Index, NonUniformIndexPlacesEachRecordByItsMode) {
  TXiPersonne t;
  auto* ix = t.CreerIndexNonUniforme({u"Age"}, 5, [](const TypePersonne& p) {
    return p.Age == 0 ? TypeModeIndexation::modeNonIndexe
                      : (p.Age > 100 ? TypeModeIndexation::modeUnique : TypeModeIndexation::modeNonUnique);
  });
  t.CreerArticle(P("a", 0));
  t.CreerArticle(P("b", 200));
  t.CreerArticle(P("c", 5));
  EXPECT_EQ(ix->RangDuNumero(1), 0u);
  EXPECT_EQ(ix->NumerosArticles(), (TCardinalDynArray{3, 2}));
  EXPECT_EQ(t.CreerArticle(P("d", 200)), 0u) << "unique mode refuses an equal key";
  t.ModifierArticle(1, P("a", 5));
  EXPECT_EQ(ix->NumerosArticles(), (TCardinalDynArray{1, 3, 2}));
  // Deliberate: becoming unique without a key change is not refused by its own old entry.
  t.ModifierArticle(3, P("c", 300));
  EXPECT_TRUE(t.ModifierArticle(3, P("c2", 300)));
}

// Many pending records are merged into the list in one pass: the result is
// the order a brute-force sort gives (key, unique before non-unique, number).
TEST(Index, MassUpdatesMergeIntoTheSortedOrder) {
  TXiPersonne t;
  auto mode = [](const TypePersonne& p) {
    if (p.Age % 5 == 0) return TypeModeIndexation::modeNonIndexe;
    return p.Nom.back() == u'u' ? TypeModeIndexation::modeUnique : TypeModeIndexation::modeNonUnique;
  };
  auto* ix = t.CreerIndexNonUniforme({u"Age"}, 5, mode);
  // Its prefix is the age's alone: names of one age are sorted after it.
  auto* parAgeNom = t.CreerIndex(false, {u"Age", u"Nom"}, 6);
  std::mt19937 g(7);
  auto verifier = [&] {
    TCardinalDynArray attendu;
    for (Cardinal n : t.NumerosArticles())
      if (mode(t.Get(n)) != TypeModeIndexation::modeNonIndexe) attendu.push_back(n);
    std::sort(attendu.begin(), attendu.end(), [&](Cardinal a, Cardinal b) {
      const TypePersonne &x = t.Get(a), &y = t.Get(b);
      if (x.Age != y.Age) return x.Age < y.Age;
      if (mode(x) != mode(y)) return mode(x) < mode(y);
      return a < b;
    });
    EXPECT_EQ(ix->NumerosArticles(), attendu);
  };
  // Unique records get ages of their own (1000 and up); the others share 40 ages.
  int k = 0;
  auto creer = [&](int n) {
    for (int i = 0; i < n; ++i, ++k) {
      const bool unique = k % 7 == 0;
      t.CreerArticle(P(("m" + std::to_string(k) + (unique ? "u" : "n")).c_str(),
                       unique ? 1000 + k : static_cast<Integer>(g() % 40)));
    }
  };
  creer(50);
  verifier();
  creer(200);  // 200 pending records against 50 sorted ones
  verifier();
  for (Cardinal n = 1; n <= 60; n += 2) {
    TypePersonne p = t.Get(n);
    if (p.Nom.back() == u'n') p.Age = static_cast<Integer>(g() % 40);
    t.ModifierArticle(n, p);
  }
  verifier();
  // Thousands pending, sorted by their prefix first: ages of either sign over
  // both halves of it, runs in order and not, equal ages by mode then number.
  for (int i = 0; i < 6000; ++i, ++k) {
    const Integer age = i % 3 == 0 ? static_cast<Integer>(g() % 200000) - 100000 : (i % 3 == 1 ? i / 40 : 7);
    t.CreerArticle(P(("m" + std::to_string(k) + (i % 11 == 0 ? "u" : "n")).c_str(), i % 11 == 0 ? 1000000 + k : age));
  }
  verifier();
  TCardinalDynArray parNom = t.NumerosArticles();
  std::sort(parNom.begin(), parNom.end(), [&](Cardinal a, Cardinal b) {
    const int c = parAgeNom->ComparaisonArticles_(t.Contenu(a), t.Contenu(b), 0);
    return c != 0 ? c < 0 : a < b;
  });
  EXPECT_EQ(parAgeNom->NumerosArticles(), parNom);
}

// A mass update of a text-led index sorts by one collation key per record:
// the order is still the comparison's, texts equal under it (case) falling
// to the next field, accents, symbols and non-Latin letters included.
TEST(Index, MassUpdatesOfATextKeyKeepTheCollationOrder) {
  TXiClientServeur<TypePersonne> t;
  auto* ix = t.CreerIndexNonUniforme({u"Nom", u"Age"}, 5, [](const TypePersonne&) {
    return TypeModeIndexation::modeNonUnique;
  });
  const std::vector<String> noms = {u"Relance n° 10", u"relance n° 9", u"RELANCE N° 9", u"Élève", u"eleve", u"élève",
                                    u"Zoé", u"zoe", u"Ωmega", u"", u"a", u"A", u"ab", u"Æsop", u"æsop", u"l·l"};
  std::mt19937 g(3);
  auto creer = [&](int n) {
    for (int i = 0; i < n; ++i) {
      TypePersonne p;
      p.Ident = t.GetIdentValide();
      p.Nom = noms[g() % noms.size()] + (g() % 3 == 0 ? String(u" ") + String(1, char16_t(u'0' + g() % 10)) : String());
      p.Age = static_cast<Integer>(g() % 4);
      t.CreerArticle(p);
    }
  };
  auto verifier = [&] {
    TCardinalDynArray attendu = t.NumerosArticles();
    std::sort(attendu.begin(), attendu.end(), [&](Cardinal a, Cardinal b) {
      const TypePersonne &x = t.Get(a), &y = t.Get(b);
      if (const int c = ComparerTexteIndex(&x.Nom, &y.Nom)) return c < 0;
      if (x.Age != y.Age) return x.Age < y.Age;
      return a < b;
    });
    EXPECT_EQ(ix->NumerosArticles(), attendu);
    EXPECT_NO_THROW(ix->VerifierTri());
  };
  creer(300);  // all pending: one sort by keys
  verifier();
  creer(100);  // merged with the sorted list
  verifier();
  EXPECT_NE(ix->TrouverNumero(P("RELANCE N° 10", 0), 1), 0u) << "a search agrees with the abbreviations the keys gave";
}

TEST(Index, MissingFieldRaisesTheIndexCreationMessage) {
  TXiPersonne t;
  try {
    t.CreerIndex(false, {u"Inconnu"}, 0);
    FAIL();
  } catch (const EExceptionErreurCreationIndex& e) {
    EXPECT_EQ(e.Message(),
              u"Erreur lors de la création de l'index : Champ \"Inconnu\" inexistant ou infos RTTI non renseignées ! : ");
  }
}

struct TypePeriodeTest {
  Cardinal Ident = 0;
  core::TypeDomaine Domaine;
};
QUORVEL_DECRIRE_RECORD(TypePeriodeTest, Ident, Domaine)

TEST(Index, WeekSetsOrderByTheirMaskedImage) {
  TXiClientServeur<TypePeriodeTest> t;
  auto* ix = t.CreerIndex(false, {u"Domaine"}, 2);
  for (int semaine : {9, 2, 30}) {
    TypePeriodeTest p;
    p.Ident = t.GetIdentValide();
    p.Domaine.Inclure(semaine);
    t.CreerArticle(p);
  }
  EXPECT_EQ(ix->NumerosArticles(), (TCardinalDynArray{2, 1, 3})) << "week 2 before week 9 before week 30";
}

TEST(IndexCreation, RankAndNumberWithFewAndManyHoles) {
  for (int trous : {7, 8, 20}) {
    TXiPersonne t;
    const int n = 60;
    for (int i = 1; i <= n; ++i) t.CreerArticle(P(("n" + std::to_string(i)).c_str()));
    std::vector<Cardinal> vivants;
    for (int i = 1; i <= n; ++i)
      if (!(i % 3 == 0 && i / 3 <= trous)) vivants.push_back(static_cast<Cardinal>(i));
      else t.DetruireArticle(static_cast<Cardinal>(i));
    TIndexCreation_* ix = t.IndexCreation();
    for (size_t r = 0; r < vivants.size(); ++r) {
      ASSERT_EQ(ix->NumeroDuRang(static_cast<Cardinal>(r + 1)), vivants[r]) << trous << " holes, rank " << r + 1;
      ASSERT_EQ(ix->RangDuNumero(vivants[r]), r + 1);
    }
    EXPECT_EQ(ix->NumeroDuRang(static_cast<Cardinal>(vivants.size() + 1)), 0u);
    EXPECT_EQ(ix->RangDuNumero(3), 0u);
  }
}

// --- transactions

TEST(Transactions, RequestedLevelWithoutChangeOpensNothing) {
  TXiPersonne t;
  t.CreerArticle(P("a"));
  t.InitTransaction();
  EXPECT_TRUE(t.EnTransaction());
  t.Commit();
  EXPECT_FALSE(t.EnTransaction());
}

TEST(Transactions, ThreeRequestedLevelsShareOneOpenLevel) {
  TXiPersonne t;
  t.CreerArticle(P("a", 1));
  t.InitTransaction();
  t.InitTransaction();
  t.InitTransaction();
  t.ModifierArticle(1, P("a", 2));
  t.Commit();
  EXPECT_TRUE(t.EnTransaction());
  t.Commit();
  t.Commit();
  EXPECT_FALSE(t.EnTransaction());
  EXPECT_EQ(t.Get(1).Age, 2);
}

TEST(Transactions, RollbackOfTwoRequestedLevelsLeavesOneRequested) {
  TXiPersonne t;
  t.CreerArticle(P("a", 1));
  t.InitTransaction();
  t.InitTransaction();
  t.ModifierArticle(1, P("a", 2));
  t.Rollback();
  EXPECT_EQ(t.Get(1).Age, 1);
  EXPECT_TRUE(t.EnTransaction());
  t.Commit();
  EXPECT_FALSE(t.EnTransaction());
}

TEST(Transactions, InnerCommitOuterRollbackRestoresTheValueBeforeTheOuterLevel) {
  TXiPersonne t;
  t.CreerArticle(P("a", 1));
  t.InitTransaction();
  t.ModifierArticle(1, P("a", 2));
  t.InitTransaction();
  t.ModifierArticle(1, P("a", 3));
  t.Commit();
  EXPECT_EQ(t.Get(1).Age, 3);
  t.Rollback();
  EXPECT_EQ(t.Get(1).Age, 1);
  EXPECT_EQ(t.FIndexParAge->TrouverNumero(P("", 1)), 1u);
}

TEST(Transactions, CreateAndDeleteInOneLevelLeavesNoTrace) {
  TXiPersonne t;
  t.CreerArticle(P("a"));
  t.InitTransaction();
  const Cardinal n = t.CreerArticle(P("b"));
  t.DetruireArticle(n);
  t.Rollback();
  EXPECT_EQ(t.NumerosArticles(), (TCardinalDynArray{1}));
  EXPECT_EQ(t.Trous().Count(), 0);
}

TEST(Transactions, DeletedRecordComesBackWithItsHoles) {
  TXiPersonne t;
  for (int i = 1; i <= 6; ++i) t.CreerArticle(P(("p" + std::to_string(i)).c_str(), i));
  t.DetruireArticle(2);
  t.InitTransaction();
  t.DetruireArticle(5);
  t.Rollback();
  EXPECT_EQ(t.Get(5).Age, 5);
  EXPECT_TRUE(t.Trous().IsEqual({2}));
  EXPECT_EQ(t.FIndexParNom->TrouverNumero(P("p5")), 5u);
}

TEST(Transactions, InnerCreationCommittedTwiceIsForGood) {
  TXiPersonne t;
  t.InitTransaction();
  t.CreerArticle(P("a"));
  t.InitTransaction();
  const Cardinal n = t.CreerArticle(P("b"));
  t.Commit();
  t.Commit();
  EXPECT_EQ(t.GetArticle_(n)->FTag, -2);
}

// A record created in the outer level and deleted in a committed inner level
// is released at once; its slot and number serve again in the outer level.
TEST(Transactions, OuterCreationDeletedInACommittedInnerLevel) {
  for (bool valider : {false, true}) {
    TXiPersonne t;
    t.CreerArticle(P("garde un nom assez long pour le tas"));
    t.InitTransaction();
    const Cardinal x = t.CreerArticle(P("x, un nom lui aussi assez long"));
    t.InitTransaction();
    ASSERT_TRUE(t.DetruireArticle(x));
    t.Commit();
    const Cardinal y = t.CreerArticle(P("y, un nom lui aussi assez long"));
    EXPECT_EQ(y, x);
    if (valider) {
      t.Commit();
      EXPECT_EQ(t.Get(y).Nom, u"y, un nom lui aussi assez long");
      EXPECT_EQ(t.GetArticle_(y)->FTag, -2);
      EXPECT_EQ(t.NombreArticles(), 2u);
    } else {
      t.Rollback();
      EXPECT_FALSE(t.Existe(y));
      EXPECT_EQ(t.NombreArticles(), 1u);
      EXPECT_EQ(t.FIndexParNom->NumerosArticles(), (TCardinalDynArray{1}));
    }
    EXPECT_FALSE(t.EnTransaction());
  }
}

TEST(Transactions, IdentCounterFollowsRollback) {
  TXiPersonne t;
  EXPECT_EQ(t.GetIdentValide(), 1u);
  t.InitTransaction();
  t.CreerArticle(P("x", 0, 0, t.GetIdentValide()));
  EXPECT_EQ(t.GetIdentValide(), 3u);
  t.Rollback();
  EXPECT_EQ(t.GetIdentValide(), 2u);
}

TEST(Transactions, ViderInsideALevelRollsBack) {
  TXiPersonne t;
  for (int i = 1; i <= 30; ++i) t.CreerArticle(P(("p" + std::to_string(i)).c_str(), i % 4));
  const auto parAge = t.FIndexParAge->NumerosArticles();
  t.InitTransaction();
  t.Vider();
  EXPECT_EQ(t.NombreArticles(), 0u);
  t.CreerArticle(P("neuf"));
  t.Rollback();
  EXPECT_EQ(t.NombreArticles(), 30u);
  EXPECT_EQ(t.FIndexParAge->NumerosArticles(), parAge);
}

// Random create/modify/delete/commit/rollback: after every step each index
// holds exactly the records a brute-force scan finds, in the expected order.
TEST(Transactions, PropertyIndexesMatchABruteForceScanAfterEveryStep) {
  std::mt19937 g(20261226);
  TXiPersonne t;
  // Each placement also self-checks the order and the stored key prefixes.
  core::OptionsLibrairies().xi.verifindexes = true;
  struct Remise {
    ~Remise() { core::ReinitialiserOptionsLibrairies(); }
  } remise;
  auto verifier = [&](int etape) {
    const TCardinalDynArray tous = t.NumerosArticles();
    ASSERT_EQ(tous.size(), t.NombreArticles()) << etape;
    for (auto* ix : {t.FIndexParNom, t.FIndexParAge, t.FIndexParDateNom, t.FIndexParIdent}) {
      TCardinalDynArray attendu = tous;
      std::stable_sort(attendu.begin(), attendu.end(), [&](Cardinal a, Cardinal b) {
        const int c = ix->ComparaisonArticles_(t.Contenu(a), t.Contenu(b), 0);
        return c != 0 ? c < 0 : a < b;
      });
      ASSERT_EQ(ix->NumerosArticles(), attendu) << "step " << etape << " index " << platform::U8(ix->ToString());
    }
    for (Cardinal n : tous) ASSERT_EQ(t.FIndexParNom->TrouverNumero(t.Get(n)), n) << etape;
  };
  int profondeur = 0;
  // 150 names: the unique index keeps the table small and refuses often.
  for (int etape = 0; etape < 1500; ++etape) {
    const unsigned op = g() % 10;
    const Cardinal n = t.NumeroDArticleAleatoire();
    const std::string nom = "n" + std::to_string(g() % 150);
    if (op < 4) {
      t.CreerArticle(P(nom.c_str(), static_cast<Integer>(g() % 7), static_cast<double>(g() % 5), g() % 1000 + 1));
    } else if (op < 6 && n) {
      t.ModifierArticle(n, P(nom.c_str(), static_cast<Integer>(g() % 7), static_cast<double>(g() % 5), t.Get(n).Ident));
    } else if (op < 7 && n) {
      t.DetruireArticle(n);
    } else if (op < 8 && profondeur < 4) {
      t.InitTransaction();
      ++profondeur;
    } else if (op < 9 && profondeur > 0) {
      t.Commit();
      --profondeur;
    } else if (profondeur > 0) {
      t.Rollback();
      --profondeur;
    }
    verifier(etape);
    if (HasFatalFailure()) return;
  }
}

// A transactional singleton: one integer, backed up before its first change in a level.
class TCompteurTransactionnel : public TObjetTransactionnel {
 public:
  void Fixer(Integer v) {
    SauverAvantModification();
    FValeur = v;
  }
  void Initialiser() override { FValeur = 0; }
  Integer FValeur = 0;

 protected:
  std::unique_ptr<TObjetTransactionnel> Copie() const override {
    auto c = std::make_unique<TCompteurTransactionnel>();
    c->FValeur = FValeur;
    return c;
  }
  void Restaurer(const TObjetTransactionnel& source) override {
    FValeur = static_cast<const TCompteurTransactionnel&>(source).FValeur;
  }
};

// Counts what makes it out of date: every change and rollback.
class TCompteurPerime : public THookPerime {
 public:
  int N = 0;

 protected:
  void Perimer() override { ++N; }
};

// Hands a numbered backup to each level it sees open and notes which one
// comes back, and how.
class TCrochetNumerote : public THookXi {
 public:
  struct TCopie : TBackupHook {
    explicit TCopie(int n) : N(n) {}
    int N;
  };
  std::unique_ptr<TBackupHook> HookInitTrans() override { return std::make_unique<TCopie>(++Donnees); }
  void HookCommit(TBackupHook* b) override { Rendus.push_back(b ? static_cast<TCopie*>(b)->N : 0); }
  void HookRollback(TBackupHook* b) override { Rendus.push_back(b ? -static_cast<TCopie*>(b)->N : 0); }
  int Donnees = 0;
  std::vector<int> Rendus;
};

TEST(Transactions, HooksPassedByOnCommitAreStillToldOfRollbacksAtEveryLevel) {
  TCompteurPerime perime;
  TCrochetNumerote numerote;
  TXiPersonne t;
  t.AjouterHook(&perime);
  t.AjouterHook(&numerote);
  t.CreerArticle(P("a", 1));
  perime.N = 0;
  t.InitTransaction();
  t.ModifierArticle(1, P("a", 2));
  t.InitTransaction();
  t.ModifierArticle(1, P("a", 3));
  EXPECT_EQ(perime.N, 2);
  t.Rollback();
  EXPECT_EQ(perime.N, 3) << "the inner rollback";
  EXPECT_EQ(t.Get(1).Age, 2);
  t.Commit();
  EXPECT_EQ(perime.N, 3) << "a commit changes nothing it keeps";
  EXPECT_EQ(numerote.Rendus, (std::vector<int>{-2, 1})) << "each level's own backup, by its own end";
  // The ended levels are reused: the next ones behave the same.
  for (int tour = 0; tour < 2; ++tour) {
    t.InitTransaction();
    t.ModifierArticle(1, P("a", 10 + tour));
    t.Rollback();
  }
  EXPECT_EQ(perime.N, 7);
  EXPECT_EQ(t.Get(1).Age, 2);
  EXPECT_EQ(t.FIndexParAge->TrouverNumero(P("", 2)), 1u);
  EXPECT_EQ(numerote.Rendus, (std::vector<int>{-2, 1, -3, -4}));
  EXPECT_FALSE(t.EnTransaction());
  t.EnleverHook(&numerote);
  t.EnleverHook(&perime);
}

// Hooks of every kind on one table, noting their ends in one journal: with
// only the defaults, with only a commit or only a rollback of their own, and
// one handing a backup every other level. The table passes the defaults by
// once it has seen them; every other end still comes, in the order of the
// hooks, with the backup of its own opening or none.
struct TJournalCrochets {
  std::vector<std::string> Fins;
  int Faites = 0;
  int Liberees = 0;
};
class TCopieNotee : public TBackupHook {
 public:
  TCopieNotee(int n, TJournalCrochets& j) : N(n), J(j) {}
  ~TCopieNotee() override { ++J.Liberees; }
  int N;
  TJournalCrochets& J;
};
class TCrochetNote : public THookXi {
 public:
  TCrochetNote(std::string nom, TJournalCrochets& j) : Nom(std::move(nom)), J(j) {}
  void Noter(const char* fin, TBackupHook* b) {
    const auto* c = dynamic_cast<TCopieNotee*>(b);
    J.Fins.push_back(Nom + fin + (c ? std::to_string(c->N) : std::string("-")));
  }
  std::string Nom;
  TJournalCrochets& J;
};
class TCrochetCommitSeul : public TCrochetNote {
 public:
  using TCrochetNote::TCrochetNote;
  void HookCommit(TBackupHook* b) override { Noter(":C", b); }
};
class TCrochetRollbackSeul : public TCrochetNote {
 public:
  using TCrochetNote::TCrochetNote;
  void HookRollback(TBackupHook* b) override { Noter(":R", b); }
};
class TCrochetUnSurDeux : public TCrochetNote {
 public:
  using TCrochetNote::TCrochetNote;
  std::unique_ptr<TBackupHook> HookInitTrans() override {
    if (++Ouvertures % 2 == 0) return nullptr;
    ++J.Faites;
    return std::make_unique<TCopieNotee>(Ouvertures, J);
  }
  void HookCommit(TBackupHook* b) override { Noter(":C", b); }
  void HookRollback(TBackupHook* b) override { Noter(":R", b); }
  int Ouvertures = 0;
};

TEST(Transactions, HooksWithoutWorkAtALevelArePassedByAndTheOthersGetTheirOwnBackups) {
  TJournalCrochets j;
  THookXi defauts, defautsVenu;
  TCrochetUnSurDeux u("u", j), v("v", j);
  TCrochetCommitSeul c("c", j);
  TCrochetRollbackSeul r("r", j);
  TXiPersonne t;
  for (THookXi* h : std::initializer_list<THookXi*>{&defauts, &u, &c, &r}) t.AjouterHook(h);
  const auto changer = [&](Integer age) { t.ModifierArticle(1, P("a", age, 0, t.Get(1).Ident)); };
  t.CreerArticle(P("a", 1));
  for (int tour = 0; tour < 2; ++tour) {
    // u hands a backup at its first opening, none at its second.
    t.InitTransaction();
    changer(2);
    t.Commit();
    t.InitTransaction();
    changer(3);
    t.Rollback();
  }
  EXPECT_EQ(j.Fins, (std::vector<std::string>{"u:C1", "c:C-", "u:R-", "r:R-", "u:C3", "c:C-", "u:R-", "r:R-"}));
  EXPECT_EQ(t.Get(1).Age, 2);
  // Nested, with hooks arriving inside the inner level: not part of its
  // commit, they hear of the outer rollback (without a backup) and are of
  // the next level.
  j.Fins.clear();
  t.InitTransaction();
  changer(4);
  t.InitTransaction();
  changer(5);
  t.AjouterHook(&defautsVenu);
  t.AjouterHook(&v);
  t.Commit();
  t.Rollback();
  EXPECT_EQ(j.Fins, (std::vector<std::string>{"u:C-", "c:C-", "u:R5", "r:R-", "v:R-"}));
  EXPECT_EQ(t.Get(1).Age, 2);
  j.Fins.clear();
  t.InitTransaction();
  changer(6);
  t.Commit();
  EXPECT_EQ(j.Fins, (std::vector<std::string>{"u:C7", "c:C-", "v:C1"}));
  EXPECT_EQ(t.Get(1).Age, 6);
  EXPECT_EQ(u.Ouvertures, 7) << "a hook of its own is asked at every opening";
  EXPECT_FALSE(t.EnTransaction());
  EXPECT_EQ(j.Liberees, j.Faites) << "every backup is freed, once";
  for (THookXi* h : std::initializer_list<THookXi*>{&v, &defautsVenu, &r, &c, &u, &defauts}) t.EnleverHook(h);
}

// A hook that joins inside an open level hears of the rows that level
// changes: its rollback, and that of every level around it, reach the hook
// too, whether the level ends at once or after inner levels committed into it.
TEST(Transactions, AHookThatJoinsInsideAnOpenLevelIsToldOfItsRollback) {
  struct TCas {
    const char* Nom;
    int Profondeur;     // levels open when the hook joins
    bool CommitDedans;  // the inner level commits into the outer one
  };
  for (const TCas& cas : {TCas{"one level", 1, false}, TCas{"inside an inner level committed", 2, true},
                          TCas{"inside an inner level rolled back", 2, false}}) {
    SCOPED_TRACE(cas.Nom);
    TXiPersonne t;
    t.CreerArticle(P("a", 1));
    TCompteurPerime perime;
    for (int k = 0; k < cas.Profondeur; ++k) {
      t.InitTransaction();
      t.ModifierArticle(1, P("a", 2 + k, 0, t.Get(1).Ident));
    }
    t.AjouterHook(&perime);
    t.CreerArticle(P("b", 9));
    ASSERT_EQ(perime.N, 1);
    if (cas.Profondeur == 2) {
      if (cas.CommitDedans)
        t.Commit();
      else
        t.Rollback();
      EXPECT_EQ(perime.N, cas.CommitDedans ? 1 : 2) << "the inner rollback";
    }
    t.Rollback();
    EXPECT_EQ(perime.N, cas.CommitDedans ? 2 : cas.Profondeur + 1) << "the outer rollback";
    EXPECT_EQ(t.NombreArticles(), 1u);
    EXPECT_EQ(t.Get(1).Age, 1);
    EXPECT_FALSE(t.EnTransaction());
    t.EnleverHook(&perime);
  }
}

// A hook that leaves inside a level takes its backup with it: each hook
// that stays gets its own back, by commit as by rollback.
TEST(Transactions, AHookThatLeavesInsideALevelLeavesTheOthersTheirOwnBackups) {
  for (const bool commit : {true, false}) {
    SCOPED_TRACE(commit ? "commit" : "rollback");
    TCrochetNumerote part, reste;
    part.Donnees = 100;
    TXiPersonne t;
    t.AjouterHook(&part);
    t.AjouterHook(&reste);
    t.CreerArticle(P("a", 1));
    t.InitTransaction();
    t.ModifierArticle(1, P("a", 2, 0, t.Get(1).Ident));
    t.EnleverHook(&part);
    if (commit)
      t.Commit();
    else
      t.Rollback();
    EXPECT_EQ(reste.Rendus, (std::vector<int>{commit ? 1 : -1}));
    EXPECT_TRUE(part.Rendus.empty()) << "gone, it hears of no end";
    EXPECT_EQ(t.Get(1).Age, commit ? 2 : 1);
    EXPECT_FALSE(t.EnTransaction());
    t.EnleverHook(&reste);
  }
}

TEST(Transactions, SingletonsFollowNestedLevels) {
  TCollectionSingletonsTransactionnels singletons;
  singletons.Ajouter(typeid(TCompteurTransactionnel), std::make_unique<TCompteurTransactionnel>());
  auto& c = *static_cast<TCompteurTransactionnel*>(singletons.Trouver(typeid(TCompteurTransactionnel)));
  c.Fixer(1);
  EXPECT_FALSE(c.EnTransaction()) << "a change outside any level is for good";
  singletons.InitTransaction();
  c.Fixer(2);
  singletons.InitTransaction();
  EXPECT_EQ(c.NiveauTransaction(), 2);
  c.Fixer(3);
  singletons.Commit();
  EXPECT_EQ(c.FValeur, 3);
  singletons.Rollback();
  EXPECT_EQ(c.FValeur, 1) << "the outer level takes back what the committed inner one did";
  EXPECT_FALSE(c.EnTransaction());
  singletons.InitTransaction();
  singletons.Rollback();
  EXPECT_EQ(c.FValeur, 1) << "a level without change restores nothing";
  singletons.Initialiser();
  EXPECT_EQ(c.FValeur, 0);
}

TEST(Transactions, BaseTransactionCommitsAndRollsBackEveryTable) {
  TXiPersonne a, b;
  a.CreerArticle(P("a", 1));
  b.CreerArticle(P("b", 1));
  TypeTransactionBaseXi tr = TypeTransactionBaseXi::InitTransaction({&a, &b}, nullptr);
  a.ModifierArticle(1, P("a", 2));
  tr.Rollback();
  EXPECT_EQ(a.Get(1).Age, 1);
  EXPECT_FALSE(a.EnTransaction());
  EXPECT_FALSE(b.EnTransaction());
}

}  // namespace
}  // namespace objectdb::xi_test
