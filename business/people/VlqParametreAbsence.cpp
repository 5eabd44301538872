#include "business/people/VlqParametreAbsence.h"

#include "business/assessment/VlqHeures.h"
#include "business/people/VlqPeriodeNotation.h"
#include "platform/ContexteProcessus.h"

namespace business::people {

namespace {

struct TEtatParametreAbsence {
  TypeDomaine Domaine;
  TypeDatePeriode Periode;
};

TEtatParametreAbsence& Etat() {
  static platform::EtatProcessus<TEtatParametreAbsence> e("business.people.ParametreAbsence");
  return *e;
}

}  // namespace

TypeDomaine& TContexteParametreAbsence::DomaineSemaineAbsences() { return Etat().Domaine; }

TypeDatePeriode& TContexteParametreAbsence::PeriodeAbsences() { return Etat().Periode; }

void TContexteParametreAbsence::Reinitialiser() { Etat() = TEtatParametreAbsence{}; }

void DomaineSemaineCouranteAbsences() {
  business::assessment::DomaineSemaineCourante(BaseXiVlqCourante("DomaineSemaineCouranteAbsences").ParametresAnnee(),
                                               Etat().Domaine);
}

TypeDatePeriode& PeriodeExtractionAbsences(Cardinal ARangBase) {
  TypeDatePeriode& p = Etat().Periode;
  const TBaseXiVlq& b = BaseXiVlqDeRang(ARangBase, "PeriodeExtractionAbsences");
  const TDateTime premiere = PremiereDateAnnee(b), derniere = DerniereDateAnnee(b);
  auto dansLAnnee = [&](TDateTime ADate) { return premiere <= ADate && ADate <= derniere; };
  if (dansLAnnee(p.Debut) && dansLAnnee(p.Fin)) return p;
  // The current week is read over the current base: make that rank current.
  const Cardinal rang = model::queries::TContexteBaseCourante::RangBaseCourante();
  if (rang == ARangBase) {
    DatesSemaineCourante(p.Debut, p.Fin);
    return p;
  }
  EmpilerRangBaseCourante();
  AffecterRangBaseCourante(ARangBase);
  try {
    DatesSemaineCourante(p.Debut, p.Fin);
  } catch (...) {
    DepilerRangBaseCourante();
    throw;
  }
  DepilerRangBaseCourante();
  return p;
}

}  // namespace business::people
