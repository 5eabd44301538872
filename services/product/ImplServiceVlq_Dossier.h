#pragma once
// The students' disciplinary files. A file made for an event gets, in the
// same transaction, its element attaching the event (through the element
// service of the list). Deleting a file takes its elements, then the
// punishments (those whose reason requires a file), sanctions and
// communications that no other file holds, each through its own service,
// all or nothing.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceDossier : public TServiceVlqDe<mc::IServiceDossier> {
 public:
  using TServiceVlqDe<mc::IServiceDossier>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;

  TResultat CreerSurModele(const mc::TypeDossier& ADossier, Cardinal& ANumeroCree) override;
  // The reason must exist. A punishment's file takes the punishment's own
  // reason (the argument is only checked), a sanction's the argument and its
  // category; for the other kinds the file keeps the table's blank record.
  TResultat CreerPourElementDeGenre(mc::TypeGenreElementDossier AGenreElementDossier, Cardinal ANumeroElementDossier,
                                    Cardinal ANumeroObjetDossier, Cardinal& ANumeroCree) override;
  TResultat Modifier(Cardinal ANumeroDossier, const mc::TypeDossier& ADossier) override;
  // With APublierLesElementsDuDossier every element follows, each on its
  // own: one that fails does not stop the others.
  TResultat ModifierPublicationWeb(Cardinal ANumeroDossier, bool AEstPublie,
                                   bool APublierLesElementsDuDossier) override;
  TResultat ModifierObjetDeDossier(Cardinal ANumeroDossier, Cardinal ANumeroObjetDossier) override;
  TResultat ModifierObjetDeTableau(const TNumeros& ATableauDossiers, Cardinal ANumeroObjetDossier,
                                   TOption AOption) override;
  TResultat ModifierPersonnel(Cardinal ANumeroDossier, Cardinal ANumeroPersonnel) override;
  TResultat ModifierLieu(Cardinal ANumeroDossier, Cardinal ANumeroLieuDossier) override;
  TResultat ModifierVictime(Cardinal ANumeroDossier, Cardinal ANumeroVictime) override;
  TResultat ModifierTemoin(Cardinal ANumeroDossier, Cardinal ANumeroTemoin) override;
  TResultat ModifierDeploye(Cardinal ANumeroDossier, bool ADeploye) override;
  TResultat Supprimer(Cardinal ANumeroDossier) override;
  TResultat SupprimerTableau(const TNumeros& ATableauDossiers, TOption AOption) override;
};

}  // namespace services::product
