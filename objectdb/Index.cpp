#include "objectdb/Index.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/OptionsLibrairies.h"

namespace objectdb {

namespace {
using Mode = TypeModeIndexation;
using Op = TIndexComparaison_::TypeGestionAncienArticle;
}  // namespace


TIndexComparaison_::TIndexComparaison_(TXi* xi, Cardinal numero, TypeModeIndexation modeUniforme,
                                       TProcModeIndex_ proc)
    : TIndexXi(xi),
      FNum(numero),
      FProcModeIndexation_(std::move(proc)),
      FModeUniforme(modeUniforme),
      FVerifierIndexes(&core::OptionsLibrairies().xi.verifindexes) {
  xi->AjouterHook(this);
  xi->EnregistrerIndexNumero(numero, this);
}

TIndexComparaison_::~TIndexComparaison_() = default;

void TIndexComparaison_::Detacher() {
  if (FTableHook) FTableHook->EnleverHook(this);
}

// --- row keys

void TIndexComparaison_::InitialiserCles() {
  FComparateurCles = ComparateurChamps();
  FChampsCle = FComparateurCles ? FComparateurCles->ChampsCle() : 0;
  FEtatCles = FChampsCle > 0 ? 1 : 0;
  if (FEtatCles == 1) {
    // A first text ascending: its abbreviation is its key's first four
    // bytes, which the row key begins with.
    const TypeComparateurChamps::Entree& e = FComparateurCles->Entrees()[0];
    FAbregeParCle = Abrege() && e.FLargeurCle == 0 && !e.FDescendant && e.FCleTri;
  }
}

namespace {
// The first field's abbreviation from a row key that begins with its
// zero-ended part: the bytes before the zero, zero-padded.
uint32_t AbregeDeCle(std::string_view cle) {
  uint32_t a = 0;
  bool fini = false;
  for (size_t k = 0; k < 4; ++k) {
    fini = fini || k >= cle.size() || cle[k] == '\0';
    a = (a << 8) | (fini ? 0u : static_cast<uint8_t>(cle[k]));
  }
  return a;
}
}  // namespace

void TIndexComparaison_::PreparerCle(const void* cle, int level) {
  FCleCherchee.clear();
  FComparateurCles->CleLigne(cle, FCleCherchee, std::min(FChampsCle, FComparateurCles->Champs(level)));
}

uint32_t TIndexComparaison_::AbregeCherche(const void* cle) {
  if (!Abrege()) return 0;
  return FAbregeParCle ? AbregeDeCle(FCleCherchee) : Abreger(cle);
}

// Out of line: in line, it weighs on the searches of the indexes without
// row keys.
int TIndexComparaison_::ComparerParCles(const void* a, std::string_view ka, const void* b, std::string_view kb,
                                        int level, bool recherche) const {
  const int n = FComparateurCles->Champs(level);
  size_t la = ka.size(), lb = kb.size();
  if (n < FChampsCle) {
    la = FComparateurCles->FinCle(ka, n);
    lb = std::min(lb, FComparateurCles->FinCle(kb, n));
  }
  const int c = std::memcmp(ka.data(), kb.data(), std::min(la, lb));
  if (c != 0) return c < 0 ? -1 : 1;
  if (la != lb) return la < lb ? -1 : 1;
  if (n <= FChampsCle) return 0;
  return FComparateurCles->ComparerDepuis(a, b, FChampsCle, n, recherche);
}

// In line, and only the test of the index's kind: the searches of the
// indexes without row keys keep their direct comparison.
[[gnu::always_inline]] inline int TIndexComparaison_::ComparerEntree(Cardinal numero, const void* cle, int level,
                                                                     bool recherche) {
  const void* ce = ContenuNumero(numero);
  if (FEtatCles == 1) {
    // Every sorted record has its key: no bound to check.
    const TRefCle r = FRefsCles.Stockage().at(numero);
    return ComparerParCles(ce, std::string_view(FArene.data() + r.Debut, r.Taille), cle, FCleCherchee, level,
                           recherche);
  }
  return recherche ? ComparaisonRecherche_(ce, cle, level) : ComparaisonArticles_(ce, cle, level);
}

void TIndexComparaison_::FixerCle(Cardinal numero, std::string_view cle) {
  if (!FCompactageSuspendu && FArene.size() + cle.size() > FSeuilCompactage) CompacterArene();
  if (FArene.size() + cle.size() > UINT32_MAX) throw std::length_error("index : clés trop volumineuses");
  while (static_cast<Cardinal>(FRefsCles.Count()) <= numero) FRefsCles.Append(TRefCle{});
  const TRefCle r{static_cast<uint32_t>(FArene.size()), static_cast<uint32_t>(cle.size())};
  FArene.append(cle);
  if (!(FRefsCles.Get(numero) == r)) FRefsCles.SetValeur(numero, r);
}

// The keys of records changed or gone stay in the arena until no level is
// open: then it is rewritten with the sorted records' keys alone.
void TIndexComparaison_::CompacterArene() {
  constexpr size_t kSeuilMinimal = size_t{1} << 16;
  if (FArticlesTries.NiveauxOuverts() > 0 || FRefsCles.NiveauxOuverts() > 0) {
    FSeuilCompactage = std::max(kSeuilMinimal, FArene.size() * 2);
    return;
  }
  std::vector<TRefCle> refs(static_cast<size_t>(FRefsCles.Count()));
  std::string arene;
  arene.reserve(FArene.size() / 2 + 64);
  FArticlesTries.Stockage().ForEach([&](const TEntreeIndex& e) {
    if (e.FNumero >= refs.size()) return;
    const std::string_view k = CleLigneDe(e.FNumero);
    refs[e.FNumero] = TRefCle{static_cast<uint32_t>(arene.size()), static_cast<uint32_t>(k.size())};
    arene.append(k);
  });
  FArene.swap(arene);
  FRefsCles.Assign(refs);
  FSeuilCompactage = std::max(kSeuilMinimal, FArene.size() * 2);
}

// --- searches

namespace {
// An entry whose prefix is the searched key's, where the prefix is the whole
// first field (an integer of at most four bytes, compared exactly, without
// row keys): only the next fields are left to compare, and none when the
// search reads the first field alone.
struct TApresPrefixe {
  const TypeComparateurChamps* FSuite = nullptr;  // null: compare the records whole
  bool FEgal = false;                             // equal prefixes, equal keys

