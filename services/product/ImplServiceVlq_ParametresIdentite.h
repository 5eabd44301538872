#pragma once
// The identity settings' service: the logo and signature pictures, and the
// letterhead description changed member by member. A picture is decoded
// whole from its stream and checked before it is kept: at most
// kTailleMaxImageIdentite bytes and kCoteMaxImageIdentite pixels a side, a
// sound BMP; anything else is refused (core::EResultat) and the stored
// picture kept. A letterhead line outside 1 to 5 (fonts 1 to 2) is refused
// the same way.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

inline constexpr size_t kTailleMaxImageIdentite = 8u << 20;
inline constexpr int kCoteMaxImageIdentite = 8192;

class TServiceParametresIdentite : public TServiceVlqDe<mc::IServiceParametresIdentite> {
 public:
  using TServiceVlqDe<mc::IServiceParametresIdentite>::TServiceDe;
  void ModifierBitmapLogo(core::TFluxSerialisable* Value) override;
  void ModifierBitmapSignature(core::TFluxSerialisable* Value) override;
  void ModifierInfosLogo(const mc::TypeInfosLogo& AInfosLogo) override;
  void ModifierAfficherLeLogo(bool Value) override;
  void ModifierCheminDeLImage(const core::String& Value) override;
  void ModifierTailleR(Cardinal Value) override;
  void ModifierTailleB(Cardinal Value) override;
  void ModifierAfficherLeTexte(bool Value) override;
  void ModifierProportions(bool Value) override;
  void ModifierAffichageADroite(bool Value) override;
  void ModifierAffichageCadre(bool Value) override;
  void ModifierTexte(core::Integer AIdx, const core::String& Value) override;
  void ModifierAutorisationTexte(core::Integer AIdx, bool Value) override;
  void ModifierPolice(core::Integer AIdx, const core::String& Value) override;
  void ModifierHeight(core::Integer AIdx, core::Word Value) override;
  void ModifierStyle(core::Integer AIdx, core::Word Value) override;
  void ModifierCouleur(core::Integer AIdx, core::Integer Value) override;
  void ModifierAlignementTexte(mc::TypeAlignementTexte Value) override;
};

}  // namespace services::product
