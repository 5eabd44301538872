#pragma once
// The settings of a class in a grading period: coefficient, rounding,
// closings, bulletin layout, school-life closing date and the publication
// of the bulletin and of the grade report. No operation opens a
// transaction or checks modifiability; each setter reads the row (a missing
// one raises), sets one field and writes it back.
//
// The "...DuTableau" forms record each element's outcome in a partial
// result; the "ModifierTableau..." forms are plain loops: the first element
// that fails raises out of the call and the elements after it stay as they
// were.
#include "model/contracts/Contrats.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using core::TRef;

class TServiceRelationPeriodeNotationClasse
    : public TServiceVlqDe<model::contracts::IServiceRelationPeriodeNotationClasse> {
 public:
  using TServiceVlqDe<model::contracts::IServiceRelationPeriodeNotationClasse>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;
  using TDateTime = core::TDateTime;

  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const model::contracts::TypeRelationPeriodeNotationClasse& ARelation,
                                                     Cardinal& ANumeroCree) override;
  // An official period gives the closing date (its end in the year
  // parameters); any period but 0 gives the report date (its start) and the
  // bulletin date (its end).
  [[nodiscard]] TRef<core::IResultat> Creer(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse, Cardinal& ANumeroCree) override;
  // Stored in 16 bits.
  [[nodiscard]] TRef<core::IResultat> ModifierCoefficient(Cardinal ANumero, Cardinal ACoefficient) override;
  [[nodiscard]] TRef<core::IResultat> ModifierArrondi(Cardinal ANumero, model::contracts::TypeArrondi AArrondi) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNoteCloture(Cardinal ANumero, bool ACloturer) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNoteClotureDuTableau(const TNumeros& ATableau, bool ACloturer, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierApprCloture(Cardinal ANumero, bool ACloturer) override;
  [[nodiscard]] TRef<core::IResultat> ModifierApprClotureDuTableau(const TNumeros& ATableau, bool ACloturer, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierB2ICloture(Cardinal ANumero, bool ACloturer) override;
  [[nodiscard]] TRef<core::IResultat> ModifierB2IClotureDuTableau(const TNumeros& ATableau, bool ACloturer, TOption AOption) override;
  // A relation whose grades or appraisals are closed keeps its layout (nil).
  [[nodiscard]] TRef<core::IResultat> ModifierBulletin(Cardinal ANumero, Cardinal ANumeroBulletin) override;
  [[nodiscard]] TRef<core::IResultat> ModifierBulletinDuTableau(const TNumeros& ATableau, Cardinal ANumeroBulletin,
                                                                TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateClotureVS(Cardinal ANumero, TDateTime ADateClotureVS) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateClotureVSDuTableau(const TNumeros& ATableau, TDateTime ADateClotureVS,
                                                                     TOption AOption) override;
  // Each relation takes its class's council date of its period's rank; a
  // relation without such a date (0, or a period of no rank) is skipped and
  // not recorded.
  [[nodiscard]] TRef<core::IResultat> ModifierDateClotureVSDuTableauParLaDateConseil(const TNumeros& ATableau,
                                                                                     TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateBulletin(Cardinal ANumero, TDateTime ADate) override;
  [[nodiscard]] TRef<core::IResultat> ModifierTableauDatePublicationBulletin(const TNumeros& ATableau, TDateTime ADate,
                                                                             TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierPublierBulletin(Cardinal ANumero, bool ABulletinPublie) override;
  [[nodiscard]] TRef<core::IResultat> ModifierTableauPublierBulletin(const TNumeros& ATableau, bool ABulletinPublie,
                                                                     TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateReleve(Cardinal ANumero, TDateTime ADate) override;
  [[nodiscard]] TRef<core::IResultat> ModifierTableauDatePublicationReleve(const TNumeros& ATableau, TDateTime ADate,
                                                                           TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierPublierReleve(Cardinal ANumero, bool ARelevePublie) override;
  [[nodiscard]] TRef<core::IResultat> ModifierTableauPublierReleve(const TNumeros& ATableau, bool ARelevePublie,
                                                                   TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumero) override;
};

// The rank (1 to 3) of a class's council date for a grading period: first
// term and first semester 2, second term and second semester 3, third term
// and the year 1; 0 for any other period.
Cardinal RangConseilDePeriode(Cardinal ANumeroPeriodeNotation);

}  // namespace services::product
