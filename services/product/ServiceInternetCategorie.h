#pragma once
// The categories of the web news items, each with its image kept as an
// external file of kind 6 through the external-files service (named by the
// category's Ident and ".jpg", directly under the kind's root). The image
// operations run in a transaction: a failure of the external-files service
// leaves the category and the files' rows as they were. The web server
// reads an image through the second interface, allowed during a temporary
// consultation and in exclusive mode.
//
// The news items of a deleted category are not reached yet: their table
// holds no category.
#include "model/contracts/Contrats.h"
#include "model/schoollife/TableVlq_InternetCategorie.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using core::String;
using core::TRef;

inline constexpr Cardinal kGenreFichierInternetCategorie = 6;

class TServiceInternetCategorie : public TServiceVlqDe<model::contracts::IServiceInternetCategorie>,
                                  public virtual model::contracts::IServiceInternetCategorieServeur {
 public:
  using TServiceVlqDe<model::contracts::IServiceInternetCategorie>::TServiceDe;
  model::schoollife::TXiInternetCategorie& Table() const { return *BaseVlq(FBaseXiVlq).XiInternetCategorie(); }

  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const model::contracts::TypeInternetCategorie& ACategorie,
                                                     Cardinal& ANumeroCree) override;
  // The name is cut to 50 characters; NomParDefaut is the name only for a
  // built-in category (AParDefaut).
  [[nodiscard]] TRef<core::IResultat> Creer(const String& ANom, bool AAvecReponse, bool APubliee, bool AParDefaut,
                                            Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNom(Cardinal ANumero, const String& ANom) override;
  [[nodiscard]] TRef<core::IResultat> ModifierPubliee(Cardinal ANumero, bool APubliee) override;
  [[nodiscard]] TRef<core::IResultat> LireToutesImagesCategorie(core::TFluxSerialisable*) override { return {}; }
  // A new external file; a previous image row is not removed.
  [[nodiscard]] TRef<core::IResultat> CreerImageCategorieNumero(Cardinal ANumero, core::TFluxSerialisable* AStream) override;
  [[nodiscard]] TRef<core::IResultat> ModifierImageCategorieNumero(Cardinal ANumero, core::TFluxSerialisable* AStream) override;
  // Nothing for a missing category or one without image. Without the
  // external-files service only the category forgets its image.
  [[nodiscard]] TRef<core::IResultat> SupprimerImageCategorie(Cardinal ANumero, bool ASuppressionFichierExterne) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumero) override;

  // The image's bytes, read under the kind's root folder; a missing file or
  // a path leaving the root is a TResultatFichierExterne.
  [[nodiscard]] TRef<core::IResultat> LireImageCategorieNumero(core::Integer ANumero,
                                                               core::TPossede<core::TFluxSerialisable>& AStream) override;

 protected:
  void DefinirProxies() override;
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;

 private:
  TRef<model::contracts::IServiceFichierExterne> FichierExterne() const;
};

}  // namespace services::product
