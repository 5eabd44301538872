#pragma once
// The shared base's letter-template service: creation and the category on
// top of the common operations; its deletion also clears the template from
// the letters sent with it (their label stays). Registers its contract and
// the file reader, the reader allowed in temporary consultation and in
// exclusive mode.
#include "services/shared/ImplServiceCP_LettreType.h"

namespace services::shared {

class TServiceLettreTypeQdr : public TServiceLettreType, public virtual mc::IServiceLettreTypeQdr {
 public:
  using TServiceLettreType::TServiceLettreType;
  // The registry's form: the base's template and external-file tables.
  TServiceLettreTypeQdr(objectdb::TListeProxiesServicesInvocables* AListeProxies, objectdb::TBaseXi* ABaseXi,
                        objectdb::TNetBase* ANetBase);

  // Refused without a stream or a name ("Contexte d'appel incorrect");
  // enumerations outside their types raise "Valeur hors limites". A failure
  // after the file was stored rolls its record back with the row.
  [[nodiscard]] TRef<core::IResultat> Creer(const String& ANomFichier, core::TFluxSerialisable* AStreamFichier,
                                            model::shared::TypeOrigineCreationLettreType AOrigineCreation, const String& ALibelle,
                                            model::shared::TypeCategorieMessage ACategorie, Cardinal AIdentLettreTypeSuivante,
                                            Cardinal ADelaiLettreTypeSuivante, core::TDateTime ADateCreation,
                                            model::shared::TypeGenreIndividuMessage AGenreDestinataire,
                                            model::shared::TypeGenreIndividuMessage AGenreCible, bool AProposeeParDefaut,
                                            const model::shared::TypeProduitsMessage& AProduitsUtilisateurs,
                                            const model::shared::TypeOptionsVisibiliteMessage& AOptionsVisibilite,
                                            Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> ModifierCategorie(Cardinal ANumeroLettreType,
                                                        model::shared::TypeCategorieMessage ACategorie) override;

 protected:
  void DefinirProxies() override;
  void AvantSuppression(Cardinal ANumero) override;
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;
};

}  // namespace services::shared
