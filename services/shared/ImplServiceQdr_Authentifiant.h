#pragma once
// The login records' service. A record belongs to one person: switching a
// person to a record already used by someone else is refused, and deleting
// a record first gives the parent and the teacher that used it, for each of
// their kinds of login, a new default or initial record through their
// services. Staff members and inspectors are not re-pointed: the table
// refuses to delete a record they still use, and everything rolls back.
//
// Logins and passwords arrive as the hexadecimal text of their encoded
// bytes; a text of the wrong length or with a non-hexadecimal digit is
// refused before anything is written, and no error text repeats it.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

using core::String;
using core::TRef;
namespace mc = model::contracts;

class TServiceAuthentifiant : public TServiceMarvixDe<mc::IServiceAuthentifiant> {
 public:
  using TServiceMarvixDe<mc::IServiceAuthentifiant>::TServiceDe;

  [[nodiscard]] TRef<core::IResultat> Creer(const mc::TypeAuthentifiant& AAuthentifiant, Cardinal& ANumeroCree) override;
  // The stored Ident is kept; with AActualiserDate the password's date is now.
  [[nodiscard]] TRef<core::IResultat> Modifier(Cardinal ANumeroAuthentifiant, const mc::TypeAuthentifiant& AAuthentifiant,
                                               bool AActualiserDate) override;
  [[nodiscard]] TRef<core::IResultat> ModifierLoginEnHexa(Cardinal ANumeroAuthentifiant, const String& ALogin) override;
  // The password's date becomes now.
  [[nodiscard]] TRef<core::IResultat> ModifierMotDePasseEnHexa(Cardinal ANumeroAuthentifiant, const String& AMotDePasse) override;
  [[nodiscard]] TRef<core::IResultat> ModifierMasquerMotDePasse(Cardinal ANumeroAuthentifiant, bool AMasquerMotDePasse) override;
  void ModifierDateModifMDP(Cardinal ANumeroAuthentifiant, core::TDateTime ADate) override;
  // Nothing when both are equal; refused when ANew is used by any row;
  // otherwise AOld, when it exists, is deleted through the service.
  [[nodiscard]] TRef<core::IResultat> FaireSurChangement(Cardinal AOldNumeroAuthentifiant, Cardinal ANewNumeroAuthentifiant) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroAuthentifiant) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauAuthentifiant,
                                                       objectdb::TypeOptionOperationTableau AOption) override;
};

}  // namespace services::shared
