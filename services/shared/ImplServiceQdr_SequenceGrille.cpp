#include "services/shared/ImplServiceQdr_SequenceGrille.h"

#include "model/shared/TableQdr_SequenceGrille.h"
#include "model/shared/Type_DestinationLibelle.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeDestinationLibelle;
using model::shared::TypeSequenceGrille;

namespace {

model::shared::TXiSequenceGrille& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiSequenceGrille(); }

}  // namespace

TServiceSequenceGrille::TRes TServiceSequenceGrille::CreerSurModele(const mc::TypeSequenceGrille& ASequenceGrille,
                                                                    Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeSequenceGrille>(ASequenceGrille));
  return {};
}

TServiceSequenceGrille::TRes TServiceSequenceGrille::Creer(const core::String& ANom, bool AAffEcran,
                                                           bool AAffImpression, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeSequenceGrille& g) {
    g.Nom = ANom;
    g.AffichageSequence[TypeDestinationLibelle::PourEcran] = AAffEcran;
    g.AffichageSequence[TypeDestinationLibelle::PourImpression] = AAffImpression;
  });
  return {};
}

TServiceSequenceGrille::TRes TServiceSequenceGrille::Supprimer(Cardinal ANumeroSequenceGrille) {
  auto& table = Table(FBaseXiQDR);
  table.VerifierReference(ANumeroSequenceGrille, false);
  table.DetruireCS(ANumeroSequenceGrille);
  return {};
}

TServiceSequenceGrille::TRes TServiceSequenceGrille::SupprimerTableau(
    const core::TCardinalDynArray& ATableauSequenceGrille, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauSequenceGrille, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared
