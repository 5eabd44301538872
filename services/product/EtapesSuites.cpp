#include "services/product/EtapesSuites.h"

#include "business/people/VlqAbsenceEleve.h"
#include "business/people/VlqRelationClasseEleve.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/product/ImplServiceVlq_ParametresAbsence.h"

namespace services::product {

namespace {

void FermerAbsencesOuvertes(TServiceParametresAbsence& AService) {
  TBaseCouranteDuService courante(AService.BaseXiVlq());
  business::people::FermerToutesLesAbsencesOuvertes();
}

// Run inside the class change, on its base.
void SuivrePiliers(const business::people::TypeSuiteAffectation& ASuite) {
  business::people::MettreAJourRelationsPilierDeLEleve(ASuite.NumeroEleve, ASuite.DerniereClasseApres,
                                                       ASuite.DerniereClasseAvant);
}

}  // namespace

void InstallerEtapesSuitesVlq() {
  CrochetsParametresAbsence().FermerAbsencesOuvertes = &FermerAbsencesOuvertes;
  business::people::InstallerSuitePiliersAffectation(&SuivrePiliers);
}

}  // namespace services::product
