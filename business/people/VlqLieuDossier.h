#pragma once
// The places of disciplinary files over the current base.
#include "business/people/CadreObjetsVlq.h"
#include "model/shared/TableQdr_LieuDossier.h"

namespace business::people {

using model::shared::TypeGenreLieuDossier;

class TLieuDossier {
 public:
  TLieuDossier() = delete;
  // Empty for a missing row.
  static String StrNom(Cardinal ANumero);
};

class TListeLieuDossier : public TLieuDossier {
 public:
  TListeLieuDossier() = delete;
  // The places of the kind, by name.
  static TCardinalDynArray GetTableauArticlesDeGenre(TypeGenreLieuDossier AGenreLieu);
};

// Empty for 0 or a missing row.
String StrNomLieuDossierNumero(Cardinal ANumero);
// The place table's current row's name; empty when it has none.
String StrNomLieuDossierCourant();

}  // namespace business::people
