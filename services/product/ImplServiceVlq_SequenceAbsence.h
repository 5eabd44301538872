#pragma once
// The named sequences of the day (morning, meal, evening, night) that
// absences are entered by. No operation opens a transaction.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

// A time of day written exactly "hh:mm:ss" (two digits each, hours below
// 24, minutes and seconds below 60), as a fraction of a day; anything else
// raises core::EConvertError.
core::TDateTime LireHeureStricte(core::StringView ATexte);
// The time of an hour text of the "08h30" form: its third character read as
// ":" and ":00" added, then read as above (so "8h30" raises).
core::TDateTime HeureDeChaineSequence(const core::String& AChaine);

class TServiceSequenceAbsence : public TServiceVlqDe<mc::IServiceSequenceAbsence> {
 public:
  using TServiceVlqDe<mc::IServiceSequenceAbsence>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeSequenceAbsence& ASequenceAbsence, Cardinal& ANumeroCree) override;
  // The code is cut to 2 characters and the texts to 5. Both times come from
  // the texts; when either does not read, both are 0 and the sequence is
  // made all the same.
  [[nodiscard]] TResultat Creer(const core::String& ACodeSeq, const core::String& AChaineHeureD, const core::String& AChaineHeureF,
                                mc::TypeGenreSequence AGenre, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroSequenceAbsence) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauSequencesAbsence, TOption AOption) override;
  [[nodiscard]] TResultat SupprimerToutes(TOption AOption) override;
};

}  // namespace services::product
