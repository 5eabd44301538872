#pragma once
// A node of the publication tree made by hand for tests, through the
// client-server write the publication service uses; its defaults are its
// values. The new node's Ident, 0 when refused.
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "objectdb/EssaiCreation_test.h"

namespace model::schoollife::essai {

inline Cardinal NoeudPublication(TXiPublicationSurInternet& ATable, Cardinal APere, const String& ANom,
                                 Cardinal AIndice, TypeHttpVariable AType = TypeHttpVariable::TypeHttpCategorie,
                                 const String& AValeur = {}, Cardinal ARang = 0, bool APublie = false) {
  TypePublicationSurInternet r;
  ATable.InitialiserArticle(r);
  r.Ident = ATable.GetIdentValide();
  r.IdentPere = APere;
  r.Nom = ANom;
  r.Indice = AIndice;
  r.TypeVariable = AType;
  r.Valeur = r.ValeurParDefaut = AValeur;
  r.Rang = r.RangParDefaut = ARang;
  r.Publie = r.PublieParDefaut = APublie;
  return objectdb::essai::CreeOuRefusee(ATable, r) ? r.Ident : 0;
}

}  // namespace model::schoollife::essai
