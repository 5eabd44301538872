#pragma once
// What the services of the per-person records (logins, contact rows)
// share: such a record belongs to one person, so a person's row may switch
// to another record only when no row uses it yet, and the record it leaves
// then goes, through the service itself so that its cascades run.
#include <utility>

#include "objectdb/OrdresReseau.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

// Nothing when AAncien equals ANouveau; a used ANouveau raises
// TResultatBaseModificationImpossible and changes nothing; otherwise
// ASupprimerAncien runs when AAncien exists (and AAvecSuppression).
template <class F>
void FaireSurChangementSansPartage(objectdb::TXiClientServeur_& ATable, Cardinal AAncien, Cardinal ANouveau,
                                   bool AAvecSuppression, F&& ASupprimerAncien) {
  if (AAncien == ANouveau) return;
  if (ATable.Existe(ANouveau) && ATable.NombreReferencantsPourArticle(ANouveau) != 0)
    LeverResultat<objectdb::TResultatBaseModificationImpossible>();
  if (AAvecSuppression && ATable.Existe(AAncien)) std::forward<F>(ASupprimerAncien)();
}

// The first of ANumeros, if any, gets AAppel through the service I: a
// record belongs to one person, so only one row can refer to it.
template <class I, class F>
void PourPremierePersonne(const objectdb::TListeProxiesServicesInvocables& AListe, const core::TCardinalDynArray& ANumeros,
                          F&& AAppel) {
  if (ANumeros.empty()) return;
  std::forward<F>(AAppel)(*mc::Acceder<I>(AListe), ANumeros.front());
}

}  // namespace services::shared
