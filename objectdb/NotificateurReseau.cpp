#include "objectdb/NotificateurReseau.h"

#include <chrono>

#include "core/Traceur.h"
#include "objectdb/Interlocuteurs.h"

namespace objectdb {

namespace {
uint64_t TopSysteme() {
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
}  // namespace

TNetNotifiantReseau::TNetNotifiantReseau(Integer ASeuil, Integer ANbNotifications, Integer AAutorisationsSpeciales,
                                         TypeHorloge AHorloge)
    : FAutorisationsSpeciales(AAutorisationsSpeciales),
      FSeuil(ASeuil > 0 ? ASeuil : 1),
      FNbNotifications(ANbNotifications > 0 && ANbNotifications <= FSeuil ? ANbNotifications : FSeuil),
      FHorloge(AHorloge ? std::move(AHorloge) : TypeHorloge(&TopSysteme)) {}

void TNetNotifiantReseau::SetSeuil(Integer AValeur) {
  if (AValeur <= 0) return;
  FSeuil = AValeur;
  if (FNbNotifications > FSeuil) FNbNotifications = FSeuil;
}

void TNetNotifiantReseau::SetNbNotifications(Integer AValeur) {
  if (AValeur > 0 && AValeur <= FSeuil) FNbNotifications = AValeur;
}

void TNetNotifiantReseau::AjouterCommandeModif(std::unique_ptr<TOrdreReseau, core::TLibereur> ACommande) {
  if (!ACommande) return;
  ACommande->SetTemporaire(false);
  FBuffer.push_back(std::move(ACommande));
  if (!FTraitementReseauEnCours)
    Envoyer(1);
  else if (FBuffer.size() >= static_cast<size_t>(FSeuil))
    Envoyer(FNbNotifications);
}

void TNetNotifiantReseau::CommencerTraitementReseau() {
  FTraitementReseauEnCours = true;
  FNbModifications = 0;
  FTempsNotification = 0;
}

void TNetNotifiantReseau::TerminerTraitementReseau() {
  Envoyer(0);
  FTraitementReseauEnCours = false;
  core::TTraceSimple::FormatterEtTracer(u"LenteursImportZkt", u"Temps passé à notifier les clients de %d modifications : %d ms",
                                        FNbModifications, FTempsNotification);
  FNbModifications = 0;
  FTempsNotification = 0;
}

void TNetNotifiantReseau::Envoyer(Integer ANombre) {
  if (FBuffer.empty()) return;
  const uint64_t debut = FHorloge();
  struct TChrono {
    TNetNotifiantReseau& F;
    uint64_t FDebut;
    ~TChrono() { F.FTempsNotification += static_cast<Cardinal>(F.FHorloge() - FDebut); }
  } chrono{*this, debut};
  if (ANombre == 1) {
    auto commande = std::move(FBuffer.front());
    FBuffer.pop_front();
    ++FNbModifications;
    core::IgnorerResultat(commande->Executer(TComportementAsynchrone::Classe(), FAutorisationsSpeciales),
                          u"a notification sent asynchronously has no answer to wait for");
    return;
  }
  std::unique_ptr<TNotificationsReseau, core::TLibereur> groupe(core::Creer<TNotificationsReseau>());
  groupe->SetTemporaire(false);
  // The counter goes from ANombre down to 0 inclusive: ANombre + 1 commands.
  for (Integer compteur = ANombre; !FBuffer.empty() && (ANombre == 0 || compteur >= 0); --compteur) {
    groupe->AjouterSousCommande(std::move(FBuffer.front()));
    FBuffer.pop_front();
    ++FNbModifications;
  }
  core::IgnorerResultat(groupe->Executer(TComportementAsynchrone::Classe(), FAutorisationsSpeciales),
                        u"a notification sent asynchronously has no answer to wait for");
}

}  // namespace objectdb
