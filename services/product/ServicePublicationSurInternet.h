#pragma once
// The tree of web publication settings. Each node keeps, beside its current
// value, rank and published flag, the default it was created with and
// whether the current one was set by hand; the setters keep that: a value
// from the product (AModifie false) moves the default along, a value from a
// user (true) keeps it and marks the node. No operation opens a
// transaction: each write joins the caller's.
#include "model/contracts/Contrats.h"
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using core::String;
using core::TRef;

class TServicePublicationSurInternet : public TServiceVlqDe<model::contracts::IServicePublicationSurInternet> {
 public:
  using TServiceVlqDe<model::contracts::IServicePublicationSurInternet>::TServiceDe;
  model::schoollife::TXiPublicationSurInternet& Table() const {
    return *BaseVlq(FBaseXiVlq).XiPublicationSurInternet();
  }

  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const model::contracts::TypePublicationSurInternet& ANoeud,
                                                     Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Creer(Cardinal AIdentPere, const String& ANom, Cardinal AIndice,
                                            model::contracts::TypeHttpVariable AGenreVariable, const String& AValeur,
                                            Cardinal ARangPublication, bool APublie, Cardinal& ANumeroCree) override;
  // The same with the kind as the table's own.
  Cardinal CreerNoeud(Cardinal AIdentPere, const String& ANom, Cardinal AIndice,
                      model::schoollife::TypeHttpVariable AGenreVariable, const String& AValeur,
                      Cardinal ARangPublication, bool APublie);
  [[nodiscard]] TRef<core::IResultat> Modifier(Cardinal ANumero, const model::contracts::TypePublicationSurInternet& ANoeud) override;
  [[nodiscard]] TRef<core::IResultat> ModifierValeur(Cardinal ANumero, const String& AValeur, bool AValeurModifie) override;
  [[nodiscard]] TRef<core::IResultat> ModifierRang(Cardinal ANumero, Cardinal ARang, bool ARangModifie) override;
  [[nodiscard]] TRef<core::IResultat> ModifierIndice(Cardinal ANumero, Cardinal AIndice) override;
  [[nodiscard]] TRef<core::IResultat> ModifierPublie(Cardinal ANumero, bool APublie, bool APublieModifie) override;
  // The node's children are not touched: a node still parent of others is
  // refused by the table.
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumero) override;
};

}  // namespace services::product