  TApresPrefixe(const TypeComparateurChamps* comparateur, bool abrege, bool cles, int level) {
    if (!comparateur || !abrege || cles || !comparateur->Abreviable()) return;
    const TypeComparateurChamps::Entree& e = comparateur->Entrees()[0];
    if (e.FLargeurCle == 0 || e.FLargeurCle > 4 || e.FComparateur != e.FEgalite) return;
    FSuite = comparateur;
    FEgal = comparateur->Champs(level) == 1;
  }
  bool Actif() const { return FSuite != nullptr; }
  int Comparer(const TXi& xi, Cardinal numero, const void* cle, int level, bool recherche) const {
    if (FEgal) return 0;
    return FSuite->ComparerDepuis(xi.Contenu(numero), cle, 1, level, recherche);
  }
  int ComparerContenus(const void* a, const void* b) const {
    return FEgal ? 0 : FSuite->ComparerDepuis(a, b, 1, 0, false);
  }
};
}  // namespace

size_t TIndexComparaison_::ChercherInsertion(const void* cle, Cardinal numero, int level, Mode mode) {
  FDoublonTrouve = false;
  if (AvecClesLignes()) PreparerCle(cle, level);
  const bool abrege = Abrege();
  const uint32_t a = AbregeCherche(cle);
  FAbregeCle = a;
  const size_t n = FArticlesTries.Stockage().size();
  // A row whose key prefix lies above the last entry's (rows created in key
  // order: a table being read) goes after it, and no entry has its key: the
  // prefixes alone tell, before any of the comparisons below is set up.
  if (abrege && n > 0) {
    const TEntreeIndex dernier = FArticlesTries.Get(n - 1);
    if (dernier.FAbrege < a && dernier.FNumero != numero) return n;
  }
  // The search proper stays out of line: in line, its set-up would be paid
  // by every row that the test above places.
  return [&]() __attribute__((noinline)) {
    const bool uniforme = Uniforme();
    const TApresPrefixe suite(FComparateurAbrege, abrege, FEtatCles == 1, level);
    const auto memePrefixe = [&](Cardinal e, bool recherche) {
      return suite.Actif() ? suite.Comparer(*FXi, e, cle, level, recherche) : ComparerEntree(e, cle, level, recherche);
    };
    const auto apresCle = [&](const TEntreeIndex& e) {
      if (abrege && e.FAbrege != a) return e.FAbrege > a;
      const int c = memePrefixe(e.FNumero, false);
      if (c != 0) return c > 0;
      const Mode me = uniforme ? FModeUniforme : ModeDe(ContenuNumero(e.FNumero));
      if (me != mode) return me > mode;
      return e.FNumero >= numero;
    };
    // An equal key, if any, stands next to the insertion point (own entry skipped).
    // Prefixes come only from fields compared exactly (integers, texts), so a
    // neighbour of another prefix differs in its first field by either
    // comparison: its record need not be read, which spares a load of rows in
    // key order its second comparison per row.
    auto egalEntree = [&](const TEntreeIndex& e) {
      if (abrege && e.FAbrege != a) return false;
      return memePrefixe(e.FNumero, true) == 0;
    };
    auto egal = [&](size_t pos) { return egalEntree(FArticlesTries.Get(pos)); };
    // Only a unique record's placement reads whether a key is equal.
    const bool unique = mode == Mode::modeUnique;
    // A unique record being changed, its own entry just found: when its new
    // key still sorts between that entry's neighbours, the place stays and
    // only they can hold an equal key (a group renumbered changes its rows
    // so). Right whoever calls, since the entry is checked to be its own.
    if (unique && FHintOpAncienArticle == Op::opPresentAvant && FAncienRang >= 1 && FAncienRang <= n &&
        NumeroA(FAncienRang - 1) == numero) {
      const size_t p = FAncienRang - 1;
      if ((p == 0 || !apresCle(FArticlesTries.Get(p - 1))) && (p + 1 == n || apresCle(FArticlesTries.Get(p + 1)))) {
        FDoublonTrouve = (p > 0 && egal(p - 1)) || (p + 1 < n && egal(p + 1));
        return p;
      }
    }
    // Rows created in key order (a table being read) go after the last entry:
    // one comparison tells, where the search would make a score of them, and
    // that entry, read once, is the neighbour to check.
    if (n > 0) {
      const TEntreeIndex dernier = FArticlesTries.Get(n - 1);
      if (!apresCle(dernier)) {
        FDoublonTrouve = unique && (dernier.FNumero != numero ? egalEntree(dernier) : n > 1 && egal(n - 2));
        return n;
      }
    }
    const size_t p = FArticlesTries.PremierVrai(apresCle);
    if (!unique) return p;
    size_t avant = p, apres = p;
    if (avant > 0 && NumeroA(avant - 1) == numero) --avant;
    if (apres < n && NumeroA(apres) == numero) ++apres;
    FDoublonTrouve = (avant > 0 && egal(avant - 1)) || (apres < n && egal(apres));
    return p;
  }();
}

Cardinal TIndexComparaison_::RangExact(const void* contenu, Mode mode, Cardinal numero) {
  if (mode == Mode::modeNonIndexe) return 0;
  // Rows changed or deleted in this index's order (a group renumbered, its
  // rows deleted one after the other) stand at the rank found last or just
  // after it: their own number there tells, without a search.
  const size_t n = FArticlesTries.Stockage().size();
  for (const Cardinal r : {DernierRangTrouve, DernierRangTrouve + 1})
    if (r >= 1 && r <= n && NumeroA(r - 1) == numero) return DernierRangTrouve = r;
  const size_t p = ChercherInsertion(contenu, numero, 0, mode);
  if (p < n && NumeroA(p) == numero) return DernierRangTrouve = static_cast<Cardinal>(p + 1);
  return 0;
}

// In line in the hooks below: a load calls them for every row.
[[gnu::always_inline]] inline void TIndexComparaison_::InsererTrie(size_t position, Cardinal numero) {
  FArticlesTries.Insert(position, TEntreeIndex{numero, FAbregeCle});
  if (FEtatCles == 1) FixerCle(numero, FCleNouvelle);
  if (*FVerifierIndexes) VerifierTri();
}

// Many pending records: one merge of the sorted pending records with the
// list instead of one insertion each. Same result, since the order is total.
void TIndexComparaison_::FusionnerEnAttente(bool verifier) {
  struct Attente {
    TEntreeIndex e;
    Mode m;
  };
  std::vector<Attente> attente;
  attente.reserve(static_cast<size_t>(FArticlesModifies.Count()));
  const bool cles = AvecClesLignes();
  // Row keys are made once per pending record, here, and compared as bytes.
  const bool parCle = !cles && FArticlesModifies.Count() > 1 && CleTriPossible();
  if (cles && FArene.size() > FSeuilCompactage) CompacterArene();
  FCompactageSuspendu = cles;
  // In line in both of the set's walks (vector, bits): called, it would
  // reload what it captures for every pending record.
  FArticlesModifies.ForEach([&](Cardinal n) __attribute__((always_inline)) {
    const void* c = ContenuNumero(n);
    if (!c) return;
    const Mode m = ModeDe(c);
    if (m == Mode::modeNonIndexe) return;
    if (cles) {
      PreparerCle(c, 0);
      FixerCle(n, FCleCherchee);
      attente.push_back(Attente{TEntreeIndex{n, AbregeCherche(c)}, m});
    } else {
      attente.push_back(Attente{parCle ? TEntreeIndex{n, 0} : Entree(n), m});
    }
  });
  FCompactageSuspendu = false;
  const bool uniforme = Uniforme();
  const bool abrege = Abrege();
  const TApresPrefixe suite(FComparateurAbrege, abrege, cles, 0);
  auto modeDe = [&](Cardinal n) { return uniforme ? FModeUniforme : ModeDe(ContenuNumero(n)); };
  auto avant = [&](const TEntreeIndex& a, Mode ma, const TEntreeIndex& b, Mode mb) {
    if (abrege && a.FAbrege != b.FAbrege) return a.FAbrege < b.FAbrege;
    const void* ca = ContenuNumero(a.FNumero);
    const void* cb = ContenuNumero(b.FNumero);
    const int c = cles            ? ComparerParCles(ca, CleLigneDe(a.FNumero), cb, CleLigneDe(b.FNumero), 0, false)
                  : suite.Actif() ? suite.ComparerContenus(ca, cb)
                                  : ComparaisonArticles_(ca, cb, 0);
    if (c != 0) return c < 0;
    if (ma != mb) return ma < mb;
    return a.FNumero < b.FNumero;
  };
  if (parCle) {
    // One order key per pending record, then byte compares: under a collation
    // a comparison costs about what a key does, and a sort makes a score of
    // comparisons per record. The abbreviation comes out of the same key.
    std::vector<std::string> cles(attente.size());
    for (size_t k = 0; k < attente.size(); ++k) {
      CleTri(ContenuNumero(attente[k].e.FNumero), cles[k]);
      attente[k].e.FAbrege = abrege ? AbregerCle(cles[k]) : 0u;
    }
    std::vector<uint32_t> ordre(attente.size());
    for (size_t k = 0; k < ordre.size(); ++k) ordre[k] = static_cast<uint32_t>(k);
    std::stable_sort(ordre.begin(), ordre.end(), [&](uint32_t x, uint32_t y) {
      const int c = cles[x].compare(cles[y]);
      if (c != 0) return c < 0;
      return avant(attente[x].e, attente[x].m, attente[y].e, attente[y].m);
    });
    std::vector<Attente> triee;
    triee.reserve(attente.size());
    for (uint32_t k : ordre) triee.push_back(attente[k]);
    attente.swap(triee);
  } else {
    const auto parOrdre = [&](const Attente& x, const Attente& y) { return avant(x.e, x.m, y.e, y.m); };
    if (abrege && attente.size() >= 4096) {
      // By prefix first, in two stable passes over its halves, without a
      // comparison; then each run of one prefix by the whole order, unless
      // it already follows it (rows read by class in date order do). The
      // order is total: the result is the sort's.
      std::vector<Attente> tampon(attente.size());
      std::vector<uint32_t> debuts(size_t{1} << 16);
      for (const int decalage : {0, 16}) {
        std::fill(debuts.begin(), debuts.end(), 0u);
        for (const Attente& a : attente) ++debuts[(a.e.FAbrege >> decalage) & 0xFFFFu];
        uint32_t somme = 0;
        for (uint32_t& d : debuts) somme += std::exchange(d, somme);
        for (const Attente& a : attente) tampon[debuts[(a.e.FAbrege >> decalage) & 0xFFFFu]++] = a;
        attente.swap(tampon);
      }
      for (size_t debut = 0; debut < attente.size();) {
        size_t fin = debut + 1;
        while (fin < attente.size() && attente[fin].e.FAbrege == attente[debut].e.FAbrege) ++fin;
        const auto premier = attente.begin() + static_cast<std::ptrdiff_t>(debut);
        const auto dernier = attente.begin() + static_cast<std::ptrdiff_t>(fin);
        if (fin - debut > 1 && !std::is_sorted(premier, dernier, parOrdre))
          std::stable_sort(premier, dernier, parOrdre);
        debut = fin;
      }
    } else {
      std::stable_sort(attente.begin(), attente.end(), parOrdre);
    }
  }
  const std::vector<TEntreeIndex> existants = FArticlesTries.Items();
  std::vector<TEntreeIndex> fusion;
  fusion.reserve(existants.size() + attente.size());
  size_t i = 0, j = 0;
  while (i < existants.size() || j < attente.size()) {
    if (j == attente.size()) {
      fusion.push_back(existants[i++]);
    } else if (i == existants.size()) {
      fusion.push_back(attente[j++].e);
    } else {
      const TEntreeIndex& e = existants[i];
      if (avant(attente[j].e, attente[j].m, e, modeDe(e.FNumero))) fusion.push_back(attente[j++].e);
      else fusion.push_back(existants[i++]);
    }
  }
  FArticlesTries.Assign(fusion);
  FArticlesTries.Tasser();
  FArticlesModifies.Clear();
  if (verifier && *FVerifierIndexes) VerifierTri();
}

// --- a load's deferred uniqueness

bool TIndexComparaison_::DiffererUnicite() {
  if (!UniformementUnique() || !ComparateurChamps() || FArticlesTries.Count() != 0 || FArticlesModifies.Count() != 0 ||
      FArticlesTries.NiveauxOuverts() > 0)
    return false;
  FUniciteDifferee = true;
  FDoublonDiffere = false;
  FNumerosDifferes.clear();
  return true;
}

// A creation's search finds a key equal when a neighbour is equal field by
// field: exactly on the fields its row key covers (bytes), else through
// each field's equality, tolerant on floating-point fields. On the list
// sorted exactly, two rows the search would find equal have between them
// only neighbours whose first exactly differing field is a tolerant one
// within tolerance (the tolerance holds for any value between two within
// it): testing that on each pair of neighbours misses none.
bool TIndexComparaison_::ClesPeutEtreEgales(const void* a, const void* b) {
  const TypeComparateurChamps& comparateur = *ComparateurChamps();
  const int exacts = AvecClesLignes() ? FChampsCle : 0;
  const uint8_t* pa = static_cast<const uint8_t*>(a);
  const uint8_t* pb = static_cast<const uint8_t*>(b);
  const std::vector<TypeComparateurChamps::Entree>& entrees = comparateur.Entrees();
  for (int i = 0; i < comparateur.NbChamps(); ++i) {
    const TypeComparateurChamps::Entree& e = entrees[static_cast<size_t>(i)];
    if (!e.FComparateur || e.FComparateur(pa + e.FOffset, pb + e.FOffset) == 0) continue;
    return i >= exacts && (!e.FEgalite || e.FEgalite(pa + e.FOffset, pb + e.FOffset) == 0);
  }
  return true;
}

bool TIndexComparaison_::TerminerUniciteDifferee() {
  if (FUniciteDifferee) {
    FUniciteDifferee = false;
    if (!std::is_sorted(FNumerosDifferes.begin(), FNumerosDifferes.end()))
      std::sort(FNumerosDifferes.begin(), FNumerosDifferes.end());
    FArticlesModifies.AssignSorted(FNumerosDifferes);
    std::vector<Cardinal>().swap(FNumerosDifferes);
    // Checked once the list is known to hold no equal keys.
    if (FArticlesModifies.Count() > 0) FusionnerEnAttente(false);
    // Prefixes come from fields compared exactly: neighbours of different
    // prefixes differ in their first field.
    const bool abrege = Abrege();
    bool premier = true;
    TEntreeIndex precedente;
    FArticlesTries.Stockage().ForEach([&](const TEntreeIndex& e) {
      if (FDoublonDiffere) return;
      if (!premier && !(abrege && precedente.FAbrege != e.FAbrege) &&
          ClesPeutEtreEgales(ContenuNumero(precedente.FNumero), ContenuNumero(e.FNumero)))
        FDoublonDiffere = true;
      premier = false;
      precedente = e;
    });
    if (!FDoublonDiffere && *FVerifierIndexes) VerifierTri();
  }
  const bool unique = !FDoublonDiffere;
  FDoublonDiffere = false;
  return unique;
}

void TIndexComparaison_::TrierEnAttente() {
  // The deferred rows go in, their check kept for the end of the load.
  if (FUniciteDifferee) {
    const bool unique = TerminerUniciteDifferee();
    FDoublonDiffere = !unique;
    return;
  }
  const size_t p = static_cast<size_t>(FArticlesModifies.Count());
  if (p == 0) return;
  if (*FVerifierIndexes) VerifierTri();
  if (p > 16 && p * 64 > FArticlesTries.Stockage().size()) {
    FusionnerEnAttente();
    return;
  }
  const std::vector<Cardinal> attente = FArticlesModifies.Items();
  for (Cardinal n : attente) {
    const void* c = ContenuNumero(n);
    if (!c) continue;
    const Mode m = ModeDe(c);
    if (m == Mode::modeNonIndexe) continue;
    const size_t position = ChercherInsertion(c, n, 0, m);
    FArticlesTries.Insert(position, TEntreeIndex{n, FAbregeCle});
    if (FEtatCles == 1) FixerCle(n, FCleCherchee);
  }
  FArticlesModifies.Clear();
  if (*FVerifierIndexes) VerifierTri();
}

// --- hooks

void TIndexComparaison_::InitialiserAjoutEnFin() {
  FEtatAjoutEnFin = 0;
  if (!UniformementUnique() || !FComparateurAbrege || !Abrege() || AvecClesLignes()) return;
  FEtatAjoutEnFin = 1;
  // 32-bit integers (idents, counters) abbreviate to their value with the
  // sign bit flipped: read in place, without the abbreviator's call.
  const TypeComparateurChamps::Entree& e = FComparateurAbrege->Entrees()[0];
  static const TAbreviateur_ entier32 = ComparaisonsDuType(core::DescriptionSiConnue<Integer>(), 4).Abreviateur;
  if (entier32 && e.FAbreviateur == entier32) {
    FOffsetAbrege = e.FOffset;
    FMasqueAbrege = (e.FDescendant ? ~0u : 0u) ^ 0x80000000u;
    FEtatAjoutEnFin = 2;
  }
}

bool TIndexComparaison_::AvantCreationGenerale(Cardinal numero, const void* record) {
  if (FEtatAjoutEnFin < 0) InitialiserAjoutEnFin();
  if (FEtatAjoutEnFin == 1 && PlacerApresDernier(numero, AbregeAjout(record))) return true;
  FModeIndexation = ModeDe(record);
  if (FModeIndexation != Mode::modeUnique) return true;
  FNouveauRang = static_cast<Cardinal>(ChercherInsertion(record, numero, 0, FModeIndexation)) + 1;
  if (FEtatCles == 1) FCleNouvelle.swap(FCleCherchee);
  return !FDoublonTrouve;
}

[[gnu::always_inline]] inline void TIndexComparaison_::Placer(Cardinal numero, Mode mode) {
  if (mode == Mode::modeUnique) InsererTrie(FNouveauRang - 1, numero);
  else if (mode == Mode::modeNonUnique) FArticlesModifies.Add(numero);
}

void TIndexComparaison_::ApresCreationGenerale(Cardinal numero) { Placer(numero, FModeIndexation); }

void TIndexComparaison_::DiffererCreation(Cardinal numero) { FNumerosDifferes.push_back(numero); }

void TIndexComparaison_::LocaliserAncien(Cardinal numero, const void* contenu, Mode mode) {
  switch (mode) {
    case Mode::modeNonIndexe: FHintOpAncienArticle = Op::opAbsentAvant; break;
    case Mode::modeUnique:
      FAncienRang = RangExact(contenu, mode, numero);
      FHintOpAncienArticle = Op::opPresentAvant;
      break;
    case Mode::modeNonUnique:
      if (FArticlesModifies.Contains(numero)) {
        FHintOpAncienArticle = Op::opLazyAvant;
      } else {
        FAncienRang = RangExact(contenu, mode, numero);
        FHintOpAncienArticle = Op::opPresentAvant;
      }
      break;
  }
  // A record that should be in the list but is not (never sorted in) is treated as absent.
  if (FHintOpAncienArticle == Op::opPresentAvant && FAncienRang == 0) FHintOpAncienArticle = Op::opAbsentAvant;
}

bool TIndexComparaison_::AvantModification(Cardinal numero, const void* ancien, const void* nouveau) {
  if (FUniciteDifferee) TrierEnAttente();
  FHintOpAncienArticle = Op::opNone;
  const Mode mAncien = ModeDe(ancien);
  FModeIndexation = ModeDe(nouveau);
  if (mAncien == FModeIndexation &&
      (mAncien == Mode::modeNonIndexe || ComparaisonArticles_(ancien, nouveau, 0) == 0))
    return true;
  LocaliserAncien(numero, ancien, mAncien);
  if (FModeIndexation == Mode::modeUnique) {
    FNouveauRang = static_cast<Cardinal>(ChercherInsertion(nouveau, numero, 0, FModeIndexation)) + 1;
    if (FEtatCles == 1) FCleNouvelle.swap(FCleCherchee);
    if (FDoublonTrouve) {
      FHintOpAncienArticle = Op::opNone;
      return false;
    }
  }
  return true;
}

void TIndexComparaison_::ApresModification(Cardinal numero) {
  const Op op = FHintOpAncienArticle;
  FHintOpAncienArticle = Op::opNone;
  switch (op) {
    case Op::opNone: return;
    case Op::opLazyAvant:
      if (FModeIndexation == Mode::modeNonUnique) return;
      FArticlesModifies.Remove(numero);
      break;
    case Op::opPresentAvant:
      if (FModeIndexation == Mode::modeUnique) {
        if (FAncienRang < FNouveauRang) --FNouveauRang;
        FArticlesTries.MovePos(FAncienRang - 1, FNouveauRang - 1);
        if (FArticlesTries.Get(FNouveauRang - 1).FAbrege != FAbregeCle)
          FArticlesTries.SetValeur(FNouveauRang - 1, TEntreeIndex{numero, FAbregeCle});
        if (FEtatCles == 1) FixerCle(numero, FCleNouvelle);
        if (*FVerifierIndexes) VerifierTri();
        return;
      }
      FArticlesTries.Delete(FAncienRang - 1);
      break;
    case Op::opAbsentAvant: break;
  }
  Placer(numero, FModeIndexation);
}

bool TIndexComparaison_::AvantSuppression(Cardinal numero, const void* record) {
  if (FUniciteDifferee) TrierEnAttente();
  FHintOpAncienArticle = Op::opNone;
  LocaliserAncien(numero, record, ModeDe(record));
  return true;
}

void TIndexComparaison_::ApresSuppression(Cardinal numero) {
  const Op op = FHintOpAncienArticle;
  FHintOpAncienArticle = Op::opNone;
  if (op == Op::opLazyAvant) FArticlesModifies.Remove(numero);
  else if (op == Op::opPresentAvant) FArticlesTries.Delete(FAncienRang - 1);
  if (DernierRangTrouve > static_cast<Cardinal>(FArticlesTries.Count())) DernierRangTrouve = 0;
}

std::unique_ptr<TBackupHook> TIndexComparaison_::HookInitTrans() {
  if (FUniciteDifferee) TrierEnAttente();
  FArticlesTries.InitTrans();
  FArticlesModifies.InitTrans();
  FRefsCles.InitTrans();
  return nullptr;
}

void TIndexComparaison_::HookCommit(TBackupHook*) {
  FArticlesTries.Commit();
  FArticlesModifies.Commit();
  FRefsCles.Commit();
}

void TIndexComparaison_::HookRollback(TBackupHook*) {
  FArticlesModifies.Rollback();
  FArticlesTries.Rollback();
  FRefsCles.Rollback();
  DernierRangTrouve = 0;
}

// Positions and keys stay as they are: only the storage is fitted.
void TIndexComparaison_::HookTasser() {
  FArticlesTries.Tasser();
  FArticlesModifies.Tasser();
  FRefsCles.Tasser();
  FArene.shrink_to_fit();
}

// --- index

void TIndexComparaison_::VerifierTri() {
  std::vector<Cardinal> v;
  std::string cle;
  for (const TEntreeIndex& e : FArticlesTries.Items()) {
    if (Abrege() && e.FAbrege != Abreger(ContenuNumero(e.FNumero))) throw std::runtime_error("Erreur de tri !");
    if (AvecClesLignes()) {
      cle.clear();
      FComparateurCles->CleLigne(ContenuNumero(e.FNumero), cle, FChampsCle);
      if (cle != CleLigneDe(e.FNumero)) throw std::runtime_error("Erreur de tri (clé) !");
    }
    v.push_back(e.FNumero);
  }
  for (size_t i = 1; i < v.size(); ++i) {
    const void* a = ContenuNumero(v[i - 1]);
    const void* b = ContenuNumero(v[i]);
    const int c = ComparaisonArticles_(a, b, 0);
    if (c > 0) throw std::runtime_error("Erreur de tri !");
    if (c == 0) {
      const Mode ma = ModeDe(a), mb = ModeDe(b);
      if (ma > mb) throw std::runtime_error("Erreur de tri (mode indexation) !");
      if (ma == mb && ma == Mode::modeUnique) throw std::runtime_error("Erreur de tri (doublon) !");
      if (ma == mb && ma == Mode::modeNonUnique && v[i - 1] >= v[i])
        throw std::runtime_error("Erreur de tri (numéros articles sur tri non unique)");
    }
  }
}

void TIndexComparaison_::Vider() {
  FUniciteDifferee = false;
  FDoublonDiffere = false;
  std::vector<Cardinal>().swap(FNumerosDifferes);
  FArticlesTries.Clear();
  FArticlesModifies.Clear();
  FRefsCles.Clear();
  // Inside a level, a rollback brings back the sorted records and their keys.
  if (FArticlesTries.NiveauxOuverts() == 0) {
    std::string().swap(FArene);
    FSeuilCompactage = 0;
  }
  DernierRangTrouve = 0;
}

Cardinal TIndexComparaison_::Count() {
  TrierEnAttente();
  return static_cast<Cardinal>(FArticlesTries.Count());
}

Cardinal TIndexComparaison_::NumeroDuRang(Cardinal rang) {
  TrierEnAttente();
  if (rang == 0 || rang > static_cast<Cardinal>(FArticlesTries.Count())) return 0;
  return NumeroA(rang - 1);
}

Cardinal TIndexComparaison_::RangDuNumero(Cardinal numero) {
  TrierEnAttente();
  const void* c = ContenuNumero(numero);
  if (!c) return 0;
  if (DernierRangTrouve >= 1 && DernierRangTrouve <= static_cast<Cardinal>(FArticlesTries.Count()) &&
      NumeroA(DernierRangTrouve - 1) == numero)
    return DernierRangTrouve;
  return RangExact(c, ModeDe(c), numero);
}

Cardinal TIndexComparaison_::RangArticle(const void* cle, Cardinal, int level) {
  TrierEnAttente();
  if (AvecClesLignes()) PreparerCle(cle, level);
  const bool abrege = Abrege();
  const uint32_t a = AbregeCherche(cle);
  const TApresPrefixe suite(FComparateurAbrege, abrege, FEtatCles == 1, level);
  const size_t p = FArticlesTries.PremierVrai([&](const TEntreeIndex& e) {
    if (abrege && e.FAbrege != a) return e.FAbrege > a;
    return (suite.Actif() ? suite.Comparer(*FXi, e.FNumero, cle, level, true)
                          : ComparerEntree(e.FNumero, cle, level, true)) >= 0;
  });
  const Cardinal rang = static_cast<Cardinal>(p + 1);
  if (p < FArticlesTries.Stockage().size() && ComparerEntree(NumeroA(p), cle, level, true) == 0)
    DernierRangTrouve = rang;
  return rang;
}

TCardinalDynArray TIndexComparaison_::NumerosArticles() {
  TrierEnAttente();
  TCardinalDynArray r;
  r.reserve(static_cast<size_t>(FArticlesTries.Count()));
  FArticlesTries.Stockage().ForEach([&](const TEntreeIndex& e) { r.push_back(e.FNumero); });
  return r;
}

Cardinal TIndexComparaison_::TrouverNumero_(const void* cle, int level) {
  const Cardinal rang = RangArticle(cle, 0, level);
  if (rang > static_cast<Cardinal>(FArticlesTries.Count())) return 0;
  const Cardinal n = NumeroA(rang - 1);
  return ComparerEntree(n, cle, level, true) == 0 ? n : 0;
}

TCardinalDynArray TIndexComparaison_::TrouverNumeros_(const void* cle, int level) {
  TrierEnAttente();
  TCardinalDynArray r;
  const size_t count = static_cast<size_t>(FArticlesTries.Count());
  for (size_t p = RangArticle(cle, 0, level) - 1; p < count; ++p) {
    const Cardinal n = NumeroA(p);
    if (ComparerEntree(n, cle, level, true) != 0) break;
    r.push_back(n);
  }
  return r;
}

Cardinal TIndexComparaison_::NombreArticlesEgaux_(const void* cle, int level) {
  TrierEnAttente();
  const size_t debut = RangArticle(cle, 0, level) - 1;
  const bool abrege = Abrege();
  const uint32_t a = AbregeCherche(cle);
  const TApresPrefixe suite(FComparateurAbrege, abrege, FEtatCles == 1, level);
  const size_t fin = FArticlesTries.PremierVrai([&](const TEntreeIndex& e) {
    if (abrege && e.FAbrege != a) return e.FAbrege > a;
    return (suite.Actif() ? suite.Comparer(*FXi, e.FNumero, cle, level, true)
                          : ComparerEntree(e.FNumero, cle, level, true)) > 0;
  });
  return fin > debut ? static_cast<Cardinal>(fin - debut) : 0;
}

void TIndexComparaison_::Suivant(Cardinal& rang, Cardinal& numero) {
  TrierEnAttente();
  const Cardinal count = static_cast<Cardinal>(FArticlesTries.Count());
  if (rang >= 1 && rang <= count && NumeroA(rang - 1) == numero) {
    numero = rang + 1 <= count ? NumeroA(rang) : 0;
  } else {
    const Cardinal r = numero ? RangDuNumero(numero) : 0;
    numero = (r != 0 && rang + 1 < r + 1 && r + 1 <= count) ? NumeroA(r) : 0;
  }
  ++rang;
}

// ---------------------------------------------------------------------------

TIndexComparaisonInterne_::TIndexComparaisonInterne_(TXi* xi, const std::vector<TInfoChamp*>& champs)
    : TIndexComparaison_(xi, 0, TypeModeIndexation::modeNonUnique) {
  FComparateur.Initialiser(champs);
  FComparateurAbrege = &FComparateur;
}

String TIndexComparaisonInterne_::ToString() const {
  return u"IndexReferencement : " + TIndexXi::ToString() + u" " + FComparateur.ToString();
}

// ---------------------------------------------------------------------------

void TypeXiSearch_::InitSearch(TIndexXi* index, const void* cle, int level) {
  FIndex = index;
  FTableXi = index->FXi;
  FRang = index->RangArticle(cle, 0, level);
  FNumero = index->NumeroDuRang(FRang);
  FEtatRecherche = TEtat::Initial;
}

void TypeXiSearch_::FromStart(TIndexXi* index) {
  FIndex = index;
  FTableXi = index->FXi;
  FRang = 1;
  FNumero = index->NumeroDuRang(1);
  FEtatRecherche = TEtat::Initial;
}

bool TypeXiSearch_::Next() {
  switch (FEtatRecherche) {
    case TEtat::Initial:
      if (FNumero != 0 && FTableXi->Existe(FNumero)) {
        FEtatRecherche = TEtat::EnCours;
        return true;
      }
      FEtatRecherche = TEtat::Termine;
      FNumero = 0;
      return false;
    case TEtat::EnCours:
      FIndex->Suivant(FRang, FNumero);
      if (FNumero == 0) {
        FEtatRecherche = TEtat::Termine;
        return false;
      }
      return true;
    case TEtat::Termine: return false;
  }
  return false;
}

bool TypeXiSearch_::NextArticle(void* record) {
  if (!Next()) return false;
  FTableXi->GetContenuArticle_(FNumero, record);
  return true;
}

}  // namespace objectdb
