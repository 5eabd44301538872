#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds its idents and the few fields read so far. Its
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiClasse;
class TXiEleve;
}  // namespace model::assessment
namespace model::shared {
class TXiClasseHistorique;
class TXiEleveHistorique;
class TXiEtablissement;
class TXiMatiere;
class TXiMetaMatiere;
class TXiNiveau;
class TXiProfesseur;
class TXiProfesseurHistorique;
}  // namespace model::shared

namespace model::assessment {

// The fields read by the subject, meta-subject, level and establishment
// deletions, ahead of the rest of the row.
struct TypeHistorique {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroMatiere = 0;
  core::Cardinal NumeroMetaMatiere = 0;
  core::Cardinal NumeroNiveau = 0;
  core::Cardinal NumeroEtablissement = 0;
};
QUORVEL_DECRIRE_RECORD(TypeHistorique, Ident, NumeroMatiere, NumeroMetaMatiere, NumeroNiveau, NumeroEtablissement)

class TXiHistorique : public objectdb::TXiProvisoire<TypeHistorique> {
 public:
  TXiHistorique(model::assessment::TXiClasse* /*ATableClasse*/,
                model::shared::TXiClasseHistorique* /*ATableClasseHistorique*/,
                model::assessment::TXiEleve* /*ATableEleve*/,
                model::shared::TXiEleveHistorique* /*ATableEleveHistorique*/,
                model::shared::TXiEtablissement* /*ATableEtablissement*/,
                model::shared::TXiMatiere* /*ATableMatiere*/,
                model::shared::TXiMetaMatiere* /*ATableMetaMatiere*/,
                model::shared::TXiNiveau* /*ATableNiveau*/,
                model::shared::TXiProfesseur* /*ATableProfesseur*/,
                model::shared::TXiProfesseurHistorique* /*ATableProfesseurHistorique*/) {}
  // In article-number order (no index yet).
  objectdb::TCardinalDynArray NumerosArticlesDeMatiereNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeHistorique::NumeroMatiere, ANumero);
  }
  objectdb::TCardinalDynArray NumerosArticlesDeMetaMatiereNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeHistorique::NumeroMetaMatiere, ANumero);
  }
  objectdb::TCardinalDynArray NumerosArticlesDeNiveauNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeHistorique::NumeroNiveau, ANumero);
  }
  objectdb::TCardinalDynArray NumerosArticlesDEtablissementNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeHistorique::NumeroEtablissement, ANumero);
  }
};

}  // namespace model::assessment
