// A uniformly unique index places a row whose key lies past its last entry
// without searching (a load creates its rows in key order). The same rows
// given to an index that decides row by row (a mode procedure that always
// answers unique) must come out the same: the same creations refused, the
// same entries with the same abbreviations, whatever the order of the rows,
// the direction of the field, holes, levels and the self-check option.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DescriptionTypesMacros.h"
#include "core/OptionsLibrairies.h"
#include "objectdb/Index.h"
#include "objectdb/XiClientServeur.h"
#include "platform/ContexteProcessus.h"
#include "platform/Texte.h"

namespace objectdb::index_ajout_en_fin_test {

struct TypeLigneAjout {
  Cardinal Ident = 0;
  Integer Cle = 0;
  core::Word Rang = 0;
  String Nom;
};
QUORVEL_DECRIRE_RECORD(TypeLigneAjout, Ident, Cle, Rang, Nom)

// No ident index: the index under test is the table's only sorted one.
class TXiAjout : public TXiClientServeur<TypeLigneAjout> {
 public:
  TXiAjout(const std::vector<String>& champs, bool parMode) : TXiClientServeur<TypeLigneAjout>(0) {
    FIndex = parMode ? CreerIndexNonUniforme(champs, 1, [](const TypeLigneAjout&) {
      return TypeModeIndexation::modeUnique;
    })
                     : CreerIndex(true, champs, 1);
  }
  TIndexComparaison<TypeLigneAjout>* FIndex;
};

enum class Op : uint8_t { Creer, Modifier, Detruire, Ouvrir, Valider, Annuler, Verifier };
struct Pas {
  Op op;
  Integer cle = 0;
  core::Word rang = 0;
  Cardinal numero = 0;  // Modifier, Detruire
};

Pas C(Integer cle, core::Word rang = 0) { return {Op::Creer, cle, rang, 0}; }

struct Cas {
  const char* nom;
  std::vector<String> champs;
  std::vector<Pas> pas;
};

// Creations from `debut`, `nombre` of them, `pas` apart.
std::vector<Pas> Suite(Integer debut, Integer nombre, Integer ecart) {
  std::vector<Pas> r;
  for (Integer i = 0; i < nombre; ++i) r.push_back(C(debut + i * ecart));
  return r;
}
std::vector<Pas> operator+(std::vector<Pas> a, const std::vector<Pas>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<Cas>& LesCas() {
  static const std::vector<Cas> cas = {
      {"rows in key order, past a block's size", {u"Cle"}, Suite(1, 2100, 1)},
      {"a key equal to the last one is refused", {u"Cle"}, Suite(1, 5, 1) + std::vector<Pas>{C(5), C(6), C(6)}},
      {"a key below the last one is searched for", {u"Cle"}, Suite(10, 40, 3) + std::vector<Pas>{C(11), C(10), C(200)}},
      {"negative keys before positive ones", {u"Cle"}, Suite(-1000, 30, 97)},
      {"descending field: decreasing keys append", {u"!Cle"}, Suite(5000, 1500, -3) + std::vector<Pas>{C(9000), C(-2)}},
      {"equal first fields: the second one decides",
       {u"Cle", u"Rang"},
       {C(1, 1), C(1, 2), C(1, 2), C(1, 0), C(2, 0), C(2, 5), C(3, 1)}},
      {"keys of the same abbreviation",
       {u"Cle"},
       {C(1 << 20), C((1 << 20) + 1), C(1 << 20), C(-1), C(-1)}},
      {"holes: deleted numbers are taken again",
       {u"Cle"},
       Suite(1, 20, 2) + std::vector<Pas>{{Op::Detruire, 0, 0, 20}, {Op::Detruire, 0, 0, 3}, C(100), C(101), C(39)}},
      {"a change moves an entry, later rows still append",
       {u"Cle"},
       Suite(1, 10, 1) + std::vector<Pas>{{Op::Modifier, 50, 0, 2}, C(11), C(50), C(51)}},
      {"levels: rows appended inside are rolled back",
       {u"Cle"},
       Suite(1, 10, 1) + std::vector<Pas>{{Op::Ouvrir}} + Suite(11, 1200, 1) +
           std::vector<Pas>{{Op::Ouvrir}, C(5000), C(5001), {Op::Annuler}, C(6000), {Op::Valider}, C(7000),
                            {Op::Ouvrir}, C(7001), {Op::Annuler}, C(7001)}},
      {"the self-check runs on appended rows", {u"Cle"}, std::vector<Pas>{{Op::Verifier}} + Suite(1, 50, 1)},
      {"a text first field keeps row keys", {u"Nom"}, Suite(1, 30, 1) + std::vector<Pas>{C(3), C(31)}},
  };
  return cas;
}

TypeLigneAjout Ligne(Cardinal ident, const Pas& p) {
  TypeLigneAjout l;
  l.Ident = ident;
  l.Cle = p.cle;
  l.Rang = p.rang;
  // Fixed width, so that texts sort as their numbers do (negative ones first).
  const std::string n = std::to_string(static_cast<int64_t>(p.cle) + 1000000000);
  l.Nom = platform::U16(std::string(12 - n.size(), '0') + n);
  return l;
}

TEST(IndexAjoutEnFin, GivesWhatTheRowByRowPlacementGives) {
  platform::ContexteProcessusRestaure restaure;
  for (const Cas& c : LesCas()) {
    SCOPED_TRACE(c.nom);
    core::ReinitialiserOptionsLibrairies();
    TXiAjout rapide(c.champs, false), pasAPas(c.champs, true);
    ASSERT_TRUE(rapide.FIndex->UniformementUnique());
    ASSERT_FALSE(pasAPas.FIndex->Uniforme());
    Cardinal ident = 0;
    size_t k = 0;
    for (const Pas& p : c.pas) {
      SCOPED_TRACE("step " + std::to_string(k++));
      for (TXiAjout* t : {&rapide, &pasAPas}) {
        switch (p.op) {
          case Op::Creer: break;
          case Op::Modifier: t->ModifierArticle(p.numero, Ligne(t->Get(p.numero).Ident, p)); break;
          case Op::Detruire: t->DetruireArticle(p.numero); break;
          case Op::Ouvrir: t->InitTransaction(); break;
          case Op::Valider: t->Commit(); break;
          case Op::Annuler: t->Rollback(); break;
          case Op::Verifier: core::OptionsLibrairies().xi.verifindexes = true; break;
        }
      }
      if (p.op == Op::Creer) {
        ++ident;
        const Cardinal n = rapide.CreerArticle(Ligne(ident, p));
        ASSERT_EQ(n, pasAPas.CreerArticle(Ligne(ident, p)));
        ASSERT_EQ(rapide.FIndexErreur == rapide.FIndex, pasAPas.FIndexErreur == pasAPas.FIndex);
      }
      ASSERT_EQ(rapide.FIndex->FArticlesTries.Items(), pasAPas.FIndex->FArticlesTries.Items());
    }
    EXPECT_NO_THROW(rapide.FIndex->VerifierTri());
    EXPECT_EQ(rapide.FIndex->NumerosArticles(), pasAPas.FIndex->NumerosArticles());
    for (Cardinal n : rapide.NumerosArticles())
      EXPECT_EQ(rapide.FIndex->TrouverNumero(rapide.Get(n)), n);
  }
}

// Refusals give the same answer as before: the refusing index is named,
// and nothing of the refused row is kept.
TEST(IndexAjoutEnFin, ARefusedRowLeavesNothing) {
  TXiAjout t({u"Cle"}, false);
  for (Integer i = 1; i <= 3; ++i) ASSERT_NE(t.CreerArticle(Ligne(static_cast<Cardinal>(i), C(i))), 0u);
  const auto avant = t.FIndex->FArticlesTries.Items();
  EXPECT_EQ(t.CreerArticle(Ligne(4, C(3))), 0u);
  EXPECT_EQ(t.FResultat, TXi::kCreationRefusee);
  EXPECT_EQ(t.FIndexErreur, t.FIndex);
  EXPECT_EQ(t.FIndex->FArticlesTries.Items(), avant);
  EXPECT_EQ(t.NombreArticles(), 3u);
  EXPECT_EQ(t.CreerArticle(Ligne(4, C(4))), 4u) << "the next row in order is still taken";
  EXPECT_EQ(t.FIndex->NumerosArticles(), (TCardinalDynArray{1, 2, 3, 4}));
}

// The storage's append without a journal entry: only where Insert at the
// end would write none and would not open a block.
TEST(IndexAjoutEnFin, AppendOutsideLevelsOnlyWhereInsertWouldWriteNoEntry) {
  using TListe = TListe_Transactionnelle<TStockageBlocsT<TEntreeIndex>>;
  TListe l;
  EXPECT_FALSE(l.AjouterHorsNiveau({1, 1})) << "no block yet";
  l.Insert(0, {1, 1});
  EXPECT_EQ(l.Stockage().Dernier(), (TEntreeIndex{1, 1}));
  for (Cardinal n = 2; n <= TStockageBlocsT<TEntreeIndex>::kTailleBloc + 5; ++n) {
    if (!l.AjouterHorsNiveau({n, n})) l.Insert(l.Stockage().size(), {n, n});
    ASSERT_EQ(l.Stockage().Dernier(), (TEntreeIndex{n, n}));
  }
  EXPECT_EQ(static_cast<size_t>(l.Count()), TStockageBlocsT<TEntreeIndex>::kTailleBloc + 5);
  for (size_t i = 0; i < l.Stockage().size(); ++i) ASSERT_EQ(l.Get(i).FNumero, i + 1);
  const auto avant = l.Items();
  l.InitTrans();
  EXPECT_FALSE(l.AjouterHorsNiveau({9999, 0})) << "a requested level needs its entry";
  l.Insert(l.Stockage().size(), {9999, 0});
  EXPECT_FALSE(l.AjouterHorsNiveau({10000, 0})) << "an open level too";
  l.Rollback();
  EXPECT_EQ(l.Items(), avant);
  EXPECT_EQ(l.EntreesJournal(), 0u);
}

}  // namespace objectdb::index_ajout_en_fin_test
