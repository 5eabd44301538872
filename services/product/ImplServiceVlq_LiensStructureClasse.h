#pragma once
// The small link services of the class structure: class and programme of
// study (MEF), class and simulation, subject and programme, level and
// meta-subject, teacher and meta-subject per level, inspector and
// discipline, receiving school and first modern language, exam and
// meta-subject. Each writes one link row; only the subject-programme
// deletion (the teaching services first lose the link) and the
// teacher-meta-subject creation open a transaction.
//
// AjouterMetaMatiereALExamenScolaire creates the exam's link to the
// meta-subject, or updates it when one exists (nothing is written when all
// its values are already those); ANumeroCree is the link's number either way.
#include "model/contracts/Contrats.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using core::String;
using core::TRef;
using TOptionLien = objectdb::TypeOptionOperationTableau;
using TNumerosLien = core::TCardinalDynArray;

class TServiceRelationClasseMEF : public TServiceVlqDe<model::contracts::IServiceRelationClasseMEF> {
 public:
  using TServiceVlqDe<model::contracts::IServiceRelationClasseMEF>::TServiceDe;
  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const model::contracts::TypeRelationClasseMEF& ARelation,
                                                     Cardinal& ANumeroCree) override;
  // A class is linked once to a programme.
  [[nodiscard]] TRef<core::IResultat> Creer(Cardinal ANumeroClasse, Cardinal ANumeroMEF, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumero) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const TNumerosLien& ATableau, TOptionLien AOption) override;
};

class TServiceRelationClasseSimulation : public TServiceVlqDe<model::contracts::IServiceRelationClasseSimulation> {
 public:
  using TServiceVlqDe<model::contracts::IServiceRelationClasseSimulation>::TServiceDe;
  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const model::contracts::TypeRelationClasseSimulation& ARelation,
                                                     Cardinal& ANumeroCree) override;
  // The class may be 0, the simulation may not.
  [[nodiscard]] TRef<core::IResultat> Creer(Cardinal ANumeroClasse, Cardinal ANumeroSimulation, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumero) override;
};

class TServiceRelationMatiereMEF : public TServiceVlqDe<model::contracts::IServiceRelationMatiereMEF> {
 public:
  using TServiceVlqDe<model::contracts::IServiceRelationMatiereMEF>::TServiceDe;
  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const model::contracts::TypeRelationMatiereMEF& ARelation,
                                                     Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Creer(Cardinal ANumeroMatiere, Cardinal ANumeroMEF,
                                            model::contracts::TypeModaliteDElection AModaliteDElection,
                                            Cardinal& ANumeroCree) override;
  // The teaching services that use the link lose it first (the rest of each unchanged).
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumero) override;
};

class TServiceRelationNiveauMetaMatiere : public TServiceVlqDe<model::contracts::IServiceRelationNiveauMetaMatiere> {
 public:
  using TServiceVlqDe<model::contracts::IServiceRelationNiveauMetaMatiere>::TServiceDe;
  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const model::contracts::TypeRelationNiveauMetaMatiere& ARelation,
                                                     Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> AffecterNiveauALaMetaMatiere(Cardinal ANumeroNiveau, Cardinal ANumeroMetaMatiere,
                                                                   Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumero) override;
};

class TServiceRelationProfMetaMatiere : public TServiceVlqDe<model::contracts::IServiceRelationProfMetaMatiere> {
 public:
  using TServiceVlqDe<model::contracts::IServiceRelationProfMetaMatiere>::TServiceDe;
  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const model::contracts::TypeRelationProfMetaMatiere& ARelation,
                                                     Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Creer(Cardinal ANumeroProfesseur, Cardinal ANumeroMetaMatiere, Cardinal ANumeroNiveau,
                                            Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Modifier(Cardinal ANumero, const model::contracts::TypeRelationProfMetaMatiere& ARelation) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumero) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const TNumerosLien& ATableau, TOptionLien AOption) override;
};

class TServiceRelationInspecteurDiscipline
    : public TServiceVlqDe<model::contracts::IServiceRelationInspecteurDiscipline> {
 public:
  using TServiceVlqDe<model::contracts::IServiceRelationInspecteurDiscipline>::TServiceDe;
  // The table's own reference checks apply.
  [[nodiscard]] TRef<core::IResultat> Creer(Cardinal ANumeroInspecteur, Cardinal ANumeroDiscipline, Cardinal& ANumeroCree) override;
  // The outcome of each discipline is recorded under its number.
  [[nodiscard]] TRef<core::IResultat> CreerTableau(Cardinal ANumeroInspecteur, const TNumerosLien& ATableauDisciplines,
                                                   TOptionLien AOption) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumero) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const TNumerosLien& ATableau, TOptionLien AOption) override;
};

class TServiceRelationEtablissementLV1 : public TServiceVlqDe<model::contracts::IServiceRelationEtablissementLV1> {
 public:
  using TServiceVlqDe<model::contracts::IServiceRelationEtablissementLV1>::TServiceDe;
  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const model::contracts::TypeRelationEtablissementLV1& ARelation,
                                                     Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Creer(Cardinal ANumeroEtablissementAccueil, Cardinal ANumeroLV1, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumero) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const TNumerosLien& ATableau, TOptionLien AOption) override;
};

class TServiceRelationExamenScolaireMetaMatiere
    : public TServiceVlqDe<model::contracts::IServiceRelationExamenScolaireMetaMatiere> {
 public:
  using TServiceVlqDe<model::contracts::IServiceRelationExamenScolaireMetaMatiere>::TServiceDe;
  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const model::contracts::TypeRelationExamenScolaireMetaMatiere& ARelation,
                                                     Cardinal& ANumeroCree) override;
  // The code is cut to 3 characters, the coefficient kept in 16 bits.
  [[nodiscard]] TRef<core::IResultat> AjouterMetaMatiereALExamenScolaire(Cardinal ANumeroMetaMatiere, Cardinal ANumeroExamenScolaire,
                                                                         Cardinal AOrdre, const String& ACodeEpreuve,
                                                                         Cardinal ACoefficient, bool ANonCalculee, bool AFacultatif,
                                                                         Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Modifier(Cardinal ANumero,
                                               const model::contracts::TypeRelationExamenScolaireMetaMatiere& ARelation) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumero) override;
};

}  // namespace services::product
