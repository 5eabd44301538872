#pragma once
// TXiCourant: a table with a current record. The window is a copy of one
// record kept in the table object, positioned by number, by rank in an index
// or by key, edited and written back; a stack saves and restores the current
// number around nested walks. Every positioning leaves its result in
// FResultat and in the thread's ResultatCourant: 0 no record (window cleared),
// 1 found, 2 found with a key that differs from the one in the window before.
//
// With no current rank, AccederAuDernier and Reculer go to the last record of
// the index (the index's own count), so partial indexes work too.
#include <functional>
#include <vector>

#include "objectdb/Index.h"
#include "objectdb/Xi.h"

namespace objectdb {

// The thread's result of the last positioning or change; in line, as a
// load's creation sets it for every row (constant-initialised: no guard).
namespace detail {
extern constinit thread_local Integer GResultatCourant;
}
inline Integer& ResultatCourant() { return detail::GResultatCourant; }


class TXiCourant : public TXi {
 public:
  TXiCourant(const TypeGestionContenuArticle& gestion, TFabriqueIndexCreation fabrique = nullptr);
  ~TXiCourant() override;

  // Sets FPointeurFenetre to the window record.
  virtual void LierFenetre() {}

  // Final: a load's entry (TXiClientServeur_::CreerArticleCharge) does what
  // this does, without the virtual call.
  Cardinal CreerArticle_Untyped(const void* record) final;
  bool ModifierArticle_Untyped(Cardinal numero, const void* record) override;
  bool DetruireArticle(Cardinal numero) override;
  void Rollback() override;
  void Vider() override;

  bool AccederParNumero(Cardinal numero);
  bool AccederParRang(TIndexXi* index, Cardinal rang);
  bool AccederAuPremier(TIndexXi* index) { return AccederParRang(index, 1); }
  bool AccederAuDernier(TIndexXi* index);
  Cardinal RangArticleCourant(TIndexXi* index);
  bool Avancer(TIndexXi* index);
  bool Reculer(TIndexXi* index);
  Cardinal ChercherCourant(TIndexXi* index);
  bool CreerArticleCourant();
  bool ModifierArticleCourant();
  bool DetruireArticleCourant();
  void RollbackCourant();
  void SauverCourant() { PileSauvegarde.push_back(NumArticleCourant); }
  bool RestaurerCourant();
  void SauverCourantInutile() { SauverCourant(); }
  bool RestaurerCourantInutile() { return RestaurerCourant(); }
  bool NonModifie();
  // Visits the index's records (those the filter accepts) with the current
  // record on each; stops at the first action that returns true.
  bool ParcourirCourant(TIndexXi* index, const std::function<bool()>& action, bool sauver,
                        const std::function<bool()>& filtre = nullptr);

  TIndexXi* IndexCourant = nullptr;
  Cardinal RangCourant = 0;
  Cardinal NumArticleCourant = 0;
  std::vector<Cardinal> PileSauvegarde;
  void* FPointeurFenetre = nullptr;

 protected:
  bool Charger(Cardinal numero);
  // What a creation leaves in the window's state.
  Cardinal CreationFaite(Cardinal numero) {
    IndexCourant = nullptr;
    ResultatCourant() = FResultat;
    return numero;
  }
  bool Positionne(bool r) {
    ResultatCourant() = FResultat;
    return r;
  }
};

// Stock walk callbacks: accept every record; count records (never stops);
// call a procedure with the two values kept beside it (never stops).
inline bool ParcoursToutAccepter() { return true; }
inline std::function<bool()> ParcoursCompter(Integer& compteur) {
  return [&compteur] {
    ++compteur;
    return false;
  };
}
struct TypeAppelParcours {
  void (*FProcedure)(void* valeur1, void* valeur2) = nullptr;
  void* FValeur1 = nullptr;
  void* FValeur2 = nullptr;
};
inline std::function<bool()> ParcoursAppeler(const TypeAppelParcours& appel) {
  return [appel] {
    if (appel.FProcedure) appel.FProcedure(appel.FValeur1, appel.FValeur2);
    return false;
  };
}

// The window routines over a table's window record are in XiClientServeur.h.
namespace FenetreXi {
Integer ResultatCourant();
}

}  // namespace objectdb
