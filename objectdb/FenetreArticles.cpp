#include "objectdb/FenetreArticles.h"

#include <cstring>

#include "core/OptionsLibrairies.h"

namespace objectdb {


constinit thread_local Integer detail::GResultatCourant = 0;


Integer FenetreXi::ResultatCourant() { return objectdb::ResultatCourant(); }

TXiCourant::TXiCourant(const TypeGestionContenuArticle& gestion, TFabriqueIndexCreation fabrique)
    : TXi(gestion, fabrique) {
  PileSauvegarde.reserve(10);
}

TXiCourant::~TXiCourant() { PileSauvegarde.clear(); }

bool TXiCourant::Charger(Cardinal numero) {
  NumArticleCourant = numero;
  const void* c = Contenu(numero);
  if (c) {
    int r = 1;
    if (IndexCourant && FPointeurFenetre) {
      auto* ic = dynamic_cast<TIndexComparaison_*>(IndexCourant);
      const int diff = ic ? ic->ComparaisonRecherche_(FPointeurFenetre, c, 0)
                          : IndexCourant->ComparaisonArticles_(FPointeurFenetre, c, 0);
      if (diff != 0) r = 2;
    }
    if (FPointeurFenetre && FPointeurFenetre != c) FGestionContenu.FProcCopie(c, FPointeurFenetre);
    FResultat = r;
    return true;
  }
  NumArticleCourant = 0;
  FResultat = 0;
  if (FPointeurFenetre) VideArticle_(FPointeurFenetre);
  return false;
}

Cardinal TXiCourant::CreerArticle_Untyped(const void* record) {
  return CreationFaite(TXi::CreerArticle_Untyped(record));
}

bool TXiCourant::ModifierArticle_Untyped(Cardinal numero, const void* record) {
  const bool r = TXi::ModifierArticle_Untyped(numero, record);
  if (r && numero == NumArticleCourant && FPointeurFenetre && record != FPointeurFenetre)
    FGestionContenu.FProcCopie(record, FPointeurFenetre);
  IndexCourant = nullptr;
  ResultatCourant() = FResultat;
  return r;
}

bool TXiCourant::DetruireArticle(Cardinal numero) {
  const bool r = TXi::DetruireArticle(numero);
  if (r && numero == NumArticleCourant) {
    if (FPointeurFenetre) VideArticle_(FPointeurFenetre);
    NumArticleCourant = 0;
  }
  ResultatCourant() = FResultat;
  return r;
}

void TXiCourant::Rollback() {
  TXi::Rollback();
  RangCourant = 0;
  IndexCourant = nullptr;
  const Integer sauve = FResultat;
  Charger(NumArticleCourant);
  FResultat = sauve;
}

void TXiCourant::Vider() {
  TXi::Vider();
  NumArticleCourant = 0;
  IndexCourant = nullptr;
  RangCourant = 0;
  if (FPointeurFenetre) VideArticle_(FPointeurFenetre);
}

bool TXiCourant::AccederParNumero(Cardinal numero) {
  IndexCourant = nullptr;
  return Positionne(Charger(numero));
}

bool TXiCourant::AccederParRang(TIndexXi* index, Cardinal rang) {
  if (!index) index = IndexCreation();
  IndexCourant = index;
  const Cardinal n = index->NumeroDuRang(rang);
  RangCourant = n ? rang : 0;
  index->DernierRangTrouve = RangCourant;
  return Positionne(Charger(n));
}

bool TXiCourant::AccederAuDernier(TIndexXi* index) {
  if (!index) index = IndexCreation();
  return AccederParRang(index, index->Count());
}

Cardinal TXiCourant::RangArticleCourant(TIndexXi* index) {
  if (!index) index = IndexCreation();
  if (index == IndexCourant) return RangCourant;
  RangCourant = NumArticleCourant ? index->RangDuNumero(NumArticleCourant) : 0;
  IndexCourant = index;
  return RangCourant;
}

bool TXiCourant::Avancer(TIndexXi* index) {
  if (!index) index = IndexCreation();
  return AccederParRang(index, RangArticleCourant(index) + 1);
}

bool TXiCourant::Reculer(TIndexXi* index) {
  if (!index) index = IndexCreation();
  const Cardinal r = RangArticleCourant(index);
  return AccederParRang(index, r == 0 ? index->Count() : r - 1);
}

Cardinal TXiCourant::ChercherCourant(TIndexXi* index) {
  if (!index) index = IndexCreation();
  Cardinal rang = index->RangArticle(FPointeurFenetre, 0, 0);
  // The window is the key: compare it with what the rank holds before loading it.
  IndexCourant = index;
  const Cardinal n = index->NumeroDuRang(rang);
  RangCourant = n ? rang : 0;
  index->DernierRangTrouve = RangCourant;
  Charger(n);
  ResultatCourant() = FResultat;
  if (!n) rang = 0;
  return rang;
}

bool TXiCourant::CreerArticleCourant() {
  const Cardinal n = CreerArticle_Untyped(FPointeurFenetre);
  if (n) NumArticleCourant = n;
  return n != 0;
}

bool TXiCourant::ModifierArticleCourant() { return ModifierArticle_Untyped(NumArticleCourant, FPointeurFenetre); }

bool TXiCourant::DetruireArticleCourant() { return DetruireArticle(NumArticleCourant); }

void TXiCourant::RollbackCourant() {
  IndexCourant = nullptr;
  Positionne(Charger(NumArticleCourant));
}

bool TXiCourant::RestaurerCourant() {
  if (PileSauvegarde.empty()) return false;
  IndexCourant = nullptr;
  const Cardinal n = PileSauvegarde.back();
  PileSauvegarde.pop_back();
  return Positionne(Charger(n));
}

bool TXiCourant::NonModifie() {
  if (!core::OptionsLibrairies().xi.verifximodifie) return true;
  if (NumArticleCourant == 0) return true;
  const void* c = Contenu(NumArticleCourant);
  if (!c || !FPointeurFenetre) return false;
  const TInfosChamps& infos = GetInfosChamps();
  if (!infos.GetListeChamps().empty()) return infos.CompareContenus(c, FPointeurFenetre).empty();
  return std::memcmp(c, FPointeurFenetre, static_cast<size_t>(FGestionContenu.FTailleContenu)) == 0;
}

bool TXiCourant::ParcourirCourant(TIndexXi* index, const std::function<bool()>& action, bool sauver,
                                  const std::function<bool()>& filtre) {
  if (!index) index = IndexCreation();
  if (sauver) SauverCourant();
  TCardinalDynArray numeros;
  if (filtre) {
    for (bool ok = AccederAuPremier(index); ok && FResultat > 0; ok = Avancer(index))
      if (filtre()) numeros.push_back(NumArticleCourant);
  } else {
    numeros = index->ListeArticles();
  }
  bool arrete = false;
  for (Cardinal n : numeros) {
    if (!AccederParNumero(n)) continue;
    if (filtre && !filtre()) continue;
    if (action()) {
      arrete = true;
      break;
    }
  }
  if (sauver) RestaurerCourant();
  return arrete;
}

}  // namespace objectdb
