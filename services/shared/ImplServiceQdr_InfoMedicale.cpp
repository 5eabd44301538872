#include "services/shared/ImplServiceQdr_InfoMedicale.h"

#include "model/shared/TableQdr_InfoMedicale.h"
#include "model/shared/TableQdr_RelationDossierInfoMedical.h"
#include "model/shared/Type_GenreInfoMedicale.h"
#include "model/shared/Type_OrigineCreationInfoMedicale.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeInfoMedicale;
using TService = TServiceInfoMedicale;

namespace {

model::shared::TXiInfoMedicale& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiInfoMedicale(); }

}  // namespace

TService::TRes TService::CreerSurModele(const mc::TypeInfoMedicale& AInfoMedicale, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeInfoMedicale>(AInfoMedicale));
  return {};
}

TService::TRes TService::Creer(mc::TypeGenreInfoMedicale ATypeInfo, const core::String& ALibelle, bool AAlimentaire,
                               Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeInfoMedicale& i) {
    i.TypeInfo = Enumere<model::shared::TypeGenreInfoMedicale>(ATypeInfo);
    i.Libelle = ALibelle;
    i.Alimentaire = AAlimentaire;
  });
  return {};
}

TService::TRes TService::ModifierLibelle(Cardinal ANumeroInfoMedicale, const core::String& ALibelle) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroInfoMedicale, [&](TypeInfoMedicale& i) { i.Libelle = ALibelle; });
  return {};
}

TService::TRes TService::ModifierOrigineCreation(Cardinal ANumeroInfoMedicale,
                                                 mc::TypeOrigineCreationInfoMedicale AOrigineCreation) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroInfoMedicale, [&](TypeInfoMedicale& i) {
    i.OrigineCreation = Enumere<model::shared::TypeOrigineCreationInfoMedicale>(AOrigineCreation);
  });
  return {};
}

TService::TRes TService::ModifierAlimentaire(Cardinal ANumeroInfoMedicale, bool AAlimentaire) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroInfoMedicale,
                            [&](TypeInfoMedicale& i) { i.Alimentaire = AAlimentaire; });
  return {};
}

TService::TRes TService::Supprimer(Cardinal ANumeroInfoMedicale) {
  SupprimerArticle(*this, Table(FBaseXiQDR), ANumeroInfoMedicale, [&] {
    Cascade<mc::IServiceRelationDossierInfoMedical>(
        *FListeProxies,
        BaseQdr(FBaseXiQDR).XiRelationDossierInfoMedical()->NumerosArticlesDInfoMedicaleNumero(ANumeroInfoMedicale),
        kSupprimerTableau);
  });
  return {};
}

TService::TRes TService::SupprimerTableau(const TNumeros& ATableauInfosMedicales, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauInfosMedicales, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared
