#pragma once
// The internship sessions: a labelled period (first and last day) of one
// kind of internship. Two sessions may share kind and label.
#include "core/Types.h"
#include "model/assessment/TableVlq_Commun.h"
#include "model/schoollife/TableVlq_TypeDeStage.h"

namespace model::schoollife {

using core::Cardinal;
using core::String;
using core::TDateTime;
using model::shared::TypeChaineCourte255;
using objectdb::TCardinalDynArray;

struct TypeSessionDeStage {
  Cardinal Ident = 0;
  TypeChaineCourte255 Libelle;
  TDateTime DateDebut = 0;  // first day
  TDateTime DateFin = 0;    // last day
  Cardinal NumeroTypeDeStage = 0;  // never 0
};
QUORVEL_DECRIRE_RECORD(TypeSessionDeStage, Ident, Libelle, DateDebut, DateFin, NumeroTypeDeStage)

class TXiSessionDeStage_Base : public objectdb::TXiConvention<TypeSessionDeStage> {
 public:
  explicit TXiSessionDeStage_Base(TXiTypeDeStage* ATableTypeDeStage) : FTableTypeDeStage(ATableTypeDeStage) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroTypeDeStage", FTableTypeDeStage, false);
  }

  // In label order.
  TCardinalDynArray NumerosArticlesDeTypeDeStageNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParTypeDeStageEtLibelle, &TypeSessionDeStage::NumeroTypeDeStage, ANumero);
  }

  TIndex IndexParTypeDeStageEtLibelle() const { return FIndexParTypeDeStageEtLibelle; }
  TIndex IndexParLibelleEtDateDebut() const { return FIndexParLibelleEtDateDebut; }

 protected:
  TXiTypeDeStage* FTableTypeDeStage;  // not owned

  TIndex FIndexParTypeDeStageEtLibelle = CreerIndexSuivant(NonUnique, {u"NumeroTypeDeStage", u"Libelle"});  // 2
  TIndex FIndexParLibelleEtDateDebut = CreerIndexSuivant(NonUnique, {u"Libelle", u"DateDebut"});           // 3
};

class TXiSessionDeStage : public TXiSessionDeStage_Base {
 public:
  using TXiSessionDeStage_Base::TXiSessionDeStage_Base;

  // The in-company kind of the kinds' table; 0 before it is registered.
  Cardinal NumeroTypeDeStageParDefaut() const { return FTableTypeDeStage ? FTableTypeDeStage->NumeroEnEntreprise() : 0; }
  // Without the flag, index 2's exact lookup on both fields; with it, only
  // the first session at or after (kind, ASCII-folded label), accepted when
  // of that kind and equal to the label trimmed, case and accents ignored.
  Cardinal TrouverNumeroDeTypeEtLibelle(Cardinal ANumeroTypeDeStage, const String& ALibelle, bool AAuxAccentsPre) {
    TypeSessionDeStage cle{};
    cle.NumeroTypeDeStage = ANumeroTypeDeStage;
    return model::shared::NumeroArticleDeNoms(*FIndexParTypeDeStageEtLibelle, cle, 2, AAuxAccentsPre,
                                              {model::shared::NomCherche(&TypeSessionDeStage::Libelle, ALibelle)});
  }
  // 0 for a number naming no session.
  TDateTime GetDateDebut(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeSessionDeStage::DateDebut); }
  TDateTime GetDateFin(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeSessionDeStage::DateFin); }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeSessionDeStage);
