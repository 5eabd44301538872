#include "services/product/ImplServiceVlq_MotifAbsenceRessource.h"

#include "model/schoollife/TableVlq_AbsenceRessource.h"
#include "model/schoollife/TableVlq_MotifAbsenceRessource.h"
#include "services/product/LignesContrats.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace sl = model::schoollife;

namespace {
sl::TXiMotifAbsenceRessource& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiMotifAbsenceRessource(); }
}  // namespace

TServiceMotifAbsenceRessource::TResultat TServiceMotifAbsenceRessource::Creer(const core::String& ALibelle,
                                                                              core::Integer ACouleurMotif,
                                                                              mc::TypeStatutMotif AStatutMotif,
                                                                              Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](sl::TypeMotifAbsenceRessource& m) {
    m.Libelle = ALibelle;
    m.CouleurMotif = ACouleurMotif;
    m.StatutMotif = shared::Enumere<model::shared::TypeStatutMotif>(AStatutMotif);
  });
  return {};
}

TServiceMotifAbsenceRessource::TResultat TServiceMotifAbsenceRessource::Modifier(
    Cardinal ANumeroMotifAbsenceRessource, const mc::TypeMotifAbsenceRessource& AMotifAbsenceRessource) {
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroMotifAbsenceRessource,
                                 LigneDe<sl::TypeMotifAbsenceRessource>(AMotifAbsenceRessource));
  return {};
}

TServiceMotifAbsenceRessource::TResultat TServiceMotifAbsenceRessource::Supprimer(Cardinal ANumeroMotifAbsenceRessource,
                                                                                  bool) {
  model::queries::TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  const Cardinal motif = ANumeroMotifAbsenceRessource;
  Table(FBaseXiVlq).VerifierReference(motif, false);
  shared::EnTransaction(*this, [&] {
    shared::CascadeParArticle<mc::IServiceAbsenceRessource>(
        *FListeProxies, b.XiAbsenceRessource()->NumerosArticlesDeMotifNumero(motif),
        [&](mc::IServiceAbsenceRessource& s, Cardinal n) {
          sl::TypeAbsenceRessource a = b.XiAbsenceRessource()->Get(n);
          a.NumeroMotif = 0;
          core::LeverSiErreur(s.Modifier(n, shared::ContratDe<mc::TypeAbsenceRessource>(a)));
        });
    Table(FBaseXiVlq).DetruireCS(motif);
  });
  return {};
}

TServiceMotifAbsenceRessource::TResultat TServiceMotifAbsenceRessource::SupprimerTableau(
    const core::TCardinalDynArray& ATableauMotifs, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableauMotifs, AOption,
                                  [&](Cardinal n) { return Supprimer(n, false); });
}

}  // namespace services::product
