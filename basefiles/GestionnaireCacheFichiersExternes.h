#pragma once
// The cache of a base's external files, as the rest of the program sees it:
// IGestionnaireCacheFichiersExternes, which the web server's base offers
// (the answers to the cache's download orders find the cache by asking the
// base for it).
//
// TGestionnaireCacheFichiersExternes stands in for the cache, which keeps
// local copies of the attached files current: it records the calls it
// receives, in order, and does nothing else; its journal is never active.
#include <vector>

#include "core/ObjetInterfacable.h"
#include "core/Flux.h"
#include "objectdb/Publisher.h"

namespace objectdb {
class TBaseXi;
}

namespace basefiles {

using core::Cardinal;
using core::Integer;
using core::String;

struct IGestionnaireCacheFichiersExternes : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{F621DE06-3C13-4CC2-B046-EB62A825036A}");
  // A chunk answer arrived for an external file.
  virtual void NotificationArriveeFlux(Cardinal AIdentFichierExterne, const core::TGUID& AGuidSession,
                                       Integer ACompteRendu, core::TStream* AStream) = 0;
  virtual void RendrePrioritaireTelechargementFichierExterne(Cardinal ANumeroFichierExterne, Integer APriorite) = 0;
  virtual bool JournalActif() = 0;
  virtual void AfficherJournal() = 0;
};

class TGestionnaireCacheFichiersExternes : public core::TObjetInterfacable,
                                           public virtual IGestionnaireCacheFichiersExternes {
 public:
  // Owned by its base (not counted); ABaseXi is not owned.
  explicit TGestionnaireCacheFichiersExternes(objectdb::TBaseXi* ABaseXi);

  // After every load, with the base file's name.
  void Demarrer(const String& ANomBase);
  // Subscribed to every change of the external-files table.
  void OnChangeFichiersExternes(objectdb::TPublisher& APublisher, const objectdb::TypeCheminEvenement& AChemin,
                                void* AArgument);

  void NotificationArriveeFlux(Cardinal AIdentFichierExterne, const core::TGUID& AGuidSession, Integer ACompteRendu,
                               core::TStream* AStream) override;
  void RendrePrioritaireTelechargementFichierExterne(Cardinal ANumeroFichierExterne, Integer APriorite) override;
  bool JournalActif() override;
  void AfficherJournal() override;

  // The calls received, each as its name and arguments ("Demarrer College.vlq").
  const std::vector<String>& Appels() const { return FAppels; }
  objectdb::TBaseXi* BaseXi() const { return FBaseXi; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  objectdb::TBaseXi* FBaseXi;
  std::vector<String> FAppels;
};

}  // namespace basefiles
