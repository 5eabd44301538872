#pragma once
// The rows that hang on a news item or an agenda event: the members of its
// audience and the school documents attached to it. A member is a row of
// the table the base associates with its kind of audience (0 allowed); the
// item or event must exist. None of these operations opens a transaction,
// nor does an array operation, whose elements done stay done.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceInternetRelationActualitePublic : public TServiceVlqDe<mc::IServiceInternetRelationActualitePublic> {
 public:
  using TServiceVlqDe<mc::IServiceInternetRelationActualitePublic>::TServiceDe;
  using TRes = core::TRef<core::IResultat>;

  void CreerSurModele(const mc::TypeInternetRelationActualitePublic& AInternetRelationActualitePublic,
                      Cardinal& ANumeroCree) override;
  // Unread.
  [[nodiscard]] TRes AjouterPublicAActualite(mc::TypeGenreInternetPublic AGenreArticle, Cardinal ANumeroArticle,
                                             Cardinal ANumeroInternetActualite, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes AjouterTableauPublicsAActualite(mc::TypeGenreInternetPublic AGenreArticles,
                                                     const core::TCardinalDynArray& ANumerosArticles,
                                                     Cardinal ANumeroInternetActualite,
                                                     objectdb::TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRes ModifierActualiteLu(Cardinal ANumeroRelation, bool AActualiteLu) override;
  [[nodiscard]] TRes SupprimerRelation(Cardinal ANumeroInternetRelationActualitePublic) override;
  [[nodiscard]] TRes SupprimerTableauRelations(const core::TCardinalDynArray& ATableauRelations,
                                               objectdb::TypeOptionOperationTableau AOption) override;
};

class TServiceInternetRelationEvenementPublic : public TServiceVlqDe<mc::IServiceInternetRelationEvenementPublic> {
 public:
  using TServiceVlqDe<mc::IServiceInternetRelationEvenementPublic>::TServiceDe;
  using TRes = core::TRef<core::IResultat>;

  void CreerSurModele(const mc::TypeInternetRelationEvenementPublic& AInternetRelationEvenementPublic,
                      Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes AjouterPublicAEvenement(mc::TypeGenreInternetPublic AGenreArticle, Cardinal ANumeroArticle,
                                             Cardinal ANumeroInternetEvenement, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes AjouterTableauPublicsAEvenement(mc::TypeGenreInternetPublic AGenreArticles,
                                                     const core::TCardinalDynArray& ANumerosArticles,
                                                     Cardinal ANumeroInternetEvenement,
                                                     objectdb::TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRes SupprimerRelation(Cardinal ANumeroInternetRelationEvenementPublic) override;
  [[nodiscard]] TRes SupprimerTableauRelations(const core::TCardinalDynArray& ATableauRelations,
                                               objectdb::TypeOptionOperationTableau AOption) override;
};

// The table checks a link's references on creation and change.
class TServiceInternetRelationActualiteDocJointEtablissement
    : public TServiceVlqDe<mc::IServiceInternetRelationActualiteDocJointEtablissement> {
 public:
  using TServiceVlqDe<mc::IServiceInternetRelationActualiteDocJointEtablissement>::TServiceDe;
  using TRes = core::TRef<core::IResultat>;
  using TLien = mc::TypeInternetRelationActualiteDocJointEtablissement;

  [[nodiscard]] TRes CreerSurModele(const TLien& ALien, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes Creer(Cardinal ANumeroDocJointEtablissement, Cardinal ANumeroInternetActualite,
                           Cardinal& ANumeroCree) override;
  // The stored row's Ident is kept.
  [[nodiscard]] TRes Modifier(Cardinal ANumero, const TLien& ALien) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumero) override;
  [[nodiscard]] TRes SupprimerTableau(const core::TCardinalDynArray& ATableau,
                                      objectdb::TypeOptionOperationTableau AOption) override;
};

class TServiceInternetRelationEvenementDocJointEtablissement
    : public TServiceVlqDe<mc::IServiceInternetRelationEvenementDocJointEtablissement> {
 public:
  using TServiceVlqDe<mc::IServiceInternetRelationEvenementDocJointEtablissement>::TServiceDe;
  using TRes = core::TRef<core::IResultat>;
  using TLien = mc::TypeInternetRelationEvenementDocJointEtablissement;

  [[nodiscard]] TRes CreerSurModele(const TLien& ALien, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes Creer(Cardinal ANumeroDocJointEtablissement, Cardinal ANumeroInternetEvenement,
                           Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes Modifier(Cardinal ANumero, const TLien& ALien) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumero) override;
  [[nodiscard]] TRes SupprimerTableau(const core::TCardinalDynArray& ATableau,
                                      objectdb::TypeOptionOperationTableau AOption) override;
};

}  // namespace services::product
