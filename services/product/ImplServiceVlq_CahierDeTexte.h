#pragma once
// The homework diary's entries: one entry per course and exact week set
// (another week set of the same course, even overlapping, is another
// entry). Deleting an entry takes, in one transaction, its homework items,
// its links to documents other entries keep too, and the documents only it
// holds (their stored files as the caller asks). When the first Monday of
// the year moves, an entry moves to the one week its first week becomes,
// or goes when that week leaves the year or its course.
#include "model/contracts/Contrats.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceCahierDeTexte : public TServiceVlqDe<mc::IServiceCahierDeTexte> {
 public:
  using TServiceVlqDe<mc::IServiceCahierDeTexte>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using THebdo = mc::TypeDomaineHebdomadaire;
  model::schoollife::TXiCahierDeTexte& Table() const { return *BaseVlq(FBaseXiVlq).XiCahierDeTexte(); }

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeCahierDeTexte& ACahierDeTexte, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(const core::String& ATitre, Cardinal ANumeroCours, const THebdo& ADomaine,
                                Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumero, const mc::TypeCahierDeTexte& ACahierDeTexte) override;
  [[nodiscard]] TResultat ModifierTitre(Cardinal ANumero, const core::String& ATitre) override;
  [[nodiscard]] TResultat ModifierCategorie(Cardinal ANumero, Cardinal ANumeroCategorie) override;
  [[nodiscard]] TResultat ModifierCours(Cardinal ANumero, Cardinal ANumeroCours) override;
  [[nodiscard]] TResultat ModifierContenu(Cardinal ANumero, const core::String& AContenu) override;
  [[nodiscard]] TResultat ModifierPublication(Cardinal ANumero, bool APublie) override;
  [[nodiscard]] TResultat ModifierDateVisa(Cardinal ANumero, core::TDateTime ADateVisa) override;
  [[nodiscard]] TResultat ModifierDateVisaTableau(const core::TCardinalDynArray& ATableau, core::TDateTime ADateVisa,
                                                  TOption AOption) override;
  [[nodiscard]] TResultat ModifierPersonnel(Cardinal ANumero, Cardinal ANumeroPersonnel) override;
  [[nodiscard]] TResultat ModifierPersonnelTableau(const core::TCardinalDynArray& ATableau, Cardinal ANumeroPersonnel,
                                                   TOption AOption) override;
  // Nothing for a number holding no entry.
  [[nodiscard]] TResultat ModifierDomaineSurModificationPremierLundi(Cardinal ANumero, core::Integer ADecalageDomaine,
                                                                     const THebdo& ADomaineAnnee) override;
  // Deletes the entries that no longer meet the year; free numbers and the
  // entries still inside are neither touched nor recorded.
  [[nodiscard]] TResultat VerifierTableauSurModificationDerniereDate(const core::TCardinalDynArray& ATableau,
                                                                     const THebdo& ADomaineAnnee, TOption AOption) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumero, bool ASuppressionFichierExterne) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableau, bool ASuppressionFichierExterne,
                                           TOption AOption) override;
};

// What deleting an entry takes of the document links: its links to
// documents that also have links outside the entry (they go alone, the
// documents stay), and the documents all of whose links are the entry's
// (they go with their links).
struct TDocumentsDuCahierDeTexte {
  core::TCardinalDynArray LiensPartages;
  core::TCardinalDynArray DocumentsPropres;
};
TDocumentsDuCahierDeTexte DocumentsDuCahierDeTexte(model::queries::TBaseXiVlq& ABase, Cardinal ANumeroCahierDeTexte);

}  // namespace services::product
