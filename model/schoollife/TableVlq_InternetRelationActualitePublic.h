#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds their idents and the teacher fields its
// deletion reads (no reference declared yet). The other fields, indexes,
// references and lookups come with that work.
#include "model/shared/Type_InternetPublic.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiClasse;
class TXiEleve;
class TXiGroupe;
}  // namespace model::assessment
namespace model::schoollife {
class TXiInternetInfosDiverses;
class TXiMaitreDeStage;
}  // namespace model::schoollife
namespace model::shared {
class TXiInspecteurPedagogique;
class TXiPersonnel;
class TXiProfesseur;
class TXiResponsable;
}  // namespace model::shared

namespace model::schoollife {

struct TypeInternetRelationActualitePublic {
  core::Cardinal Ident = 0;
  model::shared::TypeGenreInternetPublic GenrePublic{};
  core::Cardinal NumeroPublic = 0;
};
QUORVEL_DECRIRE_RECORD(TypeInternetRelationActualitePublic, Ident, GenrePublic, NumeroPublic)

class TXiInternetRelationActualitePublic : public objectdb::TXiProvisoire<TypeInternetRelationActualitePublic> {
 public:
  TXiInternetRelationActualitePublic(model::assessment::TXiClasse* /*ATableClasse*/,
                                     model::assessment::TXiEleve* /*ATableEleve*/,
                                     model::assessment::TXiGroupe* /*ATableGroupe*/,
                                     model::shared::TXiInspecteurPedagogique* /*ATableInspecteurPedagogique*/,
                                     model::schoollife::TXiInternetInfosDiverses* /*ATableInternetInfosDiverses*/,
                                     model::schoollife::TXiMaitreDeStage* /*ATableMaitreDeStage*/,
                                     model::shared::TXiPersonnel* /*ATablePersonnel*/,
                                     model::shared::TXiProfesseur* /*ATableProfesseur*/,
                                     model::shared::TXiResponsable* /*ATableResponsable*/) {}

  // The rows of one member of an audience of that kind, in article order.
  objectdb::TCardinalDynArray NumerosArticlesDePublicNumeroEtGenre(core::Cardinal ANumero, model::shared::TypeGenreInternetPublic AGenre) {
    objectdb::TCardinalDynArray r;
    for (const core::Cardinal n : NumerosArticlesDe(&TypeInternetRelationActualitePublic::NumeroPublic, ANumero))
      if (Lire(n)->GenrePublic == AGenre) r.push_back(n);
    return r;
  }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeInternetRelationActualitePublic);
