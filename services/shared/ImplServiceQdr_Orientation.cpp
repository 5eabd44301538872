#include "services/shared/ImplServiceQdr_Orientation.h"

#include "model/schoollife/TableVlq_RelationOrientationEtablissement.h"
#include "model/shared/TableQdr_Orientation.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeOrientation;

namespace {

model::shared::TXiOrientation& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiOrientation(); }

// The establishment links of the destination, in article-number order (the
// link table has no index by destination yet).
TCardinalDynArray LiensEtablissementDOrientation(model::schoollife::TXiRelationOrientationEtablissement& ALiens,
                                                 Cardinal ANumeroOrientation) {
  TCardinalDynArray r;
  for (const Cardinal n : ALiens)
    if (ALiens.Lire(n)->NumeroOrientation == ANumeroOrientation) r.push_back(n);
  return r;
}

}  // namespace

TServiceOrientation::TRes TServiceOrientation::CreerSurModele(const mc::TypeOrientation& AOrientation,
                                                              Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneDe<TypeOrientation>(AOrientation));
  return {};
}

TServiceOrientation::TRes TServiceOrientation::Creer(const core::String& ALibelle, mc::TypeCycle ACycle,
                                                     Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeOrientation& o) {
    o.Libelle = ALibelle;
    o.Cycle = Enumere<model::shared::TypeCycle>(ACycle);
  });
  return {};
}

TServiceOrientation::TRes TServiceOrientation::Modifier(Cardinal ANumeroOrientation,
                                                        const mc::TypeOrientation& AOrientation) {
  ModifierEnregistrement(Table(FBaseXiQDR), ANumeroOrientation, LigneDe<TypeOrientation>(AOrientation));
  return {};
}

// No default-row check: the flag is accepted and not used.
TServiceOrientation::TRes TServiceOrientation::Supprimer(Cardinal ANumeroOrientation, bool /*AForcerSiParDefaut*/) {
  const Cardinal o = ANumeroOrientation;
  auto& table = Table(FBaseXiQDR);
  table.VerifierReference(o, false);
  EnTransaction(*this, [&] {
    if (auto* b = BaseVlqDe(FBaseXiQDR)) {
      // The level links, the specialties and the students' wishes carry no
      // destination field yet: none of their rows can name this one.
      Cascade<mc::IServiceRelationOrientationEtablissement>(
          *FListeProxies, LiensEtablissementDOrientation(*b->XiRelationOrientationEtablissement(), o),
          kSupprimerTableau);
    }
    table.DetruireCS(o);
  });
  return {};
}

}  // namespace services::shared
