#include "model/shared/TableQdr_PeriodeCalendrier.h"

namespace model::shared {

using O = TypeOrigineCreationPeriodeCalendrier;

TypeDomaine UnionDomaines(const TypeDomaine& A, const TypeDomaine& B) {
  return TypeDomaine::DepuisImage((A.Image() | B.Image()) & TypeDomaine::kMasque);
}
TypeDomaine IntersectionDomaines(const TypeDomaine& A, const TypeDomaine& B) {
  return TypeDomaine::DepuisImage(A.Image() & B.Image() & TypeDomaine::kMasque);
}
TypeDomaine DifferenceDomaines(const TypeDomaine& A, const TypeDomaine& B) {
  return TypeDomaine::DepuisImage(A.Image() & ~B.Image() & TypeDomaine::kMasque);
}

TypeModeIndexation TXiPeriodeCalendrier::FiltreOrigineCreationSaufUtilisateur(
    const TypePeriodeCalendrier& AArticle) const {
  switch (AArticle.OrigineCreation) {
    case O::OCPC_Pre_AnneeComplete:
      return TypeModeIndexation::modeUnique;
    case O::OCPC_Expl_Trimestriel:
    case O::OCPC_Expl_Semestriel:
    case O::OCPC_Expl_Hebdo:
      return TypeModeIndexation::modeNonUnique;
    default:
      return TypeModeIndexation::modeNonIndexe;
  }
}

void TXiPeriodeCalendrier::InitialiserArticle(TypePeriodeCalendrier& APeriode) {
  ViderArticle(APeriode);
  APeriode.OrigineCreation = O::OCPC_Utilisateur;
  APeriode.Couleur = 26316;
  APeriode.EstCloturee = false;
}

bool TXiPeriodeCalendrier::EstConcerneeParLeDomaine(Cardinal ANumeroPeriodeCalendrier,
                                                    const TypeDomaine& ADomaine) const {
  const TypePeriodeCalendrier* p = Lire(ANumeroPeriodeCalendrier);
  return p && TypeDomaine::SeRencontrent(p->DomainePeriode, ADomaine);
}

bool TXiPeriodeCalendrier::EstconcerneeParLaSemaine(Cardinal ANumeroPeriodeCalendrier, Cardinal ASemaine) const {
  const TypePeriodeCalendrier* p = Lire(ANumeroPeriodeCalendrier);
  return p && ASemaine >= 1 && ASemaine <= 52 && p->DomainePeriode.Contient(static_cast<Integer>(ASemaine));
}

bool TXiPeriodeCalendrier::APourPremiereSemaine(Cardinal ANumeroPeriodeCalendrier, Cardinal ASemaine) const {
  const TypePeriodeCalendrier* p = Lire(ANumeroPeriodeCalendrier);
  return p && static_cast<Integer>(ASemaine) == p->DomainePeriode.PremiereSemaine();
}

bool TXiPeriodeCalendrier::EstInclueDansLedomaine(Cardinal ANumeroPeriodeCalendrier,
                                                  const TypeDomaine& ADomaine) const {
  const TypePeriodeCalendrier* p = Lire(ANumeroPeriodeCalendrier);
  if (!p || IntersectionDomaines(p->DomainePeriode, ADomaine).EstVide()) return false;
  return DifferenceDomaines(p->DomainePeriode, ADomaine).EstVide();
}

void TXiPeriodeCalendrier::CumulDomaines(const TCardinalDynArray& ANumeros, TypeDomaine& ADomaine) const {
  ADomaine = TypeDomaine::Vide();
  for (Cardinal n : ANumeros) ADomaine = UnionDomaines(ADomaine, Get(n).DomainePeriode);
}

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypePeriodeCalendrier);
