#pragma once
// The students' guidance wishes and decisions, and the comments on them.
// A comment may be shared by several wishes: deleting it first clears it
// from each of them through the wishes' service, and deleting a wish takes
// its comment (and so that comment off every wish sharing it) with it, in
// one transaction.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceOrientationEleve : public TServiceVlqDe<mc::IServiceOrientationEleve> {
 public:
  using TServiceVlqDe<mc::IServiceOrientationEleve>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeOrientationEleve& AOrientationEleve, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(Cardinal ANumeroEleve, mc::TypeGenreOrientation AGenreOrientation, Cardinal AOrdre,
                                mc::TypeOrigineSaisieOrientation AOrigineSaisie, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroOrientationEleve, const mc::TypeOrientationEleve& AOrientationEleve) override;
  [[nodiscard]] TResultat ModifierZone(Cardinal ANumeroOrientationEleve, Cardinal ANumeroZone) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroOrientationEleve) override;
};

class TServiceCommentaireOrientation : public TServiceVlqDe<mc::IServiceCommentaireOrientation> {
 public:
  using TServiceVlqDe<mc::IServiceCommentaireOrientation>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeCommentaireOrientation& ACommentaireOrientation,
                                         Cardinal& ANumeroCree) override;
  // The label is cut to 255 characters.
  [[nodiscard]] TResultat Creer(const core::String& ALibelle, Cardinal ANumeroEleve, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroCommentaireOrientation,
                                   const mc::TypeCommentaireOrientation& ACommentaireOrientation) override;
  [[nodiscard]] TResultat ModifierLibelle(Cardinal ANumeroCommentaireOrientation, const core::String& ALibelle) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroCommentaireOrientation) override;
};

}  // namespace services::product
