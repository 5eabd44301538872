#pragma once
// The homework items of the class diary entries. Deleting one takes first,
// in its transaction, its attachment links, the attachments only it holds
// (their stored files as the caller asks) and its student links.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace model::queries {
class TBaseXiVlq;
}  // namespace model::queries

namespace services::product {

namespace mc = model::contracts;

// What a homework item's deletion takes with it, as the lookups of the
// attachment links and of the student links find it.
struct TDependancesTravailAFaire {
  core::TCardinalDynArray LiensDocuments;  // links whose attachment stays with another item
  core::TCardinalDynArray Documents;       // attachments held by this item alone
  core::TCardinalDynArray LiensEleves;
};
// The rows of ANumeroTravailAFaire.
TDependancesTravailAFaire DependancesTravailAFaire(model::queries::TBaseXiVlq& ABase, Cardinal ANumeroTravailAFaire);
// Deletes them through their services in that order, each whole or not at
// all (OOT_AnnulerSiErreur); the attachments' service gets
// ASuppressionFichierExterne as it is.
void SupprimerDependancesTravailAFaire(const objectdb::TListeProxiesServicesInvocables& AListe,
                                       const TDependancesTravailAFaire& ADependances, bool ASuppressionFichierExterne);

class TServiceTravailAFaire : public TServiceVlqDe<mc::IServiceTravailAFaire> {
 public:
  using TServiceVlqDe<mc::IServiceTravailAFaire>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeTravailAFaire& ATravailAFaire, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(const core::String& ALibelle, core::TDateTime ADate, mc::TypeGenreTravailAFaire AGenreTAF,
                                Cardinal ANumeroCahierDeTexte, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroTravailAFaire, const mc::TypeTravailAFaire& ATravailAFaire) override;
  [[nodiscard]] TResultat ModifierLibelle(Cardinal ANumeroTravailAFaire, const core::String& ALibelle) override;
  [[nodiscard]] TResultat ModifierDate(Cardinal ANumeroTravailAFaire, core::TDateTime ADate) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroTravailAFaire, bool ASuppressionFichierExterne) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauTravailAFaire, bool ASuppressionFichierExterne,
                                           TOption AOption) override;
};

}  // namespace services::product
