#include "services/shared/ImplServiceQdr_Sequence.h"

#include "model/shared/TableQdr_Sequence.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeSequence;

namespace {

model::shared::TXiSequence& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiSequence(); }

}  // namespace

TServiceSequence::TRes TServiceSequence::CreerSurModele(const mc::TypeSequence& ASequence, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeSequence>(ASequence));
  return {};
}

TServiceSequence::TRes TServiceSequence::Creer(const core::String& ACode, Cardinal APlaceDebut, Cardinal ADuree,
                                               Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeSequence& s) {
    s.CodeSequence = ACode;
    s.PlaceDebut = APlaceDebut;
    s.DureeSequence = ADuree;
  });
  return {};
}

TServiceSequence::TRes TServiceSequence::Modifier(Cardinal ANumeroSequence, const mc::TypeSequence& ASequence) {
  ModifierEnregistrement(Table(FBaseXiQDR), ANumeroSequence, LigneQdrDe<TypeSequence>(ASequence));
  return {};
}

TServiceSequence::TRes TServiceSequence::Supprimer(Cardinal ANumeroSequence) {
  auto& table = Table(FBaseXiQDR);
  table.VerifierReference(ANumeroSequence, false);
  table.DetruireCS(ANumeroSequence);
  return {};
}

}  // namespace services::shared
