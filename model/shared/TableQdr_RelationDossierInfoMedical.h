#pragma once
// Which medical information items a student's medical file lists, one row
// per pair, with a reminder date (for a vaccination, the next booster; 0
// when none). Both references are required.
#include "model/shared/TableQdr_DossierMedical.h"
#include "model/shared/TableQdr_InfoMedicale.h"

namespace model::shared {

struct TypeRelationDossierInfoMedical {
  Cardinal Ident = 0;
  Cardinal NumeroDossierMedical = 0;
  Cardinal NumeroInfoMedicale = 0;
  TDateTime DateRappel = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationDossierInfoMedical, Ident, NumeroDossierMedical, NumeroInfoMedicale, DateRappel)

class TXiRelationDossierInfoMedical_Base : public TXiConvention<TypeRelationDossierInfoMedical> {
 public:
  using T = TypeRelationDossierInfoMedical;
  TXiRelationDossierInfoMedical_Base(TXiDossierMedical* ATableDossierMedical, TXiInfoMedicale* ATableInfoMedicale)
      : FTableDossierMedical(ATableDossierMedical), FTableInfoMedicale(ATableInfoMedicale) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroDossierMedical", FTableDossierMedical, false},
                        {u"NumeroInfoMedicale", FTableInfoMedicale, false}});
  }

  Cardinal NumeroArticleDeDossierEtInfo(Cardinal ANumeroDossierMedical, Cardinal ANumeroInfoMedicale) {
    return NumeroArticleDe(FIndexParDossierEtInfo, &T::NumeroDossierMedical, ANumeroDossierMedical,
                           &T::NumeroInfoMedicale, ANumeroInfoMedicale);
  }
  // The links of a file, by item number (index 2).
  TCardinalDynArray NumerosArticlesDeDossierMedicalNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParDossierEtInfo, &T::NumeroDossierMedical, ANumero);
  }
  // The links of an item, by file number (index 3).
  TCardinalDynArray NumerosArticlesDInfoMedicaleNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParInfoEtDossier, &T::NumeroInfoMedicale, ANumero);
  }
  // The other side of the links, in the same orders.
  TCardinalDynArray NumerosInfosMedicalesDeDossierMedicalNumero(Cardinal ANumero) {
    return ValeursDe(&T::NumeroInfoMedicale, NumerosArticlesDeDossierMedicalNumero(ANumero));
  }
  TCardinalDynArray NumerosDossiersMedicalsDInfoMedicaleNumero(Cardinal ANumero) {
    return ValeursDe(&T::NumeroDossierMedical, NumerosArticlesDInfoMedicaleNumero(ANumero));
  }
  TIndex IndexParDossierEtInfo() const { return FIndexParDossierEtInfo; }
  TIndex IndexParInfoEtDossier() const { return FIndexParInfoEtDossier; }

 protected:
  TXiDossierMedical* FTableDossierMedical;  // not owned
  TXiInfoMedicale* FTableInfoMedicale;      // not owned
  TIndex FIndexParDossierEtInfo = CreerIndexSuivant(Unique, {u"NumeroDossierMedical", u"NumeroInfoMedicale"});  // 2
  TIndex FIndexParInfoEtDossier = CreerIndexSuivant(NonUnique, {u"NumeroInfoMedicale", u"NumeroDossierMedical"});  // 3
};

class TXiRelationDossierInfoMedical : public TXiRelationDossierInfoMedical_Base {
 public:
  using TXiRelationDossierInfoMedical_Base::TXiRelationDossierInfoMedical_Base;
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeRelationDossierInfoMedical);
