#pragma once
// The letter-template operations the maker's products share. A template's
// document is an external file of kind 2 written through the external-files
// service; every operation that touches both the row and its file runs in
// one transaction, so a failure of either leaves both as they were.
//
// The originals are looked up only through the path helper under the kind's
// originals folder: a stored name that would leave it counts as a missing
// original.
#include "model/contracts/Contrats.h"
#include "model/shared/TableQdr_LettreType.h"
#include "services/shared/FormesOperations.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceLettreType : public TServiceMarvix,
                           public virtual mc::IServiceLettreType,
                           public virtual mc::IServiceLettreTypeServeur {
 public:
  // Neither table is owned; both belong to ABaseXi.
  TServiceLettreType(objectdb::TListeProxiesServicesInvocables* AListeProxies, objectdb::TBaseXi* ABaseXi,
                     model::shared::TXiLettreTypeQDR* ATableLettreType,
                     model::shared::TXiFichierExterne* ATableFichierExterne, objectdb::TNetBase* ANetBase);

  [[nodiscard]] TRef<core::IResultat> ModifierNomFichier(Cardinal ANumeroLettreType, const String& ANomFichier) override;
  [[nodiscard]] TRef<core::IResultat> ModifierStreamFichier(Cardinal ANumeroLettreType, core::TFluxSerialisable* AStreamFichier,
                                                            bool AFichierPhysiqueSeulement) override;
  [[nodiscard]] TRef<core::IResultat> ModifierEnregistrementStreamFichier(Cardinal ANumeroLettreType,
                                                                          core::TFluxSerialisable* AStreamFichier) override;
  [[nodiscard]] TRef<core::IResultat> ModifierLibelle(Cardinal ANumeroLettreType, const String& ALibelle) override;
  [[nodiscard]] TRef<core::IResultat> ModifierIdentLettreTypeSuivante(Cardinal ANumeroLettreType,
                                                                      Cardinal AIdentLettreTypeSuivante) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDelaiLettreTypeSuivante(Cardinal ANumeroLettreType,
                                                                      Cardinal ADelaiLettreTypeSuivante) override;
  [[nodiscard]] TRef<core::IResultat> ModifierProposeeParDefaut(Cardinal ANumeroLettreType, bool AProposeeParDefaut) override;
  [[nodiscard]] TRef<core::IResultat> ModifierProposeeParDefautTableau(const core::TCardinalDynArray& ATableauLettresTypes,
                                                                       bool AProposeeParDefaut,
                                                                       TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierFichierPresent(Cardinal ANumeroLettreType, bool AFichierPresent) override;
  // The stored file becomes the original of the same name; the two results
  // of a missing originals folder or original are raised, nothing changed.
  [[nodiscard]] TRef<core::IResultat> RestaurerLettreOriginale(Cardinal ANumeroLettreType) override;
  // Refused for a built-in template; the follow-ups naming it are cleared,
  // then the row and its file go (a file already missing is accepted).
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroLettreType) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauLettresTypes,
                                                       TypeOptionOperationTableau AOption) override;
  // Every template but the built-in ones, in number order.
  [[nodiscard]] TRef<core::IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

  [[nodiscard]] TRef<core::IResultat> RecupererStreamFichier(Cardinal ANumeroLettreType,
                                                             core::TPossede<core::TFluxSerialisable>& AStreamFichier) override;

  model::shared::TXiLettreTypeQDR& TableLettreType() const { return *FTableLettreType; }
  model::shared::TXiFichierExterne& TableFichierExterne() const { return *FTableFichierExterne; }

 protected:
  // Run by Supprimer inside its transaction, before the row goes.
  virtual void AvantSuppression(Cardinal ANumero);
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;
  TRef<mc::IServiceFichierExterne> FichierExterne() const;

  model::shared::TXiLettreTypeQDR* FTableLettreType;         // not owned
  model::shared::TXiFichierExterne* FTableFichierExterne;    // not owned
};

// The array operations of the letter services: only the exceptions that
// carry a result are recorded, any other ends the operation.
template <class F>
[[nodiscard]] TRef<core::IResultat> OperationTableauLettres(TypeResultatTableau AGenre, objectdb::TXiClientServeur_& ATable,
                                                            const core::TCardinalDynArray& ANumeros,
                                                            TypeOptionOperationTableau AOption, F&& AUnitaire) {
  return OperationTableau(AGenre, &ATable, ANumeros, AOption, std::forward<F>(AUnitaire),
                          TypeExceptionsRetenues::Resultats);
}

// The bytes of a file as a new stream at position 0; nothing for a missing file.
std::unique_ptr<core::TFluxSerialisable, core::TLibereur> ChargerFichier(const std::filesystem::path& AChemin);

}  // namespace services::shared
