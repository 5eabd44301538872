#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read. A row names a web space's user (the space, the user's row and
// rank) so that a deleted person's rows can be found; the connection days,
// the indexes, the references and the defaults come with that work.
#include "objectdb/ConventionTable.h"
#include "webserver/PublicationServeurHttp.h"

namespace model::assessment {
class TXiEleve;
}  // namespace model::assessment
namespace model::schoollife {
class TXiMaitreDeStage;
}  // namespace model::schoollife
namespace model::shared {
class TXiInspecteurPedagogique;
class TXiPersonnel;
class TXiProfesseur;
class TXiResponsable;
}  // namespace model::shared

namespace model::schoollife {

struct TypeStatsUtilisateurInternet {
  core::Cardinal Ident = 0;
  webserver::TypeGenreEspace Espace{};
  core::Cardinal NumeroUtilisateur = 0;  // a row of the table the space's users live in
  core::Cardinal RangUtilisateur = 0;
};
QUORVEL_DECRIRE_RECORD(TypeStatsUtilisateurInternet, Ident, Espace, NumeroUtilisateur, RangUtilisateur)

class TXiStatsUtilisateurInternet : public objectdb::TXiProvisoire<TypeStatsUtilisateurInternet> {
 public:
  TXiStatsUtilisateurInternet(model::assessment::TXiEleve* /*ATableEleve*/,
                              model::shared::TXiInspecteurPedagogique* /*ATableInspecteurPedagogique*/,
                              model::schoollife::TXiMaitreDeStage* /*ATableMaitreDeStage*/,
                              model::shared::TXiPersonnel* /*ATablePersonnel*/,
                              model::shared::TXiProfesseur* /*ATableProfesseur*/,
                              model::shared::TXiResponsable* /*ATableResponsable*/) {}

  // The rows of a user of a space, every rank, in article order.
  TCardinalDynArray NumerosArticlesDUtilisateurNumero(webserver::TypeGenreEspace AEspace, core::Cardinal AUtilisateur) {
    TCardinalDynArray r;
    for (const core::Cardinal n : *this)
      if (const auto* s = Lire(n); s->Espace == AEspace && s->NumeroUtilisateur == AUtilisateur) r.push_back(n);
    return r;
  }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeStatsUtilisateurInternet);
