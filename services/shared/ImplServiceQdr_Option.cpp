#include "services/shared/ImplServiceQdr_Option.h"

#include <utility>

#include "model/assessment/TableVlq_RelationEtablissementLV1.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/shared/TableQdr_LV1.h"
#include "model/shared/TableQdr_Option.h"
#include "services/shared/CascadesQdr.h"
#include "services/shared/FormesOperations.h"

namespace services::shared {

using model::shared::TypeLV1;
using model::shared::TypeOption;

namespace {
model::shared::TXiOption& Options(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiOption(); }
model::shared::TXiLV1& Langues(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiLV1(); }

// A missing row (0 included) raises the missing-row exception; then
// ACascades and the deletion run in one transaction.
template <class F>
void SupprimerExistant(const TServicesBaseTransactionnel& AService, objectdb::TXiClientServeur_& ATable,
                       Cardinal ANumero, F&& ACascades) {
  ATable.VerifierReference(ANumero, false);
  EnTransaction(AService, [&] {
    std::forward<F>(ACascades)();
    ATable.DetruireCS(ANumero);
  });
}
}  // namespace

TRef<core::IResultat> TServiceOption::CreerSurModele(const mc::TypeOption& AOption, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Options(FBaseXiQDR), LigneDe<TypeOption>(AOption));
  return {};
}

TRef<core::IResultat> TServiceOption::Creer(const String& AOpt1, const String& AOpt2, const String& AOpt3,
                                            Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Options(FBaseXiQDR), [&](TypeOption& o) {
    o.Option1 = AOpt1;
    o.Option2 = AOpt2;
    o.Option3 = AOpt3;
  });
  return {};
}

TRef<core::IResultat> TServiceOption::Modifier(Cardinal ANumeroOption, const mc::TypeOption& AOption) {
  ModifierEnregistrement(Options(FBaseXiQDR), ANumeroOption, LigneDe<TypeOption>(AOption));
  return {};
}

TRef<core::IResultat> TServiceOption::Supprimer(Cardinal ANumeroOption) {
  const Cardinal o = ANumeroOption;
  SupprimerExistant(*this, Options(FBaseXiQDR), o, [&] {
    if (auto* b = BaseVlqDe(FBaseXiQDR)) {
      const auto& l = *FListeProxies;
      ExecuterEtapeEnAttente(TypeEtapeEnAttente::SupprimerRelationsSpecialiteDOption, *b, l, o);
      auto& voeux = *b->XiOrientationEleve();
      CascadeParArticle<mc::IServiceOrientationEleve>(l, voeux.NumerosArticlesDOptionNumero(o), [&](auto& s, Cardinal n) {
        model::schoollife::TypeOrientationEleve voeu = voeux.Get(n);
        voeu.NumeroOption = 0;
        LeverSiErreur(s.Modifier(n, ContratDe<mc::TypeOrientationEleve>(voeu)));
      });
    }
  });
  return {};
}

TRef<core::IResultat> TServiceOption::SupprimerTableau(const core::TCardinalDynArray& ATableauOptions,
                                                       objectdb::TypeOptionOperationTableau AOption) {
  return shared::SupprimerTableau(Options(FBaseXiQDR), ATableauOptions, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

TRef<core::IResultat> TServiceLV1::CreerSurModele(const mc::TypeLV1& ALV1, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Langues(FBaseXiQDR), LigneDe<TypeLV1>(ALV1));
  return {};
}

TRef<core::IResultat> TServiceLV1::Creer(const String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Langues(FBaseXiQDR), [&](TypeLV1& l) { l.Libelle = ALibelle; });
  return {};
}

TRef<core::IResultat> TServiceLV1::Modifier(Cardinal ANumeroLV1, const mc::TypeLV1& ALV1) {
  ModifierEnregistrement(Langues(FBaseXiQDR), ANumeroLV1, LigneDe<TypeLV1>(ALV1));
  return {};
}

TRef<core::IResultat> TServiceLV1::Supprimer(Cardinal ANumeroLV1) {
  const Cardinal n = ANumeroLV1;
  SupprimerExistant(*this, Langues(FBaseXiQDR), n, [&] {
    if (auto* b = BaseVlqDe(FBaseXiQDR))
      Cascade<mc::IServiceRelationEtablissementLV1>(
          *FListeProxies, b->XiRelationEtablissementLV1()->NumerosArticlesDeLV1Numero(n), kSupprimerTableau);
  });
  return {};
}

}  // namespace services::shared
