#pragma once
// Which classes a group draws its students from and the reverse, a group's
// grading rhythm and its teaching team. A class belongs to a group over a
// range when one of the group's students is in it while in the group.
// Holds the tables and queries it reads, owns none; main thread only.
#include <memory>

#include "core/Ensemble.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/Type_GenreNotation.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "objectdb/BaseXi.h"

namespace model::queries {

using model::params::TypeGenreNotation;
using TypeEnsembleGenreNotation = core::TEnsemble<TypeGenreNotation, 0, 4>;

class TRequetesGroupe : public objectdb::TRequetesXi {
 public:
TRequetesGroupe(model::params::TParametresAnnee* AParametresAnnee, model::assessment::TXiClasse* ATableClasse,
                  model::assessment::TXiGroupe* ATableGroupe,
                  model::assessment::TXiRelationClasseEleve* ATableRelationClasseEleve,
                  model::assessment::TXiRelationGroupeEleve* ATableRelationGroupeEleve,
                  model::assessment::TXiService* AXiService, TRequetesServiceNotation* ARequetesServices,
                  model::assessment::TXiCours* AXiCours,
                  model::assessment::TXiRelationCoursRessource* AXiRelationCoursRessource);
  ~TRequetesGroupe() override;
  TRequetesGroupe(const TRequetesGroupe&) = delete;
  TRequetesGroupe& operator=(const TRequetesGroupe&) = delete;

  // Distinct, in the order the group's rows lead to them.
  TCardinalDynArray NumerosClassesDuGroupeNumero(Cardinal ANumeroGroupe, TDateTime ADateDebut, TDateTime ADateFin);
  TCardinalDynArray NumerosClassesDuGroupeNumero(Cardinal ANumeroGroupe);
  TCardinalDynArray NumerosGroupesDeClasseNumero(Cardinal ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin);
  TCardinalDynArray NumerosGroupesDeClasseNumero(Cardinal ANumeroClasse);
  // Over the school year; false when either number is 0.
  bool EstUnGroupeDeLaClasse(Cardinal ANumeroGroupe, Cardinal ANumeroClasse);
  // These two read the group's classes from a cache kept up to date with
  // the membership tables, so that placing a student costs what he changes.
  TypeEnsembleGenreNotation EnsembleGenreNotationDuGroupe(Cardinal ANumeroGroupe, TDateTime ADateDebut,
                                                          TDateTime ADateFin);
  // Aucun without classes, the one rhythm of all its classes, else Multiple.
  TypeGenreNotation GenreNotationCalculee(Cardinal ANumeroGroupe, TDateTime ADateDebut, TDateTime ADateFin);
  TypeGenreNotation GenreNotationCalculee(Cardinal ANumeroGroupe);
  // The teachers of the group's whole services, responsible ones included,
  // then those of its lessons; none for group 0.
  TCardinalDynArray EquipePedagogiqueDuGroupe(Cardinal ANumeroGroupe);

 private:
  class TClassesParGroupe;
  // Stops at the second rhythm met when AJusquAuDeuxieme.
  TypeEnsembleGenreNotation Genres(Cardinal ANumeroGroupe, TDateTime ADateDebut, TDateTime ADateFin,
                                   bool AJusquAuDeuxieme);

  TDateTime PremiereDate() const { return FParametresAnnee ? FParametresAnnee->PremiereDate() : 0; }
  TDateTime DerniereDate() const { return FParametresAnnee ? FParametresAnnee->DerniereDate() : 0; }

  model::params::TParametresAnnee* FParametresAnnee;                      // not owned
  model::assessment::TXiClasse* FTableClasse;                             // not owned
  model::assessment::TXiGroupe* FTableGroupe;                             // not owned
  model::assessment::TXiRelationClasseEleve* FTableRelationClasseEleve;  // not owned
  model::assessment::TXiRelationGroupeEleve* FTableRelationGroupeEleve;  // not owned
  model::assessment::TXiService* FXiService;                              // not owned
  TRequetesServiceNotation* FRequetesServices;                            // not owned
  model::assessment::TXiCours* FXiCours;                                  // not owned
  model::assessment::TXiRelationCoursRessource* FXiRelationCoursRessource;  // not owned
  std::unique_ptr<TClassesParGroupe> FClasses;  // null without both membership tables
};

}  // namespace model::queries
