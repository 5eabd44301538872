#include "services/product/ServicePublicationSurInternet.h"

namespace services::product {

using model::schoollife::TypePublicationSurInternet;

namespace {

// One of the three tracked fields of a node: current, default, set by hand.
// Writes only when the current one differs, or when a product value
// (AModifie false) differs from the default.
template <class V>
void ModifierSuivi(model::schoollife::TXiPublicationSurInternet& ATable, Cardinal ANumero, const V& AValeur,
                   bool AModifie, V TypePublicationSurInternet::*ACourant, V TypePublicationSurInternet::*ADefaut,
                   bool TypePublicationSurInternet::*AFlag) {
  services::shared::TServicesBase::VerifierModifiable(ATable, ANumero);
  TypePublicationSurInternet noeud = ATable.Get(ANumero);
  if (noeud.*ACourant == AValeur && (AModifie || noeud.*ADefaut == AValeur)) return;
  noeud.*ACourant = AValeur;
  if (!AModifie) noeud.*ADefaut = AValeur;
  noeud.*AFlag = AModifie;
  ATable.ModifierCS(ANumero, noeud);
}

}  // namespace

TRef<core::IResultat> TServicePublicationSurInternet::CreerSurModele(
    const model::contracts::TypePublicationSurInternet& ANoeud, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), LigneDe<TypePublicationSurInternet>(ANoeud));
  return {};
}

TRef<core::IResultat> TServicePublicationSurInternet::Creer(Cardinal AIdentPere, const String& ANom, Cardinal AIndice,
                                                            model::contracts::TypeHttpVariable AGenreVariable,
                                                            const String& AValeur, Cardinal ARangPublication,
                                                            bool APublie, Cardinal& ANumeroCree) {
  // The contract's enumeration is declared without its values: the same byte.
  const auto genre = static_cast<model::schoollife::TypeHttpVariable>(static_cast<core::Byte>(AGenreVariable));
  ANumeroCree = CreerNoeud(AIdentPere, ANom, AIndice, genre, AValeur, ARangPublication, APublie);
  return {};
}

Cardinal TServicePublicationSurInternet::CreerNoeud(Cardinal AIdentPere, const String& ANom, Cardinal AIndice,
                                                    model::schoollife::TypeHttpVariable AGenreVariable,
                                                    const String& AValeur, Cardinal ARangPublication, bool APublie) {
  return shared::CreerArticle(Table(), [&](TypePublicationSurInternet& n) {
    n.IdentPere = AIdentPere;
    n.Nom = ANom;
    n.Indice = AIndice;
    n.TypeVariable = AGenreVariable;
    n.Valeur = n.ValeurParDefaut = AValeur;
    n.ValeurModifie = false;
    n.Rang = n.RangParDefaut = ARangPublication;
    n.RangModifie = false;
    n.Publie = n.PublieParDefaut = APublie;
    n.PublieModifie = false;
  });
}

TRef<core::IResultat> TServicePublicationSurInternet::Modifier(
    Cardinal ANumero, const model::contracts::TypePublicationSurInternet& ANoeud) {
  VerifierModifiable(Table(), ANumero);
  shared::ModifierEnregistrement(Table(), ANumero, LigneDe<TypePublicationSurInternet>(ANoeud));
  return {};
}

TRef<core::IResultat> TServicePublicationSurInternet::ModifierValeur(Cardinal ANumero, const String& AValeur,
                                                                     bool AValeurModifie) {
  ModifierSuivi(Table(), ANumero, AValeur, AValeurModifie, &TypePublicationSurInternet::Valeur,
                &TypePublicationSurInternet::ValeurParDefaut, &TypePublicationSurInternet::ValeurModifie);
  return {};
}

TRef<core::IResultat> TServicePublicationSurInternet::ModifierRang(Cardinal ANumero, Cardinal ARang,
                                                                   bool ARangModifie) {
  ModifierSuivi(Table(), ANumero, ARang, ARangModifie, &TypePublicationSurInternet::Rang,
                &TypePublicationSurInternet::RangParDefaut, &TypePublicationSurInternet::RangModifie);
  return {};
}

TRef<core::IResultat> TServicePublicationSurInternet::ModifierPublie(Cardinal ANumero, bool APublie,
                                                                     bool APublieModifie) {
  ModifierSuivi(Table(), ANumero, APublie, APublieModifie, &TypePublicationSurInternet::Publie,
                &TypePublicationSurInternet::PublieParDefaut, &TypePublicationSurInternet::PublieModifie);
  return {};
}

TRef<core::IResultat> TServicePublicationSurInternet::ModifierIndice(Cardinal ANumero, Cardinal AIndice) {
  VerifierModifiable(Table(), ANumero);
  if (Table().Get(ANumero).Indice != AIndice)
    shared::ModifierArticle(Table(), ANumero, [&](TypePublicationSurInternet& n) { n.Indice = AIndice; });
  return {};
}

TRef<core::IResultat> TServicePublicationSurInternet::Supprimer(Cardinal ANumero) {
  Table().VerifierReference(ANumero, false);
  Table().DetruireCS(ANumero);
  return {};
}

}  // namespace services::product
