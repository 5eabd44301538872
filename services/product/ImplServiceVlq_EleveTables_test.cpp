// The students' tables stored in the toy base, compiled once per binary:
// each table instantiates its stored-table template.
#include "services/product/ImplServiceVlq_EleveTables_test.h"

namespace services::product::essai {

void PersisterTablesEleve(objectdb::TNetBaseMonoFichier& ANet, model::queries::TBaseXiVlq& b) {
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
  p(b.XiInfosBrevetEleve(), u"InfosBrevetEleve");
}

}  // namespace services::product::essai
