#include "services/product/EtapesMetaMatieres.h"

#include "business/assessment/VlqRelationNiveauMetaMatiere.h"
#include "business/assessment/VlqRelationProfMetaMatiere.h"
#include "model/assessment/TableVlq_RelationProfMetaMatiere.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "services/product/ImplServiceVlq_Classe.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/product/ImplServiceVlq_Service.h"
#include "services/shared/CascadesQdr.h"

namespace services::product {

namespace {

namespace as = business::assessment;
namespace mc = model::contracts;
using core::Cardinal;
using shared::TypeEtapeEnAttente;

// The service row is still there: the rows go when no other service needs them.
void NettoyerRelationProfMetaMatiere(TServiceService& AService, const model::assessment::TypeService& ARow) {
  TBaseCouranteDuService courante(AService.BaseXiVlq());
  if (as::EstLeSeulServiceDuProfesseurPourLaMetaMatiere(ARow))
    as::SupprimerRelationProfMetaMatiereDuService(as::BaseVlq().Services->IdentEnNumero(ARow.Ident));
}

void NettoyerRelationNiveauMetaMatiere(TServiceService& AService, const model::assessment::TypeService& ARow) {
  TBaseCouranteDuService courante(AService.BaseXiVlq());
  const Cardinal n = as::BaseVlq().Services->IdentEnNumero(ARow.Ident);
  if (as::EstLeSeulServiceDeLaMetaMatiereAuNiveau(n)) as::SupprimerRelationNiveauMetaMatiereDuService(n);
}

void ActualiserRelationsNiveauMetaMatiereDeClasse(TServiceClasse& AService, Cardinal AClasse, Cardinal AAncien,
                                                  Cardinal ANouveau) {
  TBaseCouranteDuService courante(AService.BaseXiVlq());
  as::MettreAJourMetaMatieresPourChangementDeNiveau(AClasse, AAncien, ANouveau);
}

void SuivreRelationsProfesseurMetaMatiere(model::queries::TBaseXiVlq& ABase, const objectdb::TListeProxiesServicesInvocables&,
                                          Cardinal AMatiere, Cardinal AAncienne, Cardinal ANouvelle) {
  TBaseCouranteDuService courante(&ABase);
  as::RecalculerRelationsProfMetaMatiereDeLaMatiere(AMatiere, AAncienne, ANouvelle);
}

// The deletion around it rolls back on the first failure.
template <core::TCardinalDynArray (model::assessment::TXiRelationProfMetaMatiere_Base::*Lignes)(Cardinal)>
void SupprimerRelationsProfesseur(model::queries::TBaseXiVlq& ABase, const objectdb::TListeProxiesServicesInvocables& AListe,
                                  Cardinal ANumero, Cardinal, Cardinal) {
  shared::CascadeParArticle<mc::IServiceRelationProfMetaMatiere>(
      AListe, (ABase.XiRelationProfMetaMatiere()->*Lignes)(ANumero), shared::kSupprimer);
}

}  // namespace

void InstallerEtapesMetaMatieresVlq() {
  CrochetsService().NettoyerRelationProfMetaMatiere = &NettoyerRelationProfMetaMatiere;
  CrochetsService().NettoyerRelationNiveauMetaMatiere = &NettoyerRelationNiveauMetaMatiere;
  CrochetsClasse().ActualiserRelationsNiveauMetaMatiereDeClasse = &ActualiserRelationsNiveauMetaMatiereDeClasse;
  shared::InstallerEtapeEnAttente(TypeEtapeEnAttente::SuivreRelationsProfesseurMetaMatiere,
                                  &SuivreRelationsProfesseurMetaMatiere);
  shared::InstallerEtapeEnAttente(
      TypeEtapeEnAttente::SupprimerRelationsProfesseurDeMetaMatiere,
      &SupprimerRelationsProfesseur<&model::assessment::TXiRelationProfMetaMatiere_Base::NumerosArticlesDeMetaMatiereNumero>);
  shared::InstallerEtapeEnAttente(
      TypeEtapeEnAttente::SupprimerRelationsProfesseurDeNiveau,
      &SupprimerRelationsProfesseur<&model::assessment::TXiRelationProfMetaMatiere_Base::NumerosArticlesDeNiveauNumero>);
}

}  // namespace services::product
