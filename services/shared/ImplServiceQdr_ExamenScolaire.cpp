#include "services/shared/ImplServiceQdr_ExamenScolaire.h"

#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "model/shared/TableQdr_ExamenScolaire.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeExamenScolaire;

namespace {
model::shared::TXiExamenScolaire& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiExamenScolaire(); }
}  // namespace

TServiceExamenScolaire::TRes TServiceExamenScolaire::Creer(mc::TypeOrigineCreationExamenScolaire AOrigineCreation,
                                                           const core::String& AAbreviation,
                                                           const core::String& ALibelleCourt,
                                                           const core::String& ALibelleLong,
                                                           const core::String& ALibelleOption, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeExamenScolaire& x) {
    x.OrigineCreation = Enumere<core::Byte>(AOrigineCreation);
    x.Abreviation = AAbreviation;
    x.LibelleCourt = ALibelleCourt;
    x.LibelleLong = ALibelleLong;
    x.LibelleOption = ALibelleOption;
  });
  return {};
}

TServiceExamenScolaire::TRes TServiceExamenScolaire::ModifierOrigineCreation(
    Cardinal ANumeroExamenScolaire, mc::TypeOrigineCreationExamenScolaire AOrigineCreation) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroExamenScolaire, [&](TypeExamenScolaire& x) {
    x.OrigineCreation = Enumere<core::Byte>(AOrigineCreation);
  });
  return {};
}

TServiceExamenScolaire::TRes TServiceExamenScolaire::Supprimer(Cardinal ANumeroExamenScolaire) {
  const Cardinal x = ANumeroExamenScolaire;
  SupprimerArticle(*this, Table(FBaseXiQDR), x, [&] {
    auto* b = BaseVlqDe(FBaseXiQDR);
    if (!b) return;
    const auto& l = *FListeProxies;
    auto& classes = *b->XiClasse();
    CascadeParArticle<mc::IServiceClasse>(l, classes.NumerosArticlesDExamenScolaireNumero(x),
                                          [&](mc::IServiceClasse& s, Cardinal c) {
                                            model::assessment::TypeClasse classe = classes.Get(c);
                                            classe.NumeroExamenScolaire = 0;
                                            LeverSiErreur(s.Modifier(c, ContratDe<mc::TypeClasse>(classe), false));
                                          });
    CascadeParArticle<mc::IServiceEleve>(l, b->XiEleve()->NumerosArticlesDExamenScolaireNumero(x),
                                         [](mc::IServiceEleve& s, Cardinal e) {
                                           LeverSiErreur(s.ModifierExamenScolaire(e, 0));
                                         });
    CascadeParArticle<mc::IServiceRelationExamenScolaireMetaMatiere>(
        l, b->XiRelationExamenScolaireMetaMatiere()->NumerosArticlesDExamenScolaireNumero(x), kSupprimer);
  });
  return {};
}

TServiceExamenScolaire::TRes TServiceExamenScolaire::SupprimerTableau(
    const core::TCardinalDynArray& ATableauExamenScolaires, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauExamenScolaires, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared
