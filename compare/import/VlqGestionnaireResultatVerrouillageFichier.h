#pragma once
// The handlers that turn the outcome of locking a base's files into an
// exception with a readable message. A failure never returns: the base's
// open or lock operation fails with EExceptionVerrouillageFichier, whose
// error says which files are read-only ("2/3 fichiers de la base %s sont en
// lecture seule."), in use by another program, or cannot be written at all.
// When asked, and unless FModeAucunMessage is set, the message is also
// shown in the application's message box before the exception goes on.
//
// A file counts as read-only when it exists and the process cannot really
// create a file in its folder; the check is replaceable (a process running
// as root can write everywhere).
#include <functional>
#include <vector>

#include "core/ObjetInterfacable.h"
#include "objectdb/NetBase.h"

namespace compare::import {

using core::Integer;
using core::String;

// The base's lock receiver, as an interface object of its own.
struct IGestionResultatVerrouillageFichier : virtual core::IInterface,
                                             public virtual objectdb::IGestionResultatVerrouillageFichier {
  static constexpr core::TGUID IID = core::GuidDe("{07A57DA9-114D-4937-9740-AE1461CDF69C}");
};

class TGestionnaireResultatVerrouillageFichier : public core::TObjetInterfacable,
                                                 public virtual IGestionResultatVerrouillageFichier {
 public:
  using TDroitEcriture = std::function<bool(const String& ARepertoire)>;

  TGestionnaireResultatVerrouillageFichier() : core::TObjetInterfacable(false) {}

  // Left to each handler.
  void GestionEchecVerrouillage(objectdb::TNetBase& ANetBase, objectdb::TypeModeOuvertureFichier AModeOuverture,
                                const std::vector<String>& AListeFichierEnEchec,
                                objectdb::TypeModeOuvertureFichier AModeSuivant) override = 0;
  void GestionReussiteVerrouillage(objectdb::TNetBase&, objectdb::TypeModeOuvertureFichier) override {}

  // Always raises EExceptionVerrouillageFichier.
  [[noreturn]] void LeverExceptionVerrouillage(objectdb::TNetBase& ANetBase,
                                               const std::vector<String>& AListeFichierEnEchec, bool AAvecMessage);
  // The same from the base's first file name and its number of files.
  [[noreturn]] void LeverExceptionVerrouillage(const String& ANomPremierFichierBase, Integer ANombreFichiersBase,
                                               const std::vector<String>& AListeFichierEnEchec, bool AAvecMessage);
  // The failed files that exist in a folder the process cannot write in.
  Integer NombreFichiersSansDroitEcriture(const std::vector<String>& AListeFichierEnEchec) const;

  bool FModeAucunMessage = false;
  // The real right to write in a folder; TFile::DroitReelDEcrireDansRepertoire by default.
  TDroitEcriture FDroitEcriture;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<IGestionResultatVerrouillageFichier>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

}  // namespace compare::import
