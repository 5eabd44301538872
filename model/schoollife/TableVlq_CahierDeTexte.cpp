#include "model/schoollife/TableVlq_CahierDeTexte.h"

namespace model::schoollife {

TDateTime TXiCahierDeTexte::DateDernierVisaDuCours(Cardinal ANumeroCours) {
  TDateTime r = 0;
  for (Cardinal n : NumerosArticlesDeCoursNumero(ANumeroCours))
    if (DateVisa(n) > r) r = DateVisa(n);
  return r;
}

bool TXiCahierDeTexte::ExisteCahierDeTexteSaisiePourLeGroupe(Cardinal ANumeroGroupe) {
  if (!FTableCours) return false;
  for (Cardinal cours : FTableCours->NumerosArticlesDeGroupeNumero(ANumeroGroupe))
    if (NumeroArticleDe(FIndexParCoursEtDomaine, &TypeCahierDeTexte::NumeroCours, cours) != 0) return true;
  return false;
}

}  // namespace model::schoollife

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypeCahierDeTexte);
