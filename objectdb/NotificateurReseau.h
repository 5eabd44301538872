#pragma once
// The network notifier of a base that serves peers: each committed
// modification command is sent at once, or, during a burst of server-side
// processing, queued and sent in groups (one TNotificationsReseau per
// group), asynchronously.
//
// A group sent when the threshold is reached holds up to group size + 1
// commands (the counter that starts at the group size goes down to 0
// inclusive); 0 as size means everything queued.
//
// Ownership: queued commands belong to the notifier until sent, then are
// freed. The tick source is injected (milliseconds).
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "objectdb/OrdresReseau.h"

namespace objectdb {

class TNetNotifiantReseau {
 public:
  using TypeHorloge = std::function<uint64_t()>;
  TNetNotifiantReseau(Integer ASeuil, Integer ANbNotifications, Integer AAutorisationsSpeciales,
                      TypeHorloge AHorloge = nullptr);

  Integer Seuil() const { return FSeuil; }
  // Ignored unless positive; lowers the group size to it when larger.
  void SetSeuil(Integer AValeur);
  Integer NbNotifications() const { return FNbNotifications; }
  // Accepted only when 0 < AValeur <= Seuil.
  void SetNbNotifications(Integer AValeur);

  void AjouterCommandeModif(std::unique_ptr<TOrdreReseau, core::TLibereur> ACommande);
  void CommencerTraitementReseau();
  // Sends what is queued, ends the burst and writes its trace line.
  void TerminerTraitementReseau();

  bool TraitementReseauEnCours() const { return FTraitementReseauEnCours; }
  size_t NombreEnAttente() const { return FBuffer.size(); }
  Cardinal NbModifications() const { return FNbModifications; }
  Cardinal TempsNotification() const { return FTempsNotification; }

 private:
  void Envoyer(Integer ANombre);

  Integer FAutorisationsSpeciales;
  std::deque<std::unique_ptr<TOrdreReseau, core::TLibereur>> FBuffer;
  Integer FSeuil;
  Integer FNbNotifications;
  bool FTraitementReseauEnCours = false;
  Cardinal FNbModifications = 0;
  Cardinal FTempsNotification = 0;
  TypeHorloge FHorloge;
};

}  // namespace objectdb
