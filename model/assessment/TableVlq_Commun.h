#pragma once
// What every product table module takes in: the shared tables' kit (the
// declaration kit, the accent-flag lookups, the short strings, the record
// descriptions) and their names in this namespace, and the standard row that
// a few tables designate.
#include "model/shared/TableQdr_Commun.h"

namespace model::assessment {

using core::Byte;
using core::Cardinal;
using core::Integer;
using core::String;
using core::StringView;
using model::shared::ChampDecrit;
using model::shared::TColor;
using objectdb::TAvecArticlesPreExistants;
using objectdb::TCardinalDynArray;
using objectdb::TXiConvention;
using objectdb::TXiProvisoire;

using model::shared::TypeChaineCourte127;
using model::shared::TypeChaineCourte150;
using model::shared::TypeChaineCourte16;
using model::shared::TypeChaineCourte20;
using model::shared::TypeChaineCourte30;
using model::shared::TypeChaineCourte40;
using model::shared::TypeChaineCourte50;
using model::shared::TypeChaineCourte80;


// The row the initial-row step designates as the table's standard one
// (FNumeroStandard, 0 until declared), which new rows of other tables take
// by default. Setting it opens a requested transaction level, like any
// change; only tables that say so forget it when emptied.
template <class Base>
class TAvecNumeroStandard : public Base {
 public:
  using Base::Base;

  Cardinal NumeroStandard() const { return FNumeroStandard; }
  void SetNumeroStandard(Cardinal ANumero) {
    this->OuvrirNiveauDemande();
    FNumeroStandard = ANumero;
  }
  bool EstLeStandard(Cardinal ANumero) const { return ANumero != 0 && ANumero == FNumeroStandard; }

 protected:
  Cardinal FNumeroStandard = 0;
};

// A table whose one built-in row is its empty row (FNumeroArticleVide, 0
// until designated): that row alone is neither modifiable nor deletable,
// and it is left out of the user's row count.
template <class Base>
class TAvecArticleVideProtege : public TAvecArticlesPreExistants<Base> {
 public:
  using TAvecArticlesPreExistants<Base>::TAvecArticlesPreExistants;

  bool EstModifiable(Cardinal ANumero) override { return !EstLArticleVide(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EstLArticleVide(ANumero); }
  bool EstLArticleVide(Cardinal ANumero) const { return ANumero != 0 && ANumero == this->FNumeroArticleVide; }
  Integer NombreArticlesNonInitiaux() const {
    return static_cast<Integer>(this->NombreArticles()) - (this->FNumeroArticleVide != 0 ? 1 : 0);
  }
};

}  // namespace model::assessment
