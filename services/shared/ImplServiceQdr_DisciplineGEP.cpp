#include "services/shared/ImplServiceQdr_DisciplineGEP.h"

#include "model/shared/TableQdr_DisciplineGEP.h"

namespace services::shared {

void TServiceDisciplineGEP::CreerSurModele(const mc::TypeDisciplineGEP& ADisciplineGEP, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), LigneQdrDe<ms::TypeDisciplineGEP>(ADisciplineGEP));
}

void TServiceDisciplineGEP::Creer(const String& ANom, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(), [&](ms::TypeDisciplineGEP& d) { d.Nom = ANom; });
}

void TServiceDisciplineGEP::ModifierLibelle(Cardinal ANumeroDisciplineGEP, const String& ALibelle) {
  ModifierArticle(Table(), ANumeroDisciplineGEP, [&](ms::TypeDisciplineGEP& d) { d.Libelle = ALibelle; });
}

}  // namespace services::shared
