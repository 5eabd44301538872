#include "business/assessment/ContextePeriodeNotation.h"

#include "platform/ContexteProcessus.h"

namespace business::assessment {

namespace {

struct TEtatEtSauvegarde {
  TEtatPeriodeNotation Courant;
  TEtatPeriodeNotation Sauvegarde;
  Cardinal Trimestre = 0;
  Cardinal Semestre = 0;
};

TEtatEtSauvegarde& Etat() {
  static platform::EtatProcessus<TEtatEtSauvegarde> e("business.assessment.ContextePeriodeNotation");
  return *e;
}

}  // namespace

TEtatPeriodeNotation& TContextePeriodeNotation::Courant() { return Etat().Courant; }
void TContextePeriodeNotation::Sauver() { Etat().Sauvegarde = Etat().Courant; }
void TContextePeriodeNotation::Restaurer() { Etat().Courant = Etat().Sauvegarde; }
Cardinal& TContextePeriodeNotation::TrimestreCourant() { return Etat().Trimestre; }
Cardinal& TContextePeriodeNotation::SemestreCourant() { return Etat().Semestre; }
void TContextePeriodeNotation::Reinitialiser() { Etat() = TEtatEtSauvegarde{}; }

}  // namespace business::assessment
