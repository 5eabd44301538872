#pragma once
// The guidance reference frame the students' wishes are entered against:
// the display templates of the guidance statistics, the kinds of move, the
// paths open at each level (with their kind), and which schools receive
// which paths, specialties and specialty-option pairs. Deleting a kind
// leaves its level rows without kind, and deleting a specialty-option pair
// takes the schools that offer it, each in one transaction; built-in
// templates and kinds cannot be deleted.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceModeleOrientation : public TServiceVlqDe<mc::IServiceModeleOrientation> {
 public:
  using TServiceVlqDe<mc::IServiceModeleOrientation>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeModeleOrientation& AModeleOrientation, Cardinal& ANumeroCree) override;
  // Every column shown, in column order, at the default widths; the label cut to 10 characters.
  [[nodiscard]] TResultat Creer(const core::String& ALibelle, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroModeleOrientation, const mc::TypeModeleOrientation& AModeleOrientation) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroModeleOrientation) override;
};

class TServiceNature : public TServiceVlqDe<mc::IServiceNature> {
 public:
  using TServiceVlqDe<mc::IServiceNature>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeNature& ANature, Cardinal& ANumeroCree) override;
  // The label is cut to 20 characters.
  [[nodiscard]] TResultat Creer(const core::String& ALibelle, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroNature, const mc::TypeNature& ANature) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroNature) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauNatures, TOption AOption) override;
};

class TServiceRelationOrientationNiveau : public TServiceVlqDe<mc::IServiceRelationOrientationNiveau> {
 public:
  using TServiceVlqDe<mc::IServiceRelationOrientationNiveau>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeRelationOrientationNiveau& ARelation, Cardinal& ANumeroCree) override;
  // The path and the level are required, the kind may be 0.
  [[nodiscard]] TResultat Creer(Cardinal ANumeroOrientation, Cardinal ANumeroNiveau, Cardinal ANumeroNature,
                                Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroRelationOrientationNiveau,
                                   const mc::TypeRelationOrientationNiveau& ARelation) override;
  [[nodiscard]] TResultat ModifierNature(Cardinal ANumeroRelationOrientationNiveau, Cardinal ANumeroNature) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroRelationOrientationNiveau) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauRelationOrientationNiveau,
                                           TOption AOption) override;
};

class TServiceRelationOrientationEtablissement : public TServiceVlqDe<mc::IServiceRelationOrientationEtablissement> {
 public:
  using TServiceVlqDe<mc::IServiceRelationOrientationEtablissement>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeRelationOrientationEtablissement& ARelation,
                                         Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(Cardinal ANumeroOrientation, Cardinal ANumeroEtablissementAccueil,
                                Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroRelationOrientationEtablissement) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauRelationOrientationEtablissement,
                                           TOption AOption) override;
};

class TServiceRelationSpecialiteEtablissement : public TServiceVlqDe<mc::IServiceRelationSpecialiteEtablissement> {
 public:
  using TServiceVlqDe<mc::IServiceRelationSpecialiteEtablissement>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeRelationSpecialiteEtablissement& ARelation,
                                         Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(Cardinal ANumeroSpecialite, Cardinal ANumeroEtablissementAccueil,
                                Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroRelationSpecialiteEtablissement) override;
};

class TServiceRelationSpecialiteOption : public TServiceVlqDe<mc::IServiceRelationSpecialiteOption> {
 public:
  using TServiceVlqDe<mc::IServiceRelationSpecialiteOption>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeRelationSpecialiteOption& ARelationSpecialiteOption,
                                         Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(Cardinal ANumeroOption, Cardinal ANumeroSpecialite, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroRelationSpecialiteOption) override;
};

class TServiceRelationOptionEtablissement : public TServiceVlqDe<mc::IServiceRelationOptionEtablissement> {
 public:
  using TServiceVlqDe<mc::IServiceRelationOptionEtablissement>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeRelationOptionEtablissement& ARelationOptionEtablissement,
                                         Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(Cardinal ANumeroRelationSpecialiteOption, Cardinal ANumeroEtablissementAccueil,
                                Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroRelationOptionEtablissement) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauRelationOptionEtablissement,
                                           TOption AOption) override;
};

}  // namespace services::product
