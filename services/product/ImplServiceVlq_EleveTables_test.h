#pragma once
// The tables the proxies of the students' service, of the class-membership
// service and of the four relation services of a student name, stored in a
// toy stored base under their contract names (tests and benchmarks).
#include "model/queries/BaseXiVlq.h"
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
