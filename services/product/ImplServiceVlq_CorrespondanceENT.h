#pragma once
// The links of the product's users to their digital-workspace identifiers.
// The login arrives as the hexadecimal text of its encoded form and is
// decoded before anything is read or written.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceCorrespondanceENT : public TServiceVlqDe<mc::IServiceCorrespondanceENT> {
 public:
  using TServiceVlqDe<mc::IServiceCorrespondanceENT>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeCorrespondanceENT& ACorrespondanceENT,
                                         Cardinal& ANumeroCree) override;
  // A text that is not hexadecimal raises "Valeur héxadécimale incorrecte"
  // (core::EConvertError); a kind past the last one core::ERangeError. The
  // workspace identifier is cut to 255 characters.
  [[nodiscard]] TResultat Creer(mc::TypeGenreRessourceCorrespondanceENT AGenreRessource,
                                const core::String& AIdentVELMARE, const core::String& AIdentENT,
                                Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierIdentENT(Cardinal ANumeroCorrespondanceENT, const core::String& AIdentENT) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroCorrespondanceENT) override;
  [[nodiscard]] TResultat SupprimerTableauCorrespondancesENT(const core::TCardinalDynArray& ATableauCorrespondancesENT,
                                                             TOption AOption) override;
};

}  // namespace services::product
