#include "services/product/EtapesOrientations.h"

#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_RelationOrientationNiveau.h"
#include "model/schoollife/TableVlq_RelationSpecialiteOption.h"
#include "services/shared/CascadesQdr.h"

namespace services::product {

namespace {

namespace mc = model::contracts;
using core::Cardinal;
using shared::TypeEtapeEnAttente;

// In one call, the whole refused on the first error.
void SupprimerRelationsOrientationDeNiveau(model::queries::TBaseXiVlq& B,
                                           const objectdb::TListeProxiesServicesInvocables& L, Cardinal ANiveau,
                                           Cardinal, Cardinal) {
  shared::Cascade<mc::IServiceRelationOrientationNiveau>(
      L, B.XiRelationOrientationNiveau()->NumerosArticlesDeNiveauNumero(ANiveau), shared::kSupprimerTableau);
}

// One by one, the first error raised.
void SupprimerRelationsSpecialiteDOption(model::queries::TBaseXiVlq& B,
                                         const objectdb::TListeProxiesServicesInvocables& L, Cardinal AOption,
                                         Cardinal, Cardinal) {
  shared::CascadeParArticle<mc::IServiceRelationSpecialiteOption>(
      L, B.XiRelationSpecialiteOption()->NumerosArticlesDOptionNumero(AOption), shared::kSupprimer);
}

}  // namespace

void InstallerEtapesOrientationsVlq() {
  shared::InstallerEtapeEnAttente(TypeEtapeEnAttente::SupprimerRelationsOrientationDeNiveau,
                                  &SupprimerRelationsOrientationDeNiveau);
  shared::InstallerEtapeEnAttente(TypeEtapeEnAttente::SupprimerRelationsSpecialiteDOption,
                                  &SupprimerRelationsSpecialiteDOption);
}

}  // namespace services::product
