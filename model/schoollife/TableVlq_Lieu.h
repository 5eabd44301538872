#pragma once
// Places (communes), with their department and country (0 for none), as
// students' birth information names them through "InfoNaissance.NumeroLieu"
// (a nullable reference). A name is unique in the table, case ignored, so
// a place is found by its name alone; the places of a department come in
// name order.
#include "model/assessment/TableVlq_Commun.h"
#include "model/shared/TableQdr_Departement.h"
#include "model/shared/TableQdr_Pays.h"

namespace model::schoollife {

using core::Cardinal;
using core::String;
using core::TypeChaineCourte30;

struct TypeLieu {
  Cardinal Ident = 0;
  Cardinal NumeroDepartement = 0;  // 0 for none
  Cardinal NumeroPays = 0;         // 0 for none
  String CodeCommuneInsee;         // national code of the commune
  String Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeLieu, Ident, NumeroDepartement, NumeroPays, CodeCommuneInsee, Libelle)

class TXiLieu_Base : public objectdb::TXiConvention<TypeLieu> {
 public:
  TXiLieu_Base(model::shared::TXiDepartement* ATableDepartement, model::shared::TXiPays* ATablePays)
      : FTableDepartement(ATableDepartement), FTablePays(ATablePays) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroDepartement", FTableDepartement, true);
    DeclarerReference(u"NumeroPays", FTablePays, true);
  }
  // The name is taken as a short string: a longer one is looked up cut to 30.
  Cardinal NumeroArticleDeLibelle(const TypeChaineCourte30& ALibelle) {
    return NumeroArticleDe(FIndexParLibelle, &TypeLieu::Libelle, ALibelle.VersChaine());
  }
  // In name order.
  TCardinalDynArray NumerosArticlesDeDepartementNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParDepartementEtLibelle, &TypeLieu::NumeroDepartement, ANumero);
  }
  TCardinalDynArray NumerosArticlesDePaysNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParPays, &TypeLieu::NumeroPays, ANumero);
  }
  TIndex IndexParLibelle() const { return FIndexParLibelle; }
  TIndex IndexParDepartement() const { return FIndexParDepartement; }
  TIndex IndexParDepartementEtLibelle() const { return FIndexParDepartementEtLibelle; }
  TIndex IndexParPays() const { return FIndexParPays; }

 protected:
  model::shared::TXiDepartement* FTableDepartement;  // not owned
  model::shared::TXiPays* FTablePays;                // not owned
  TIndex FIndexParLibelle = CreerIndexSuivant(Unique, {u"Libelle"});                                           // 2
  TIndex FIndexParDepartement = CreerIndexSuivant(NonUnique, {u"NumeroDepartement"});                          // 3
  TIndex FIndexParDepartementEtLibelle = CreerIndexSuivant(NonUnique, {u"NumeroDepartement", u"Libelle"});  // 4
  TIndex FIndexParPays = CreerIndexSuivant(NonUnique, {u"NumeroPays"});                                        // 5
};

class TXiLieu : public TXiLieu_Base {
 public:
  using TXiLieu_Base::TXiLieu_Base;
  void InitialiserArticle(TypeLieu& ALieu) override {
    TXiLieu_Base::InitialiserArticle(ALieu);
    ALieu.NumeroDepartement = 0;
    ALieu.NumeroPays = 0;
  }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeLieu);
