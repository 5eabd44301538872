#pragma once
// The ready-made appraisal texts teachers pick from, grouped by appraisal
// family, each common to the school (no teacher) or owned by one teacher:
// a common text and a teacher's may share family and wording.
#include "model/assessment/TableVlq_FamilleGenerique.h"

namespace model::assessment {

struct TypeAppreciationGenerique {
  Cardinal Ident = 0;
  Cardinal NumeroFamilleGenerique = 0;  // TXiFamilleGenerique, required
  String Libelle;
  Cardinal NumeroProfesseur = 0;  // TXiProfesseur, 0: common to the school
};
QUORVEL_DECRIRE_RECORD(TypeAppreciationGenerique, Ident, NumeroFamilleGenerique, Libelle, NumeroProfesseur)

class TXiAppreciationGenerique_Base : public TXiConvention<TypeAppreciationGenerique> {
 public:
  TXiAppreciationGenerique_Base(TXiFamilleGenerique* ATableFamilleGenerique,
                                model::shared::TXiProfesseur* ATableProfesseur)
      : FTableFamilleGenerique(ATableFamilleGenerique), FTableProfesseur(ATableProfesseur) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroFamilleGenerique", FTableFamilleGenerique, false},
                        {u"NumeroProfesseur", FTableProfesseur, true}});
  }

  Cardinal NumeroArticleDeFamilleProfesseurEtLibelle(Cardinal ANumeroFamilleGenerique, Cardinal ANumeroProfesseur,
                                                     const String& ALibelle) {
    return NumeroArticleDe(FIndexParFamilleProfesseurEtLibelle, &TypeAppreciationGenerique::NumeroFamilleGenerique,
                           ANumeroFamilleGenerique, &TypeAppreciationGenerique::NumeroProfesseur, ANumeroProfesseur,
                           &TypeAppreciationGenerique::Libelle, ALibelle);
  }
  // By owner, then wording.
  TCardinalDynArray NumerosArticlesDeFamilleGeneriqueNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParFamilleProfesseurEtLibelle, &TypeAppreciationGenerique::NumeroFamilleGenerique,
                             ANumero);
  }
  // In article-number order (no index leads with the teacher); 0 gives the
  // texts common to the school.
  TCardinalDynArray NumerosArticlesDeProfesseurNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeAppreciationGenerique::NumeroProfesseur, ANumero);
  }

  TIndex IndexParFamilleProfesseurEtLibelle() const { return FIndexParFamilleProfesseurEtLibelle; }

 protected:
  TXiFamilleGenerique* FTableFamilleGenerique;  // not owned
  model::shared::TXiProfesseur* FTableProfesseur;  // not owned

  TIndex FIndexParFamilleProfesseurEtLibelle =
      CreerIndexSuivant(Unique, {u"NumeroFamilleGenerique", u"NumeroProfesseur", u"Libelle"});  // 2
};

class TXiAppreciationGenerique : public TXiAppreciationGenerique_Base {
 public:
  using TXiAppreciationGenerique_Base::TXiAppreciationGenerique_Base;
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeAppreciationGenerique);
