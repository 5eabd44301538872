#include "business/assessment/VlqProfesseurCourant.h"

#include "business/assessment/BaseVlqCourante.h"
#include "model/shared/TableQdr_Personnel.h"
#include "platform/ContexteProcessus.h"

namespace business::assessment {

TContexteProfesseurCourant& ContexteProfesseurCourant() {
  static platform::EtatProcessus<TContexteProfesseurCourant> c("business.assessment.ProfesseurCourant");
  return *c;
}

namespace {
TContexteProfesseurCourant& C() { return ContexteProfesseurCourant(); }
}  // namespace

Cardinal GetNumeroProfesseurCourant() { return C().NumeroProfesseur; }
void SetNumeroProfesseurCourant(Cardinal ANumero) { C().NumeroProfesseur = ANumero; }
void ChangerProfesseurCourant(Cardinal ANumero) {
  TContexteProfesseurCourant& c = C();
  c.NumeroProfesseur = ANumero;
  c.GrapheSansProfesseur = ANumero == 0;
  c.IndicateurServicesProfesseurCourant = false;
  c.IndicateurClassesProfesseurCourant = false;
}
bool GetIndicateurServicesProfesseurCourant() { return C().IndicateurServicesProfesseurCourant; }
bool GetIndicateurClassesProfesseurCourant() { return C().IndicateurClassesProfesseurCourant; }
bool GetGrapheSansProfesseur() { return C().GrapheSansProfesseur; }

void SetIdentPersonnelCourant(Cardinal AIdent) { C().IdentPersonnel = AIdent; }
Cardinal GetIdentPersonnelCourant() { return C().IdentPersonnel; }
Cardinal NumeroPersonnelCourant() {
  model::shared::TXiPersonnel* personnels = BaseVlq().Personnels;
  if (!personnels || C().IdentPersonnel == 0) return 0;
  return personnels->IdentEnNumero(C().IdentPersonnel);
}

bool IlYAUnProfesseurCourant() { return C().NumeroProfesseur != 0; }
bool NumeroProfesseurCourantEgalAUn() { return C().NumeroProfesseur == 1; }
bool NumeroProfesseurCourantSuperieurAUn() { return C().NumeroProfesseur > 1; }
bool UtilisateurEtablissementSansPersonnel() { return C().NumeroProfesseur <= 1 && C().IdentPersonnel == 0; }
bool IlYAUnPersonnelCourant() { return NumeroPersonnelCourant() != 0; }
bool UtilisateurEtablissement() { return !IlYAUnProfesseurCourant() && !IlYAUnPersonnelCourant(); }

}  // namespace business::assessment
