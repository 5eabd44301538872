#pragma once
// The assignments. Besides its own row, an assignment weighs, by its
// coefficient, in the totals row of its teacher, meta-subject and level:
// creating it, changing its coefficient and recomputing its statistics move
// that row. Creating with services, changing the coefficient or the scale
// and deleting run in one transaction each; the other setters write one row
// (or chain such writes) and join the caller's.
#include "model/assessment/TableVlq_Devoir.h"
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

// What the three mark services share over one base, calling the others
// through their own list: the totals row of an assignment, the statistics
// of its marks, whether its marking is still open. No cursor is moved.
class TCumulsDevoir {
 public:
  TCumulsDevoir(objectdb::TBaseXi* ABase, const objectdb::TListeProxiesServicesInvocables& AListe)
      : FBase(ABase), FListe(AListe) {}

  // The totals row of the teacher, meta-subject and level of the
  // assignment's service: the first of its linked services that exists
  // (in service order), else its own. Missing and ACreer: created through
  // the totals service. 0 without assignment, service or row (or when the
  // creation fails).
  Cardinal RelationProfMetaMatiereDuDevoir(Cardinal ANumeroDevoir, bool ACreer) const;
  // The new assignment's weight added to its row (created when missing);
  // nothing while its average is a mark. A failed write is dropped.
  void AjouterDevoirAuxCumuls(Cardinal ANumeroDevoir) const;
  // Average and mean spreads recomputed from the marks and written through
  // the assignment service; the totals row moved from the old figures to the
  // new ones. Nothing for a missing assignment; a failed write is dropped.
  void CalculerMoyenneEtEcartsDuDevoir(Cardinal ANumeroDevoir) const;
  // False when locked, or when the marking of a link's main or secondary
  // period is closed for the link's service. Raises for a missing assignment.
  bool DevoirNumeroModifiable(Cardinal ANumeroDevoir) const;

 private:
  objectdb::TBaseXi* FBase;
  const objectdb::TListeProxiesServicesInvocables& FListe;
};

class TServiceDevoir : public TServiceVlqDe<mc::IServiceDevoir> {
 public:
  using TServiceVlqDe<mc::IServiceDevoir>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;
  using String = core::String;
  using TDateTime = core::TDateTime;

