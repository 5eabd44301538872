#include "services/product/ImplServiceVlq_Mention.h"

#include "model/assessment/TableVlq_Mention.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationEleve.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace ma = model::assessment;

namespace {
ma::TXiMention& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiMention(); }
}  // namespace

TServiceMention::TResultat TServiceMention::CreerSurModele(const mc::TypeMention& AMention, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<ma::TypeMention>(AMention));
  return {};
}

TServiceMention::TResultat TServiceMention::Creer(const core::String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](ma::TypeMention& m) { m.Libelle = ALibelle; });
  return {};
}

TServiceMention::TResultat TServiceMention::ModifierLibelle(Cardinal ANumeroMention, const core::String& ALibelle) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroMention, [&](ma::TypeMention& m) { m.Libelle = ALibelle; });
  return {};
}

TServiceMention::TResultat TServiceMention::Supprimer(Cardinal ANumeroMention) {
  auto& relations = *BaseVlq(FBaseXiVlq).XiRelationPeriodeNotationEleve();
  shared::SupprimerArticle(*this, Table(FBaseXiVlq), ANumeroMention, [&] {
    shared::Cascade<mc::IServiceRelationPeriodeNotationEleve>(
        *FListeProxies, relations.NumerosArticlesDeMentionNumero(ANumeroMention),
        [](mc::IServiceRelationPeriodeNotationEleve& s, const core::TCardinalDynArray& t) {
          core::IgnorerResultat(s.SupprimerTableau(t, shared::kAnnulerSiErreur), u"the cascade's outcome is not examined");
        });
  });
  return {};
}

TServiceMention::TResultat TServiceMention::SupprimerTableau(const core::TCardinalDynArray& ATableauMentions,
                                                             TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableauMentions, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
