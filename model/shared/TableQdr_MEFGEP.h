#pragma once
// National MEF of the import nomenclature (staging table), each with its
// MEFSTAT4 code row.
#include "model/shared/TableQdr_MEFStat4GEP.h"

namespace model::shared {

using TypeChaineCourte6 = core::_TYPE_CHAINE_COURTE<6>;
using TypeChaineCourte11 = core::_TYPE_CHAINE_COURTE<11>;

struct TypeMEFGEP {
  Cardinal Ident = 0;
  TypeChaineCourte11 Matricule;
  TypeChaineCourte6 Code;
  TypeChaineCourte5 Code2;
  TypeChaineCourte6 Libelle;
  TypeChaineCourte40 LibelleLong;
  Cardinal Effectif = 0;
  Cardinal NumeroMEFStat4 = 0;
};
QUORVEL_DECRIRE_RECORD(TypeMEFGEP, Ident, Matricule, Code, Code2, Libelle, LibelleLong, Effectif, NumeroMEFStat4)

class TXiMEFGEP_Base : public TXiConvention<TypeMEFGEP> {
 public:
  explicit TXiMEFGEP_Base(TXiMEFStat4GEP* ATableMEFStat4GEP) : FTableMEFStat4GEP(ATableMEFStat4GEP) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroMEFStat4", FTableMEFStat4GEP, true);
  }

 protected:
  TXiMEFStat4GEP* FTableMEFStat4GEP;  // not owned
};

class TXiMEFGEP : public TXiMEFGEP_Base {
 public:
  using TXiMEFGEP_Base::TXiMEFGEP_Base;
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeMEFGEP);
