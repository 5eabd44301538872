#pragma once
// A product base with the punishment sessions' and postponements' services
// in the test's list, a detention kind with one punishment, a file place, a
// staff member and a teacher to name; fakes replace either service where a
// test makes it fail.
#include <gtest/gtest.h>

#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_ProgrammationPunition.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_ReportPunition.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_Personnel.h"
#include "services/product/ImplServiceVlq_ProgrammationPunition.h"
#include "services/product/ImplServiceVlq_ReportPunition.h"
#include "services/product/LignesContrats.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai {

namespace sl = model::schoollife;
namespace mc = model::contracts;
using model::queries::essai::Ligne;
using OOT = objectdb::TypeOptionOperationTableau;

template <class C>
void PersisterTablesPunition(C& ACote) {
  ACote.Persister(ACote.Base->XiPunition(), u"Punition");
  ACote.Persister(ACote.Base->XiNaturePunition(), u"NaturePunition");
  ACote.Persister(ACote.Base->XiProgrammationPunition(), u"ProgrammationPunition");
  ACote.Persister(ACote.Base->XiReportPunition(), u"ReportPunition");
  ACote.Persister(ACote.Base->XiLieuDossier(), u"LieuDossier");
  ACote.Persister(ACote.Base->XiPersonnel(), u"Personnel");
}

class TEssaiSeances : public ::testing::Test {
 protected:
  TEssaiSeances();
  ~TEssaiSeances() override;

  Cardinal Seance();
  Cardinal Report(core::TDateTime ADate = 46010);
  sl::TypeProgrammationPunition LuSeance(Cardinal n) { return C.Base->XiProgrammationPunition()->Get(n); }
  sl::TypeReportPunition LuReport(Cardinal n) { return C.Base->XiReportPunition()->Get(n); }
  bool SeanceExiste(Cardinal n) { return C.Base->XiProgrammationPunition()->Existe(n); }
  bool ReportExiste(Cardinal n) { return C.Base->XiReportPunition()->Existe(n); }

  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  TRef<mc::IServiceProgrammationPunition> Seances;
  TRef<mc::IServiceReportPunition> Reports;
  Cardinal Punition = 0, Lieu = 0, Personnel = 0, Professeur = 0;
};

}  // namespace services::product::essai
