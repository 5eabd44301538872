#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds its idents and the references to the file
// objects, places and actors, whose deletions clear or delete the files
// naming them. Its other fields, indexes and lookups come with that work.
#include "objectdb/ConventionTable.h"
#include "model/shared/TableQdr_ActeurDossier.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_ObjetDossier.h"

namespace model::assessment {
class TXiEleve;
}  // namespace model::assessment
namespace model::shared {
class TXiPersonnel;
}  // namespace model::shared

namespace model::schoollife {

struct TypeDossier {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroObjetDossier = 0;
  core::Cardinal NumeroLieuDossier = 0;  // 0 for none
  core::Cardinal NumeroVictime = 0;      // a file actor, 0 for none
  core::Cardinal NumeroTemoin = 0;       // a file actor, 0 for none
};
QUORVEL_DECRIRE_RECORD(TypeDossier, Ident, NumeroObjetDossier, NumeroLieuDossier, NumeroVictime, NumeroTemoin)

class TXiDossier : public objectdb::TXiProvisoire<TypeDossier> {
 public:
  TXiDossier(model::shared::TXiActeurDossier* ATableActeurDossier,
             model::assessment::TXiEleve* /*ATableEleve*/,
             model::shared::TXiLieuDossier* ATableLieuDossier,
             model::shared::TXiObjetDossier* ATableObjetDossier,
             model::shared::TXiPersonnel* /*ATablePersonnel*/)
      : FTableActeurDossier(ATableActeurDossier),
        FTableLieuDossier(ATableLieuDossier),
        FTableObjetDossier(ATableObjetDossier) {}
  void InitialiserReferencement() override {
    TXiProvisoire::InitialiserReferencement();
    if (FTableObjetDossier) DeclarerReference(u"NumeroObjetDossier", FTableObjetDossier, true);
    if (FTableLieuDossier) DeclarerReference(u"NumeroLieuDossier", FTableLieuDossier, true);
    if (FTableActeurDossier) {
      DeclarerReference(u"NumeroVictime", FTableActeurDossier, true);
      DeclarerReference(u"NumeroTemoin", FTableActeurDossier, true);
    }
  }
  // In article-number order (no index yet).
  objectdb::TCardinalDynArray NumerosArticlesDeVictimeNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeDossier::NumeroVictime, ANumero);
  }
  objectdb::TCardinalDynArray NumerosArticlesDeTemoinNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeDossier::NumeroTemoin, ANumero);
  }
  objectdb::TCardinalDynArray NumerosArticlesDeLieuDossierNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeDossier::NumeroLieuDossier, ANumero);
  }
  objectdb::TCardinalDynArray NumerosArticlesDObjetDossierNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeDossier::NumeroObjetDossier, ANumero);
  }

 private:
  objectdb::TXiClientServeur_* FTableActeurDossier;  // not owned
  objectdb::TXiClientServeur_* FTableLieuDossier;    // not owned
  objectdb::TXiClientServeur_* FTableObjetDossier;   // not owned
};

}  // namespace model::schoollife
