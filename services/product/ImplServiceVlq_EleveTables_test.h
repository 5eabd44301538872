#pragma once
// The tables the proxies of the students' service, of the class-membership
// service, of the four relation services of a student and of the brevet
// service name, stored in a toy stored base under their contract names
// (tests and benchmarks).
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/assessment/TableVlq_Mention.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationEleveService.h"
#include "model/assessment/TableVlq_RelationMatiereEleve.h"
#include "model/assessment/TableVlq_RelationMetaMatiereEleve.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationEleve.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_Lieu.h"
#include "model/shared/TableQdr_DossierMedical.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_ExamenScolaire.h"
#include "model/shared/TableQdr_MEF.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_MotifDeSortie.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_Provenance.h"
#include "model/shared/TableQdr_RegimeEleve.h"
#include "model/shared/TableQdr_Statut.h"
#include "services/shared/TablesPersistees_test.h"

namespace services::product::essai {

// Stores them all (companion file: each table instantiates the stored-table
// template, which every including unit would repeat).
void PersisterTablesEleve(objectdb::TNetBaseMonoFichier& ANet, model::queries::TBaseXiVlq& b);

}  // namespace services::product::essai
