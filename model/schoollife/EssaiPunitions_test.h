#pragma once
// The followed absences' test base with the punishment tables as the
// product base wires them, over the file objects (the motives) and places
// they point to; helpers make a kind, a punishment of a kind, a session of
// a punishment and a postponement with the fields a test names.
#include <gtest/gtest.h>

#include "model/schoollife/EssaiAbsencesSuivies_test.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_ProgrammationPunition.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_ReportPunition.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_ObjetDossier.h"

namespace model::schoollife::essai {

class TBasePunitions : public TBaseAbsencesSuivies {
 public:
  TBasePunitions();
  void InstancierTables() override;

  // A kind of that label, with the table's defaults and the caller's fields.
  template <class F>
  Cardinal NaturePunition(const String& ALibelle, F ARemplir) {
    return CreerAvecDefauts(*NaturesPunition, [&](TypeNaturePunition& n) {
      n.Libelle = ALibelle;
      ARemplir(n);
    });
  }
  Cardinal NaturePunition(const String& ALibelle);
  // A punishment of the kind, with the caller's fields.
  template <class F>
  Cardinal Punition(Cardinal ANature, F ARemplir) {
    return CreerAvecDefauts(*Punitions, [&](TypePunition& p) {
      p.NumeroNaturePunition = ANature;
      ARemplir(p);
    });
  }
  // A session of the punishment, with the caller's fields.
  template <class F>
  Cardinal Programmation(Cardinal APunition, F ARemplir) {
    return CreerAvecDefauts(*ProgrammationsPunition, [&](TypeProgrammationPunition& p) {
      p.NumeroPunition = APunition;
      ARemplir(p);
    });
  }
  template <class F>
  Cardinal Report(F ARemplir) {
    return CreerAvecDefauts(*ReportsPunition, ARemplir);
  }

  model::shared::TXiObjetDossier* ObjetsDossier;
  model::shared::TXiLieuDossier* LieuxDossier;
  TXiNaturePunition* NaturesPunition;
  TXiPunition* Punitions;
  TXiReportPunition* ReportsPunition;
  TXiProgrammationPunition* ProgrammationsPunition;

 protected:
  // For a base that adds tables: it builds itself once its own are declared.
  explicit TBasePunitions(TSansConstruire);
};

// The absences' rows, a staff member, a motive, a school-life place and a
// detention kind.
class TFixturePunitions : public TFixtureAbsencesDe<TBasePunitions> {
 protected:
  TFixturePunitions();
  ~TFixturePunitions() override;
  void SetUp() override;

  Cardinal personnel = 0, motif = 0, lieu = 0, retenue = 0;
};

}  // namespace model::schoollife::essai
