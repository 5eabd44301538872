#include "services/shared/ImplServiceQdr_SalleGEP.h"

#include "model/shared/TableQdr_SalleGEP.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeSalleGEP;

namespace {

model::shared::TXiSalleGEP& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiSalleGEP(); }

}  // namespace

void TServiceSalleGEP::CreerSurModele(const mc::TypeSalleGEP& ASalleGEP, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeSalleGEP>(ASalleGEP));
}

void TServiceSalleGEP::Creer(const core::String& ANom, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeSalleGEP& s) { s.Nom = ANom; });
}

void TServiceSalleGEP::ModifierNom(Cardinal ANumeroSalleGEP, const core::String& ANom) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroSalleGEP, [&](TypeSalleGEP& s) { s.Nom = ANom; });
}

void TServiceSalleGEP::ModifierTraite(Cardinal ANumeroSalleGEP, bool ATraite) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroSalleGEP, [&](TypeSalleGEP& s) { s.Traite = ATraite; });
}

void TServiceSalleGEP::Supprimer(Cardinal ANumeroSalleGEP) {
  auto& table = Table(FBaseXiQDR);
  EnTransaction(*this, [&] {
    table.VerifierReference(ANumeroSalleGEP, false);
    table.DetruireCS(ANumeroSalleGEP);
  });
}

}  // namespace services::shared
