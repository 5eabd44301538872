#pragma once
// The steps of a row's creation (TXi::CreerArticleSelon), shared by
// TXi::CreerArticle_Untyped and the load's entry of the client-server tables
// (TXiClientServeur_::CreerArticleCharge). The policy tells the hooks before
// and after the row is stored and builds the record on the common road; the
// steps themselves (the number, refusals, levels, holes, the article list)
// are the same for both.
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "objectdb/Transactions.h"
#include "objectdb/Xi.h"

namespace objectdb {

namespace creation_xi {

constexpr size_t kAucunRefus = ~size_t{0};

// Calls each hook in turn from `ADebut` until one answers false (its
// position), as an indexed walk over the list would: a hook added or removed
// by a call is seen at the next step. The list is read again only when its
// version moved.
template <class F>
inline size_t ParcourirHooks(const std::vector<THookXi*>& AHooks, const uint64_t& AVersion, F&& AAppel,
                             size_t ADebut = 0) {
  size_t i = ADebut;
  for (;;) {
    const uint64_t version = AVersion;
    THookXi* const* hooks = AHooks.data();
    const size_t n = AHooks.size();
    for (; i < n; ++i) {
      if (!AAppel(hooks[i])) return i;
      if (AVersion != version) [[unlikely]] {
        ++i;
        break;
      }
    }
    if (i >= AHooks.size()) return kAucunRefus;
  }
}

// Every hook through its virtual members; the record through the table's
// procedures.
struct TCreationParHooks {
  static size_t Avant(const std::vector<THookXi*>& AHooks, const uint64_t& AVersion, Cardinal ANumero,
                      const void* ARecord, size_t ADebut = 0) {
    return ParcourirHooks(
        AHooks, AVersion, [&](THookXi* h) { return h->AvantCreation(ANumero, ARecord); }, ADebut);
  }
  static void Apres(const std::vector<THookXi*>& AHooks, const uint64_t& AVersion, Cardinal ANumero,
                    size_t ADebut = 0) {
    ParcourirHooks(
        AHooks, AVersion,
        [ANumero](THookXi* h) {
          h->ApresCreation(ANumero);
          return true;
        },
        ADebut);
  }
  static bool ConstruitEtCopie(const TypeGestionContenuArticle& AGestion) {
    return AGestion.FProcConstruireCopie != nullptr;
  }
  static void ConstruireCopie(const TypeGestionContenuArticle& AGestion, const void* ASource, void* ADestination) {
    AGestion.FProcConstruireCopie(ASource, ADestination);
  }
};

}  // namespace creation_xi

template <class P>
inline Cardinal TXi::CreerArticleSelon(const void* record, P& politique) {
  FIndexErreur = nullptr;
  const Cardinal numero = FTableauTrous.Count() > 0 ? FTableauTrous.Premier() : FNombreArticles + 1;
  // Indexed, as for the other changes: a hook that changes the list leaves
  // no dangling iterator, and a row costs no copy of the list.
  const size_t refus = politique.Avant(FHooks, FVersionHooks, numero, record);
  if (refus != creation_xi::kAucunRefus) {
    FIndexErreur = FHooks[refus];
    FResultat = kCreationRefusee;
    return 0;
  }
  // Nothing requested and no base level unseen: there is no level to open,
  // which a load of rows outside any transaction tells here, row after row,
  // without the two calls that find it out.
  if (NBDemandesTransaction != 0 || NiveauxBaseNonVus()) OuvrirNiveauDemande();
  // Built zeroed, then assigned member by member: a plain copy of the whole
  // record would bring the caller's padding bytes into the stored row, which
  // comparisons of whole rows see.
  // A load's rows, as the hooks left the table: no hole, no level, the number
  // right after the last slot. The row is built and listed in one go, with
  // what the steps below would do there and nothing else.
  if (FTableauTrous.Count() == 0 && !FInfosTransaction && numero == static_cast<Cardinal>(FArticles.Count()) + 1 &&
      politique.ConstruitEtCopie(FGestionContenu)) {
    auto* a = new (FAllocateurArticles.Allouer()) TArticleXi_();
    a->FNumero = numero;
    politique.ConstruireCopie(FGestionContenu, record, ContenuDe(a));
    FArticles.AppendHorsNiveau(a);
  } else {
    if (FTableauTrous.Count() > 0) FTableauTrous.Delete(0);
    TArticleXi_* a = NouvelArticle();
    FGestionContenu.FProcCopie(record, ContenuDe(a));
    if (FInfosTransaction) FInfosTransaction->DeclarerCreationLocale(a);
    a->FNumero = numero;
    if (numero <= static_cast<Cardinal>(FArticles.Count())) FArticles.SetNum(numero - 1, a);
    else FArticles.AppendNew(a);
  }
  ++FNombreArticles;
  politique.Apres(FHooks, FVersionHooks, numero);
  FResultat = kCree;
  return numero;
}

}  // namespace objectdb
