#pragma once
// National programmes of study (MEF) of the base, each at a level and
// possibly tied to an imported national MEF.
#include "model/params/ParametresQdr_Previsionnel.h"
#include "model/shared/TableQdr_MEFGEP.h"
#include "model/shared/TableQdr_Niveau.h"

namespace model::shared {

struct TypeMEF {
  Cardinal Ident = 0;
  String Matricule;
  String Code;
  String Code2;
  String Libelle;
  String LibelleLong;
  Cardinal NumeroNiveau = 0;
  Cardinal NumeroMEFGEP = 0;
  Cardinal EffectifParClasse = 0;
  Cardinal EffectifMEF = 0;
  bool CreationManuelle = false;
};
QUORVEL_DECRIRE_RECORD(TypeMEF, Ident, Matricule, Code, Code2, Libelle, LibelleLong, NumeroNiveau, NumeroMEFGEP,
                       EffectifParClasse, EffectifMEF, CreationManuelle)

class TXiMEF_Base : public TXiConvention<TypeMEF> {
 public:
  TXiMEF_Base(TXiMEFGEP* ATableMEFGEP, TXiNiveau* ATableNiveau,
              model::params::TParametresPrevisionnel* AParametresPrevisionnel)
      : FTableMEFGEP(ATableMEFGEP), FTableNiveau(ATableNiveau), FParametresPrevisionnel(AParametresPrevisionnel) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroNiveau", FTableNiveau, true);
    DeclarerReference(u"NumeroMEFGEP", FTableMEFGEP, true);
  }
  Cardinal NumeroArticleDeCodeEtCode2(const String& ACode, const String& ACode2) {
    return NumeroArticleDe(FIndexParCodeEtCode2, &TypeMEF::Code, ACode, &TypeMEF::Code2, ACode2);
  }
  TIndex IndexParCodeEtCode2() const { return FIndexParCodeEtCode2; }

 protected:
  TXiMEFGEP* FTableMEFGEP;                                           // not owned
  TXiNiveau* FTableNiveau;                                           // not owned
  model::params::TParametresPrevisionnel* FParametresPrevisionnel;  // not owned
  TIndex FIndexParCodeEtCode2 = CreerIndexSuivant(NonUnique, {u"Code", u"Code2"});  // 2
};

class TXiMEF : public TXiMEF_Base {
 public:
  using TXiMEF_Base::TXiMEF_Base;
  // The forecast's students per class, the rest empty.
  void InitialiserArticle(TypeMEF& AMEF) override {
    ViderArticle(AMEF);
    AMEF.EffectifParClasse = FParametresPrevisionnel ? FParametresPrevisionnel->NombreElevesParClasseParDefaut() : 0;
  }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeMEF);
