#pragma once
// The tables the proxies of the students' service, of the class-membership
// service and of the four relation services of a student name, stored in a
// toy stored base under their contract names (tests and benchmarks).
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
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

inline void PersisterTablesEleve(objectdb::TNetBaseMonoFichier& ANet, model::queries::TBaseXiVlq& b) {
  const auto p = [&](auto* ATable, const core::String& ANom) { shared::essai::Persister(ANet, &b, ATable, ANom); };
  p(b.XiEleve(), u"Eleve");
  p(b.XiClasse(), u"Classe");
  p(b.XiDossierMedical(), u"DossierMedical");
  p(b.XiProvenance(), u"Provenance");
  p(b.XiStatut(), u"Statut");
  p(b.XiMotifDeSortie(), u"MotifDeSortie");
  p(b.XiLieu(), u"Lieu");
  p(b.XiPays(), u"Pays");
  p(b.XiEtablissement(), u"Etablissement");
  p(b.XiRegimeEleve(), u"RegimeEleve");
  p(b.XiExamenScolaire(), u"ExamenScolaire");
  p(b.XiMEF(), u"MEF");
  p(b.XiMatiere(), u"Matiere");
  p(b.XiMetaMatiere(), u"MetaMatiere");
  p(b.XiMention(), u"Mention");
  p(b.XiPeriodeNotation(), u"PeriodeNotation");
  p(b.XiRelationPeriodeNotationService(), u"RelationPeriodeNotationService");
  p(b.XiRelationClasseEleve(), u"RelationClasseEleve");
  p(b.XiRelationMatiereEleve(), u"RelationMatiereEleve");
  p(b.XiRelationMetaMatiereEleve(), u"RelationMetaMatiereEleve");
  p(b.XiRelationEleveService(), u"RelationEleveService");
  p(b.XiRelationPeriodeNotationEleve(), u"RelationPeriodeNotationEleve");
}

}  // namespace services::product::essai
