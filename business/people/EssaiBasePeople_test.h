#pragma once
// The people layer's tests work on a whole product base registered at rank
// 0 and made current; its year runs from 1 September to 4 July, trimesters
// end on 1 December, 15 March and 4 July, semesters on 1 February and 4
// July. The six built-in periods are rows 1 to 6. Rows are local creations.
#include <gtest/gtest.h>

#include <memory>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/people/CadreObjetsVlq.h"
#include "core/Traduction.h"
#include "model/queries/EssaiVisu_test.h"
#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"

namespace business::people::essai {

using model::queries::essai::Ligne;
using model::params::TypePeriodeNotationOfficielle;
using model::shared::TypeGenrePeriodeNotation;

inline TDateTime D(int AAnnee, int AMois, int AJour) { return platform::EncoderDate(AAnnee, AMois, AJour); }

inline const TDateTime kPremiere = D(2026, 9, 1);
inline const TDateTime kDerniere = D(2027, 7, 4);
inline const TDateTime kFinT1 = D(2026, 12, 1);
inline const TDateTime kFinT2 = D(2027, 3, 15);
inline const TDateTime kFinS1 = D(2027, 2, 1);

// Gives a product base the default week grid, its year and its six built-in
// periods.
inline void PreparerBase(TBaseXiVlq& ABase) {
  using PO = TypePeriodeNotationOfficielle;
  auto& grille = *ABase.ParametresGrille();
  grille.Initialiser();
  grille.InitialiserJoursOuvres(grille.JoursOuvres());
  auto& annee = *ABase.ParametresAnnee();
  annee.SetPremiereEtDerniereDate(kPremiere, kDerniere, true);
  const std::pair<PO, TDateTime> fins[] = {{PO::PremierTrimestre, kFinT1}, {PO::SecondTrimestre, kFinT2},
                                           {PO::TroisiemeTrimestre, kDerniere}, {PO::PremierSemestre, kFinS1},
                                           {PO::SecondSemestre, kDerniere}, {PO::PeriodeContinue, kDerniere}};
  for (const auto& [p, d] : fins) annee.SetDateFinPeriodeNotationOfficielle(p, d);
  auto* periodes = ABase.XiPeriodeNotation();
  for (const auto& std : model::assessment::kPeriodesStd) {
    const Cardinal n = Ligne(periodes, [&](model::assessment::TypePeriodeNotation& p) {
      p.Libelle = model::assessment::TypeChaineCourte20(core::Traduire(std.CleLibelle));
      p.InfosPeriodeNotation = std.Infos;
      p.Modifiable = false;
    });
    periodes->DeclarerPeriodeStd(n, std.Genre);
  }
}

class TFixtureBase : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ReinitialiserContexteProcessus();
    PreparerBase(*Base);
    model::queries::TContexteBaseCourante::Recenser(*Base);
    AffecterRangBaseCourante(0);
  }
  void TearDown() override {
    model::queries::TContexteBaseCourante::Retirer(*Base);
    platform::ReinitialiserContexteProcessus();
    business::assessment::InstallerBaseVlq({});
  }
  Cardinal Periode(const String& ALibelle, bool AModifiable = true, TDateTime ADebut = 0, TDateTime AFin = 0) {
    return Ligne(Base->XiPeriodeNotation(), [&](model::assessment::TypePeriodeNotation& p) {
      p.Libelle = model::assessment::TypeChaineCourte20(ALibelle);
      p.Modifiable = AModifiable;
      p.DateDebut = ADebut;
      p.DateFin = AFin;
    });
  }

  Cardinal Classe(const String& ANom) {
    return Ligne(Base->XiClasse(), [&](model::assessment::TypeClasse& c) { c.Nom = decltype(c.Nom)(ANom); });
  }
  Cardinal Eleve(const String& ANom, const String& APrenom = u"") {
    return Ligne(Base->XiEleve(), [&](model::assessment::TypeEleve& r) {
      r.Nom = ANom;
      r.Prenom = APrenom;
    });
  }
  Cardinal Appartenance(Cardinal AClasse, Cardinal AEleve, TDateTime ADebut, TDateTime AFin) {
    return Ligne(Base->XiRelationClasseEleve(), [&](model::assessment::TypeRelationClasseEleve& r) {
      r.NumeroClasse = AClasse;
      r.NumeroEleve = AEleve;
      r.DateDebut = ADebut;
      r.DateFin = AFin;
    });
  }

  // A grade of the student on a new assignment of that date; the grade's row.
  Cardinal NoteDatee(Cardinal AEleve, TDateTime ADate, model::assessment::TypeNote ANote = 10,
                     Cardinal* ADevoir = nullptr) {
    if (!FServiceNotes) FServiceNotes = Ligne(Base->XiService(), [](model::assessment::TypeService&) {});
    const Cardinal d = Ligne(Base->XiDevoir(), [&](model::assessment::TypeDevoir& x) {
      x.NumeroService = FServiceNotes;
      x.DateDevoir = ADate;
    });
    if (ADevoir) *ADevoir = d;
    return Ligne(Base->XiNoteDEleve(), [&](model::assessment::TypeNoteDEleve& x) {
      x.NumeroDevoir = d;
      x.NumeroEleve = AEleve;
      x.Note = ANote;
    });
  }

  std::unique_ptr<TBaseXiVlq> Base = TBaseXiVlq::Creer(0);
  Cardinal FServiceNotes = 0;
};

}  // namespace business::people::essai
