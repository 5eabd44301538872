#pragma once
// The base's subjects. The empty subject kept from older bases
// (NumeroArticleVide, a row with neither label nor code) is the one row
// that may be neither changed nor deleted; a new teacher prefers it.
#include "model/params/ParametresQdr_Previsionnel.h"
#include "model/shared/TableQdr_Discipline.h"
#include "model/shared/TableQdr_MetaMatiere.h"

namespace model::shared {

struct TypeMatiere {
  Cardinal Ident = 0;
  String Code;
  String Libelle;
  String LibelleLong;
  TColor CouleurMatiere = 0;
  Cardinal NumeroMetaMatiere = 0;
  Cardinal NumeroDiscipline = 0;
  Cardinal EffectifParGroupe = 0;
  bool EstExtraite = false;
  Integer ValeurTriMatiere = 0;
  bool EstSpecialite = false;
  bool EstLVE = false;
};
QUORVEL_DECRIRE_RECORD(TypeMatiere, Ident, Code, Libelle, LibelleLong, CouleurMatiere, NumeroMetaMatiere,
                       NumeroDiscipline, EffectifParGroupe, EstExtraite, ValeurTriMatiere, EstSpecialite, EstLVE)

class TXiMatiere_Base : public TXiConvention<TypeMatiere> {
 public:
  TXiMatiere_Base(model::params::TParametresPrevisionnel* AParametresPrevisionnel, TXiDiscipline* ATableDiscipline,
                  TXiMetaMatiere* ATableMetaMatiere)
      : FParametresPrevisionnel(AParametresPrevisionnel),
        FTableDiscipline(ATableDiscipline),
        FTableMetaMatiere(ATableMetaMatiere) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroDiscipline", FTableDiscipline, true);
    DeclarerReference(u"NumeroMetaMatiere", FTableMetaMatiere, true);
  }
  TCardinalDynArray NumerosArticlesDeMetaMatiereNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeMatiere::NumeroMetaMatiere, ANumero);
  }
  TIndex IndexParMetaMatiere() const { return FIndexParMetaMatiere; }
  TIndex IndexParLibelleEtCode() const { return FIndexParLibelleEtCode; }

 protected:
  model::params::TParametresPrevisionnel* FParametresPrevisionnel;  // not owned
  TXiDiscipline* FTableDiscipline;                                   // not owned
  TXiMetaMatiere* FTableMetaMatiere;                                 // not owned
  TIndex FIndexParMetaMatiere = CreerIndexSuivant(NonUnique, {u"NumeroMetaMatiere"});       // 2
  TIndex FIndexParLibelleEtCode = CreerIndexSuivant(NonUnique, {u"Libelle", u"Code"});      // 3
};

class TXiMatiere : public TAvecArticlesPreExistants<TXiMatiere_Base> {
 public:
  using TAvecArticlesPreExistants::TAvecArticlesPreExistants;

  // Colour $C0C0C0, sort value $80000001, no discipline nor meta-subject,
  // the forecast's students per group, not extracted, the rest empty.
  void InitialiserArticle(TypeMatiere& AMatiere) override;
  bool EstModifiable(Cardinal ANumero) override { return !EstLeNumeroVide(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EstLeNumeroVide(ANumero); }
  static bool EstLArticleVide(const TypeMatiere& AMatiere) { return AMatiere.Libelle.empty() && AMatiere.Code.empty(); }

  String StrCodeMatiere(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeMatiere::Code); }
  bool EstLVE(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeMatiere::EstLVE); }
  Cardinal GetNumeroMetaMatiere(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeMatiere::NumeroMetaMatiere); }
  // The subject's meta-subject is the first (second) modern language.
  bool EstUneLV1(Cardinal ANumero) const { return OrigineMeta(ANumero) == TypeOrigineCreationMetaMatiere::OCMM_Pre_LV1; }
  bool EstUneLV2(Cardinal ANumero) const { return OrigineMeta(ANumero) == TypeOrigineCreationMetaMatiere::OCMM_Pre_LV2; }

 private:
  bool EstLeNumeroVide(Cardinal ANumero) const { return ANumero != 0 && ANumero == NumeroArticleVide(); }
  TypeOrigineCreationMetaMatiere OrigineMeta(Cardinal ANumero) const;
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeMatiere);