  // The service must exist; the comment is cut to 20, the coefficient and
  // the scale to their low 16 bits; created now (the injected clock).
  [[nodiscard]] TResultat CreerSimple(Cardinal ANumeroService, TDateTime ADateDevoir, Cardinal ACoefficient,
                                      bool AVerrouille, bool AFacultatif, bool ABonus, const String& ACommentaire,
                                      Cardinal ABareme, bool ARamenerSur20, TDateTime ADatePublication,
                                      Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat CreerSurModele(const mc::TypeDevoir& ADevoir, Cardinal& ANumeroCree) override;
  // CreerSimple, then the first ANombreServices services linked with their
  // two periods, then the weight in the totals row: all or nothing.
  [[nodiscard]] TResultat Creer(Cardinal ANumeroService, TDateTime ADateDevoir, Cardinal ACoefficient,
                                bool AVerrouille, bool AFacultatif, bool ABonus, const String& ACommentaire,
                                Cardinal ABareme, bool ARamenerSur20, TDateTime ADatePublication,
                                Cardinal ANombreServices, const TNumeros& ATableauServices,
                                const TNumeros& ATableauPeriodesNotation1, const TNumeros& ATableauPeriodesNotation2,
                                Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroDevoir, const mc::TypeDevoir& ADevoir) override;
  // The links are not touched.
  [[nodiscard]] TResultat ModifierNumeroService(Cardinal ANumeroDevoir, Cardinal ANumeroService) override;
  // A publication date earlier than the new date follows it.
  [[nodiscard]] TResultat ModifierDate(Cardinal ANumeroDevoir, TDateTime ADate) override;
  [[nodiscard]] TResultat ModifierDatePublication(Cardinal ANumeroDevoir, TDateTime ADatePublication) override;
  // Locked, closed or unchanged: nothing written, success. With marks, the
  // totals row trades the old weight for the new one.
  [[nodiscard]] TResultat ModifierCoefficient(Cardinal ANumeroDevoir, Cardinal ACoefficient) override;
  [[nodiscard]] TResultat ModifierCommentaire(Cardinal ANumeroDevoir, const String& ACommentaire) override;
  // Numbers above the new scale become the scale (statistics left as they
  // are); special marks stay. The lock is not consulted.
  [[nodiscard]] TResultat ModifierBareme(Cardinal ANumeroDevoir, Cardinal ABareme) override;
  [[nodiscard]] TResultat ModifierRamenerSur20(Cardinal ANumeroDevoir, bool ARamenerSur20) override;
  [[nodiscard]] TResultat ModifierModificationClient(Cardinal ANumeroDevoir, bool AModificationClient) override;
  [[nodiscard]] TResultat ModifierFaculatif(Cardinal ANumeroDevoir, bool AFacultatif, bool AEstBonus) override;
  [[nodiscard]] TResultat ModifierVerrouillage(Cardinal ANumeroDevoir, bool AVerrouiller) override;
  [[nodiscard]] TResultat ModifierVerrouillageTableau(const TNumeros& ATableauDevoirs, bool AVerrouiller,
                                                      TOption AOption) override;
  // Every link of an unlocked assignment gets the period as its main or
  // secondary one; a locked one: nothing, success.
  [[nodiscard]] TResultat ModifierPeriode(Cardinal ANumeroDevoir, bool AEstPeriodeNotationPrincipale,
                                          Cardinal ANumeroPeriodeNotation) override;
  [[nodiscard]] TResultat ModifierPeriodeTableau(const TNumeros& ATableauDevoirs, bool AEstPeriodeNotationPrincipale,
                                                 Cardinal ANumeroPeriodeNotation, TOption AOption) override;
  [[nodiscard]] TResultat ModifierFacultatifTableau(const TNumeros& ATableauDevoirs, bool AFacultatif, bool AEstBonus,
                                                    TOption AOption) override;
  // The setters in turn (the lock before the coefficient, the publication
  // date after the date), the periods of the links already there, then the
  // statistics. Links are neither added nor removed.
  [[nodiscard]] TResultat ModifierParametrage(Cardinal ANumeroDevoir, TDateTime ADateDevoir, Cardinal ACoefficient,
                                              bool AVerrouille, bool AFacultatif, bool ABonus,
                                              const String& ACommentaire, Cardinal ABareme, bool ARamenerSur20,
                                              TDateTime ADatePublication, Cardinal ANombreServices,
                                              const TNumeros& ATableauServices,
                                              const TNumeros& ATableauPeriodesNotation1,
                                              const TNumeros& ATableauPeriodesNotation2) override;
  [[nodiscard]] TResultat CalculerMoyenneEtEcartType(Cardinal ANumeroDevoir) override;
  // Its links (with the marks of their classes), its other marks, then the
  // row: all or nothing.
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroDevoir) override;
  [[nodiscard]] TResultat SupprimerTableau(const TNumeros& ATableauDevoirs, TOption AOption) override;

 private:
  model::assessment::TXiDevoir& Table() const;
  TCumulsDevoir Cumuls() const { return TCumulsDevoir(FBaseXiVlq, *FListeProxies); }
  Cardinal CreerLigne(Cardinal ANumeroService, TDateTime ADateDevoir, Cardinal ACoefficient, bool AVerrouille,
                      bool AFacultatif, bool ABonus, const String& ACommentaire, Cardinal ABareme,
                      bool ARamenerSur20, TDateTime ADatePublication);
  template <class F>
  TResultat Setter(Cardinal ANumeroDevoir, F&& AChanger);
};

}  // namespace services::product
