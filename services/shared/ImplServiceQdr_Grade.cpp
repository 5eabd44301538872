#include "services/shared/ImplServiceQdr_Grade.h"

#include "model/shared/TableQdr_Grade.h"
#include "model/shared/TableQdr_Professeur.h"
#include "services/shared/ReferencesQdr.h"

namespace services::shared {

using model::shared::TypeGrade;

namespace {

model::shared::TXiGrade& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiGrade(); }

}  // namespace

void TServiceGrade::CreerSurModele(const mc::TypeGrade& AGrade, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneDe<TypeGrade>(AGrade));
}

void TServiceGrade::Creer(const core::String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeGrade& x) {
    x.Libelle = ALibelle;
  });
}

void TServiceGrade::ModifierLibelle(Cardinal ANumeroGrade, const core::String& ALibelle) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroGrade, [&](TypeGrade& x) { x.Libelle = ALibelle; });
}

void TServiceGrade::Supprimer(Cardinal ANumeroGrade) {
  const Cardinal n = ANumeroGrade;
  auto& table = Table(FBaseXiQDR);
  SupprimerArticle(*this, table, n, [&] {
    DetacherTableau<mc::IServiceProfesseur>(*FListeProxies,
                                            BaseQdr(FBaseXiQDR).XiProfesseur()->NumerosArticlesDeGradeNumero(n),
                                            &mc::IServiceProfesseur::ModifierGradeTableau);
  });
}

}  // namespace services::shared
