#pragma once
// TVlqNetBaseServeurHttp: the base the web server holds, the client-server
// product base plus what a publishing server needs:
//   - the cache of the base's external files, made with the base and owned
//     by it; the base offers IGestionnaireCacheFichiersExternes by
//     forwarding each call to it;
//   - after every load: the client-server base's steps, the corrections the
//     program joined (CorrectionsApresChargement.h), then the cache
//     started with the base name, subscribed to every change of the
//     external-files table, and the published files' synchronisation with
//     that table started;
//   - on close, the synchronisation stopped first; a base destroyed loaded
//     stops it too.
// The published files' synchronisation is reached through a replaceable
// hook (SynchronisationFichiersPublies): nothing by default, the web server
// program installs its published-files manager there
// (GestionnaireFichiersPubliesRozozUva.h), and a stop without a start is
// accepted. A copy of this base (CreateCopie) is a plain
// client-server base: it writes files and needs no cache.
#include <functional>

#include "basefiles/GestionnaireCacheFichiersExternes.h"
#include "basefiles/NetBaseClientServeurVLQ.h"

namespace model::shared {
class TXiFichierExterne;
}

namespace basefiles {

struct TSynchronisationFichiersPublies {
  std::function<void(objectdb::TNetBase& ABase, model::shared::TXiFichierExterne* ATable)> Demarrer;
  std::function<void()> Stopper;
};
// The process-wide hook (empty at start and at each reset of the context).
TSynchronisationFichiersPublies& SynchronisationFichiersPublies();

class TVlqNetBaseServeurHttp : public TNetBaseClientServeurVLQ, public virtual IGestionnaireCacheFichiersExternes {
 public:
  // The cache is made for ABaseXi, the in-memory base then attached.
  TVlqNetBaseServeurHttp(Cardinal ARangBase, objectdb::TNetControleBaseClass AControleBaseClass,
                         TRef<objectdb::IListeNetFormatterClass> AListe,
                         core::TMulticastEventsManager* AGestionnaireEvenements,
                         objectdb::IPersonnalisationNetBase* APersonnalisation, model::queries::TBaseXiVlq* ABaseXi);
  ~TVlqNetBaseServeurHttp() override;

  void FermerBase() override;
  TGestionnaireCacheFichiersExternes& Cache() const { return *FCache; }

  void NotificationArriveeFlux(Cardinal AIdentFichierExterne, const core::TGUID& AGuidSession, Integer ACompteRendu,
                               core::TStream* AStream) override;
  void RendrePrioritaireTelechargementFichierExterne(Cardinal ANumeroFichierExterne, Integer APriorite) override;
  bool JournalActif() override;
  void AfficherJournal() override;

 protected:
  [[nodiscard]] TRef<core::IErreur> FaireApresChargementBase() override;
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  void AbonnerCache(bool AAbonner);
  void StopperSynchronisation();
  std::unique_ptr<TGestionnaireCacheFichiersExternes, core::TLibereur> FCache;
  bool FSynchronise = false;  // started by the last load, not stopped since
};

}  // namespace basefiles
