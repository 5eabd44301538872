#pragma once
// A product base with the students' service, the class-membership service
// and the four relation services of a student, the base's own list being
// the test's; fakes of the services the deletion and the creation call
// (each call in the journal), the brevet-information fake writing rows of
// the brevet table's provisional declaration and answering the lookup of a
// student's row, and the school year from 1 September 2025.
#include <gtest/gtest.h>

#include <map>

#include "business/people/CadreObjetsVlq.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/queries/EssaiLigne_test.h"
#include "objectdb/Xi.h"
#include "platform/ContexteProcessus.h"
#include "services/product/ImplServiceVlq_Eleve.h"
#include "services/product/ImplServiceVlq_InfosBrevetEleve.h"
#include "services/product/ImplServiceVlq_RelationClasseEleve.h"
#include "services/product/ImplServiceVlq_RelationEleveService.h"
#include "services/product/ImplServiceVlq_RelationMatiereEleve.h"
#include "services/product/ImplServiceVlq_RelationMetaMatiereEleve.h"
#include "services/product/ImplServiceVlq_RelationPeriodeNotationEleve.h"
#include "services/product/ImplServiceVlq_EleveTables_test.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai {

namespace as = model::assessment;
namespace mc = model::contracts;
using model::queries::essai::Ligne;
using OOT = objectdb::TypeOptionOperationTableau;

void PersisterTablesEleve(TCoteVlq& C);

// Counts the writes of rows already there.
class TCompteurModifications : public objectdb::THookXi {
 public:
  void ApresModification(Cardinal) override { ++Nombre; }
  int Nombre = 0;
};

class TEssaiEleves : public ::testing::Test {
 protected:
  static constexpr core::TDateTime kRentree = 45901;  // 1 September 2025

  TEssaiEleves();
  ~TEssaiEleves() override;

  as::TXiEleve& T() { return *C.Base->XiEleve(); }
  as::TypeEleve Get(Cardinal n) { return T().Get(n); }
  Cardinal Eleve(const String& ANom, const String& APrenom = u"Jean", core::TDateTime ANaissance = 40000);
  Cardinal Classe(const String& ANom);
  Cardinal Membre(Cardinal AClasse, Cardinal AEleve, core::TDateTime ADebut, core::TDateTime AFin);
  Cardinal Matiere(const String& ACode);
  // A mark of the student in an assignment of that date (its teaching
  // service names no teacher: the test needs only the date).
  Cardinal Note(Cardinal AEleve, core::TDateTime ADate);
  Cardinal Groupe(const String& ANom);
  Cardinal MembreGroupe(Cardinal AGroupe, Cardinal AEleve, core::TDateTime ADebut, core::TDateTime AFin);
  core::TCardinalDynArray MembresDe(Cardinal AEleve);
  static String Hexa(const String& ALogin);
  static String LoginDe(const as::TypeEleve& AEleve);
  static String Vide();
  // The student's brevet row, 0 when he has none.
  Cardinal Brevet(Cardinal AEleve) const;

  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  std::vector<Cardinal> PhotosSupprimees;
  TServiceEleve* S = nullptr;
  TServiceRelationClasseEleve* Classes = nullptr;
  TServiceRelationMatiereEleve* Matieres = nullptr;
  TServiceRelationMetaMatiereEleve* Metas = nullptr;
  TServiceRelationEleveService* Bonus = nullptr;
  TServiceRelationPeriodeNotationEleve* Periodes = nullptr;
};

}  // namespace services::product::essai
